/*
 * Keeps named counters, each with several scopes such as day, prestige and career, inside the
 * statistics map of a user, which is looked up by game mode on each call. Reads and writes go
 * through GetStatistic, and a scope given as text is turned by FindScope into a pointer to a
 * model's field. ModifyStatistic counts upwards and raises an event, SetStatisticValue overwrites
 * a single scope, and ClearScope zeroes one scope across the whole map. PreInitialize has to load
 * the config before Initialize runs the first daily check; after that OnUpdate repeats the check.
 */
#include "progression/statistics/StatisticManager.h"

#include "engine/scene/Time.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "framework/util/TimeHelper.h"
#include "services/session/SessionManager.h"
#include "state/models/StatisticModel.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"

DESCRIBE(StatisticsConfig, void, dailyResetTime);
DESCRIBE_MANAGER(StatisticManager);

namespace {

using Scope = double StatisticModel::*;

/// Null for "Context" and for what is no scope.
Scope FindScope(const std::string& statType) {
    // These are pointers to members and not to values, so one table, built on the first call,
    // serves every model. A scope added to StatisticModel needs an entry here before it can be
    // read or written by name.
    static const StringMap<Scope> scopes = {
        {StatisticType::PRESTIGE, &StatisticModel::prestige},
        {StatisticType::ASCEND, &StatisticModel::ascend},
        {StatisticType::ASCEND_MAX, &StatisticModel::ascendMax},
        {StatisticType::CAREER, &StatisticModel::career},
        {StatisticType::CAREER_MAX, &StatisticModel::careerMax},
        {StatisticType::DAY, &StatisticModel::day},
        {StatisticType::EVENT_START, &StatisticModel::eventStart},
        {StatisticType::EVENT_MAX, &StatisticModel::eventMax},
    };
    return ValueOr(scopes, statType);
}

} // namespace

Routine StatisticManager::PreInitialize() {
    m_config = ConfigManager::instance().GetConfig<StatisticsConfig>();
    // The daily check needs the reset time from this config, so start-up is aborted without it.
    if (!m_config)
        co_return Abort("Unable to load statistics config.");
    co_await NextFrame();
}

Routine StatisticManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    // A reset that fell due while the game was not running is made up here, without waiting for
    // OnUpdate.
    TryResetDailyStatistics();
    co_await NextFrame();
}

Routine StatisticManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

void StatisticManager::OnUpdate() {
    if (!m_initialized || !GameManager::IsReady())
        return;
    if (m_dailyReset.Every(UPDATE_INTERVAL))
        TryResetDailyStatistics();
}

std::shared_ptr<StatisticsConfig> StatisticManager::GetConfig() const {
    if (!m_config)
        Log::Warning("Cannot get config; config is null.");
    return m_config;
}

void StatisticManager::ModifyStatistic(const std::string& statName, double delta, GameMode gameMode) {
    // Written as a negated comparison so that NaN is refused as well; delta <= 0 would let it
    // through.
    if (!(delta > 0))
        return Log::Warning("delta for {} is <= 0, {}", statName, delta);
    if (const auto statistic = GetStatistic(statName, true, gameMode)) {
        statistic->ModifyValue(delta);
        // Raised after the change, so a listener that reads the statistic sees the new value. It
        // carries the name but not the game mode.
        statisticModifiedEvent(statName);
    }
}

StatisticManager::Statistics* StatisticManager::GetStatistics(GameMode gameMode) {
    const auto user = UserManager::instance().GetUser(gameMode);
    // Points into the user's own map, so what is added through it becomes part of that user's
    // statistics.
    return user ? &user->statistics : nullptr;
}

std::shared_ptr<StatisticModel> StatisticManager::GetStatistic(const std::string& statName, bool createIfEmpty,
                                                               GameMode gameMode) {
    Statistics* statistics = GetStatistics(gameMode);
    if (!statistics)
        return nullptr;
    auto statistic = ValueOr(*statistics, statName);
    // An entry that holds null counts as missing and is replaced. The map and the caller share the
    // new model, so later changes by the caller reach the user's statistics.
    if (!statistic && createIfEmpty)
        (*statistics)[statName] = statistic = std::make_shared<StatisticModel>();
    return statistic;
}

StatisticManager::Statistics StatisticManager::GetStatisticModelsWithPrefix(const std::string& prefix,
                                                                            GameMode gameMode) {
    Statistics found;
    // An empty prefix would match every name, so it finds nothing instead. The returned map is a
    // new one, but its models are the shared ones.
    if (const Statistics* statistics = prefix.empty() ? nullptr : GetStatistics(gameMode))
        for (const auto& [name, statistic] : *statistics)
            if (statistic && name.starts_with(prefix))
                found[name] = statistic;
    return found;
}

double StatisticManager::GetStatisticValue(const std::string& statType, const std::string& statName,
                                           const std::string& statContext, GameMode gameMode) {
    // The internal method takes the name before the type, the reverse of this one. Both are
    // strings, so the compiler does not notice a swap.
    return GetStatisticValueInternal(GetStatistic(statName, false, gameMode), statName, statType, statContext);
}

double StatisticManager::GetStatisticPrestigeValue(const std::string& statName, GameMode gameMode) {
    return GetStatisticValue(StatisticType::PRESTIGE, statName, {}, gameMode);
}

