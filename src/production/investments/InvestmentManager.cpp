/*
 * Loads the investments of the current mode, reads and changes their saved models, and derives
 * rank figures from level and configuration. `PreInitialize` fills the registry and the board, and
 * `Initialize` then restores the buy amount. Levels, stock and progress live in the user's save,
 * while the producers' states live in this object, so a prestige has to clear both. The level
 * setters raise no event; `RefreshInvestmentTraits` is the separate step that tells the traits.
 */
#include "production/investments/InvestmentManager.h"

#include "content/text/LocalizationManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "production/idle/IdleManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/workers/WorkerManager.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(InvestmentManager);

namespace {

void KeepOnlyLevel(InvestmentModel& model) {
    model.storage = 0;
    model.progress = 0;
    model.automated = false;
}

} // namespace

void InvestmentManager::OnCreate() {
    Listen(IdleManager::onAccelerateProductionByTimePeriod, &InvestmentManager::OnAccelerateProductionByTimePeriod);
    Listen(ResourceManager::resourceAmountModifiedEvent, &InvestmentManager::OnResourceModified);
    Listen(WorkerManager::OnUpgradeUnlockFlowFinishEvent, &InvestmentManager::BuildingImprovementChecker);
    Listen(TrophyManager::trophyConfigObtainedEvent, &InvestmentManager::OnTrophyConfigObtained);
}

GameMode InvestmentManager::gameMode() const {
    return m_gameMode != GameMode::None ? m_gameMode : GameModeRecord::current().gameMode;
}

Routine InvestmentManager::PreInitialize() {
    // Emptied before the load, so that no building of the former board is left in the registry
    // when the load fails.
    m_registry = {};
    m_states = {};
    m_config = LoadConfigForMode<InvestmentsConfig>("investments");
    if (!m_config)
        co_return Abort("Unable to load investment config.");
    m_gameMode = GameModeRecord::current().gameMode;

    for (const auto& investment : m_config->investments)
        RegisterInvestment(investment);
    if (!m_config->investments.empty())
        LayOutBoard();
    co_await NextFrame();
}

Routine InvestmentManager::Initialize() {
    // A repeated call ends here and leaves the producers' states and the buy amount as they are.
    if (AlreadyInitialized())
        co_return;
    m_states = {};
    SetBuyAmountIndex(UserManager::instance().GetCounter(BUY_AMOUNT_INDEX_COUNTER));
    m_initialized = true;
    co_await NextFrame();
}

Routine InvestmentManager::Reset(bool initialize) {
    // Awaited first, so that listeners of the improvement event are called only once the
    // reinitialization is done.
    co_await Reinitialize(initialize);
    ResetBuildingImprovements();
}

StringMap<std::shared_ptr<InvestmentModel>>* InvestmentManager::GetInvestments() const {
    const auto user = UserManager::instance().GetUser();
    return user ? &user->investments : nullptr;
}

InvestmentModel* InvestmentManager::GetInvestment(const std::string& name, bool createIfEmpty) const {
    auto* models = name.empty() ? nullptr : GetInvestments();
    if (!models)
        return nullptr;
    if (const auto* model = Lookup(*models, name))
        return model->get();
    // A created model is part of the save from here on, even if the caller never changes it. The
    // save shares its ownership through the map; the caller only borrows the pointer.
    return createIfEmpty ? ((*models)[name] = std::make_shared<InvestmentModel>()).get() : nullptr;
}

int InvestmentManager::GetInvestmentLevel(const std::string& name) const {
    const InvestmentModel* model = GetInvestment(name);
    return model ? model->level : 0;
}

void InvestmentManager::SetInvestmentLevel(const std::string& name, int level) {
    // A level of 0 or less creates no model, but it is still written to one that exists.
    if (InvestmentModel* model = GetInvestment(name, level > 0))
        model->level = level;
}

void InvestmentManager::RefreshInvestmentTraits(const std::string& name) {
    // These two events are private and meant for the traits, so listeners of the public purchase
    // and automation events hear nothing of it.
    s_levelChanged(name);
    s_automated(name);
}

int InvestmentManager::ModifyInvestmentLevel(const std::string& name, int delta) {
    InvestmentModel* model = GetInvestment(name, true);
    // The sum is stored unclamped and returned: level 2 with a delta of -3 becomes -1.
    return model ? model->level += delta : 0;
}

bool InvestmentManager::IsInvestmentUnlocked(const std::string& name) const {
    // The save may hold a bought building that is not configured here; it counts as active but not
    // as unlocked.
    return GetInvestmentConfig(name) && IsInvestmentActive(name);
}