double StatisticManager::GetStatisticCareerValue(const std::string& statName, GameMode gameMode) {
    return GetStatisticValue(StatisticType::CAREER, statName, {}, gameMode);
}

double StatisticManager::GetStatisticCareerMaxValue(const std::string& statName, GameMode gameMode) {
    return GetStatisticValue(StatisticType::CAREER_MAX, statName, {}, gameMode);
}

double StatisticManager::GetStatisticValueInternal(const std::shared_ptr<StatisticModel>& statModel,
                                                   const std::string& statName, const std::string& statType,
                                                   const std::string& statContext) {
    // A statistic that was never counted reads as 0, and its type is then not checked.
    if (!statModel)
        return 0;
    if (const Scope scope = FindScope(statType))
        return *statModel.*scope;
    // Contexts are looked up by their own name in the model, so they have no entry in the scope
    // table.
    if (statType == StatisticType::CONTEXT)
        return statModel->GetValueForContext(statContext);
    Log::Error("Unsupported stat type {}, unable to retrieve stat {}", statType, statName);
    return 0;
}

void StatisticManager::SetStatisticValue(const std::string& statType, const std::string& statName,
                                         const std::string& statContext, double value, GameMode gameMode) {
    const auto statistic = GetStatistic(statName, true, gameMode);
    if (!statistic)
        return;
    // Any value is taken here, negative ones included; the test for a positive delta belongs to
    // ModifyStatistic.
    if (const Scope scope = FindScope(statType))
        *statistic.*scope = value;
    else if (statType == StatisticType::CONTEXT)
        statistic->SetValueForContext(statContext, value);
    else
        Log::Error("Unsupported stat type {}", statType);
}

void StatisticManager::AddContextToStatistic(const std::string& statName, const std::string& statContext,
                                             GameMode gameMode) {
    // Creates the statistic when needed, so a context can be in place before the first count.
    if (const auto statistic = GetStatistic(statName, true, gameMode))
        statistic->AddContext(statContext);
}

void StatisticManager::RemoveContextFromStatistic(const std::string& statName, const std::string& statContext,
                                                  GameMode gameMode) {
    if (const auto statistic = GetStatistic(statName, true, gameMode))
        statistic->RemoveContext(statContext);
}

void StatisticManager::RenameContextFromStatistic(const std::string& statName, const std::string& statContext,
                                                  const std::string& newStatContext, GameMode gameMode) {
    if (const auto statistic = GetStatistic(statName, true, gameMode)) {
        statistic->RenameContext(statContext, newStatContext);
        Log::Info("rename context:{}:=>{}", statContext, newStatContext);
    }
}

// Zeroes one field in each model and leaves the models in the map. With day at 5 and career at 40,
// clearing day leaves 0 and 40. An empty map gives false, just like a mode without a user.
bool StatisticManager::ClearScope(Scope scope, GameMode gameMode) {
    const Statistics* statistics = GetStatistics(gameMode);
    if (!statistics || statistics->empty())
        return false;
    for (const auto& [name, statistic] : *statistics)
        if (statistic)
            *statistic.*scope = 0;
    return true;
}

void StatisticManager::ResetDayStatistics(GameMode gameMode) {
    ClearScope(&StatisticModel::day, gameMode);
}

void StatisticManager::ResetPrestigeStatistics(GameMode gameMode) {
    // Listeners hear of it only when there were statistics to clear, and after all of them read 0.
    if (ClearScope(&StatisticModel::prestige, gameMode))
        prestigeStatisticsResetEvent();
}

void StatisticManager::ResetEventStartStatistics(GameMode gameMode) {
    // UpdateGachaBoxStatistics measures against this scope in the default mode, so clearing it
    // there makes the next pull total count from 0 again.
    ClearScope(&StatisticModel::eventStart, gameMode);
}

void StatisticManager::TryResetDailyStatistics() {
    const auto config = GetConfig();
    if (!config)
        return Log::Warning("Failed to reset daily statistics; statisticsConfig is not set");
    // The stored time itself is not yet past: with a timer of 1000 nothing happens at 1000, and
    // the reset comes at 1001.
    if (TimeManager::instance().GetServerTime() <= GetDailyResetTimer())
        return;

    ResetDayStatistics();
    // Moved on before the event and the save, so that a listener calling in again finds nothing
    // due and the save holds the cleared day together with its new timer. Without this step the
    // day would be cleared at each check.
    SetDailyResetTimer(Vazorodo::TimeHelper::GetDailyExpirationServerTime(config->dailyResetTime));
    dailyStatisticsResetEvent();
    // Initialize can get here before the game is ready, and then nothing is saved at this point.
    if (GameManager::IsReady())
        SessionManager::instance().SaveUser();
}

int StatisticManager::GetDailyResetTimer() const {
    // UserManager holds the time and this class keeps no copy; reader and writer must use the same
    // key.
    return UserManager::instance().GetTimer(DAILY_STATISTICS_RESET_TIMER_KEY);
}

void StatisticManager::SetDailyResetTimer(int timeStamp) {
    UserManager::instance().SetTimer(DAILY_STATISTICS_RESET_TIMER_KEY, timeStamp);
}