std::vector<std::string> InvestmentManager::GetActiveInvestmentNames() const {
    std::vector<std::string> names;
    if (const auto* models = GetInvestments()) {
        for (const auto& [name, model] : *models)
            if (model->level > 0)
                names.push_back(name);
    }
    return names;
}

int InvestmentManager::GetActiveInvestmentsCount() const {
    return static_cast<int>(GetActiveInvestmentNames().size());
}

bool InvestmentManager::HasActiveGenerator() const {
    // Goes through the configured generators, so a bought one without configuration does not
    // count.
    return std::ranges::any_of(GetInvestmentsByType(InvestmentType::Generator),
                               [&](const auto& generator) { return IsInvestmentActive(generator->name); });
}

int InvestmentManager::GetMaxInvestmentLevel(const std::string& name) const {
    const auto investment = GetInvestmentConfig(name);
    return investment ? investment->GetMaxLevel() : 0;
}

int InvestmentManager::GetInvestmentCurrentRank(const std::string& name) const {
    const auto investment = GetInvestmentConfig(name);
    return investment ? investment->GetRankForLevel(GetInvestmentLevel(name)) : 0;
}

int InvestmentManager::GetLevelsRequiredForNextRank(const std::string& name) const {
    const auto investment = GetInvestmentConfig(name);
    if (!investment)
        return 0;
    const int level = GetInvestmentLevel(name);
    const int rank = investment->GetRankForLevel(level);
    if (rank >= investment->GetMaxRank())
        return 0;
    // `GetRankForLevel` stops only in front of an entry that is not null, so the next rank has a
    // threshold of its own. With thresholds 10 and 25, level 12 is at rank 1 and needs 25 - 12 =
    // 13 more.
    return std::min(investment->GetRequiredLevelsForRank(rank + 1), investment->GetMaxLevel()) - level;
}

double InvestmentManager::GetCurrentRankMultipliaer(const std::string& name) const {
    const auto investment = GetInvestmentConfig(name);
    const InvestmentRankConfig* rank = investment ? investment->GetRankConfig(GetInvestmentCurrentRank(name)) : nullptr;
    // Below the first rank, and for a null entry, the answer is 0 and not a neutral 1.
    return rank ? rank->capacityMultiplier : 0;
}

std::string InvestmentManager::GetLocalizedName(const std::string& name) const {
    return LocalizationManager::instance().GetPrefixedText("InvestmentName_", name);
}

void InvestmentManager::ResetInvestments() {
    SetBuyAmountIndex(0, false);
    // The names are copied out first, because erasing from the save's map while walking it would
    // invalidate the walk. An investment without configuration is erased like any that is not
    // permanent.
    for (const std::string& name : GetActiveInvestmentNames()) {
        const auto investment = GetInvestmentConfig(name);
        if (investment && investment->permanent)
            KeepOnlyLevel(*GetInvestment(name));
        else
            GetInvestments()->erase(name);
    }
    // The states are kept apart from the models, so those of the permanent investments are cleared
    // here too.
    m_states = {};
}

void InvestmentManager::ResetInvestmentByName(const std::string& name) {
    SetBuyAmountIndex(0, false);
    if (InvestmentModel* model = GetInvestment(name))
        KeepOnlyLevel(*model);
}

void InvestmentManager::OnTrophyConfigObtained() {
    PrestigeManager& prestige = PrestigeManager::instance();
    // While this is true, `BuildingImprovementChecker` stays silent; false lets it raise the event
    // when the next worker unlock flow finishes.
    m_buildingIsImproved = prestige.IsImprovementTargetQuest(prestige.GetQuestsCompleted());
}

void InvestmentManager::BuildingImprovementChecker() {
    // The exchange sets the flag and answers its old value, so further finished flows raise
    // nothing until a trophy or a reset turns the flag false again.
    if (!std::exchange(m_buildingIsImproved, true))
        investmentBuildingImprovedEvent();
}

void InvestmentManager::ResetBuildingImprovements() {
    // Lowered before the event, so that a listener asking `buildingIsImproved` gets the new value.
    // The event is raised even if the flag was false already.
    m_buildingIsImproved = false;
    investmentBuildingImprovedEvent();
}

void InvestmentManager::CountStatistics(const std::string& prefix, const InvestmentConfig& investment, double amount) {
    // Only gains are counted, so a statistic never shrinks through this method.
    if (amount <= 0)
        return;
    // The full amount goes to each of the three counters: 5 from one building adds 5 to its own, 5
    // to its type's and 5 to the total.
    for (const std::string& subject : {investment.name, "Type_" + EnumName(investment.type), std::string("All")})
        StatisticManager::instance().ModifyStatistic(prefix + subject, amount);
}
