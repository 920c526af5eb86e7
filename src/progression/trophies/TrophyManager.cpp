// The lifecycle, the configurations and the counts.
#include "progression/trophies/TrophyManager.h"

#include "engine/scene/Time.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "progression/quests/QuestTrophyConfig.h"
#include "progression/statistics/StatisticManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE_MANAGER(TrophyManager);

namespace {

/// From 1; 0 when it is not there.
template <class T>
int PlaceOf(const std::vector<T>& list, const T& entry) {
    const auto found = std::ranges::find(list, entry);
    // Index 0 gives 1, which leaves 0 free to mean that the entry is absent.
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

} // namespace

// Daily trophies have no clock of their own: they are reset when the statistics announce the daily
// reset. Quests are driven by the second event, since `OnUpdate` leaves them out.
void TrophyManager::OnCreate() {
    Listen(StatisticManager::dailyStatisticsResetEvent, [this] { ResetAllTrophies(TrophyType::DAILY); });
    Listen(StatisticManager::statisticModifiedEvent, &TrophyManager::OnStatisticModified);
}

Routine TrophyManager::PreInitialize() {
    // Without this a second run would report each name as a duplicate and keep the old
    // configuration under it, because `AddTrophyConfig` never replaces an entry.
    m_trophyConfigsByName.clear();
    m_trophyConfigsByType.clear();
    m_counts.clear();
    m_newTrophies.clear();
    m_derivedSortOrders.clear();
    m_update.Restart();
    m_config = LoadConfigForMode<TrophiesConfig>("trophies");
    // Ends the routine with the collections still empty, so lookups by name find nothing.
    if (!m_config)
        co_return Abort("Unable to load trophies config.");
    m_gameMode = GameModeRecord::current().gameMode;
    co_await NextFrame();
    AddTrophyConfigs(m_config->GetTrophyConfigs());
    co_await NextFrame();
}

Routine TrophyManager::Initialize() {
    // First, so that what a renamed trophy inherits is counted.
    CleanupInvalidTrophies();
    for (const auto& [type, trophies] : m_trophyConfigsByType) {
        // A quest gets its model when it is offered.
        if (type != TrophyType::QUEST)
            for (const auto& trophy : GetAvailableTrophies(type))
                GetTrophy(trophy->GetName(), type, true);
        // Follows the creation of the models, because the achieved and claimed tiers are read from
        // what is saved. Quests are counted too, though no model is made for them here.
        Recount(type);
    }
    // For what was counted during the start, and for a target that new content has lowered.
    for (const std::string& name : GetInProgressTrophies(TrophyType::QUEST))
        if (const auto quest = GetQuestConfig(name))
            TryAchieveQuest(*quest);
    UpdateCurrentlyDisplayedQuests();
    m_update.Expire();
    // Opens the gate in `OnUpdate`. The event below is raised a frame later, so a measurement may
    // come before it.
    m_initialized = true;
    co_await NextFrame();
    trophyConfigObtainedEvent();
}

Routine TrophyManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

void TrophyManager::OnUpdate() {
    if (!m_initialized || !GameManager::IsReady())
        return;
    if (!m_update.Every(UPDATE_INTERVAL))
        return;
    for (const std::string& type : GetTrophyTypes())
        if (type != TrophyType::QUEST)
            UpdateAchievedTiers(type);
}

const std::vector<std::string>& TrophyManager::GetTrophyTypes() {
    using namespace TrophyType;
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    // `OnUpdate` measures the types in this order.
    static const std::vector types = {TROPHY, DAILY, USER_EVENT_ACHIEVEMENT, USER_EVENT_PASS_ACHIEVEMENT, QUEST};
    return types;
}

GameMode TrophyManager::gameMode() const {
    return m_gameMode != GameMode::None ? m_gameMode : GameModeRecord::current().gameMode;
}

std::shared_ptr<TrophiesConfig> TrophyManager::GetConfig() const {
    if (!m_config)
        Log::Warning("{} is not initialized yet.", className());
    return m_config;
}

void TrophyManager::AddTrophyConfigs(const TrophyConfigs& trophyConfigs) {
    for (const auto& trophy : trophyConfigs)
        AddTrophyConfig(trophy);
}

void TrophyManager::AddTrophyConfig(const std::shared_ptr<ITrophyConfig>& trophyConfig) {
    if (!trophyConfig || !trophyConfig->CheckSanity())
        return;
    // `emplace` leaves an existing entry alone, so a lookup by name keeps finding the first
    // configuration that was added.
    if (!m_trophyConfigsByName.emplace(trophyConfig->GetName(), trophyConfig).second)
        Log::Warning("Duplicate trophy name {}", trophyConfig->GetName());
    TrophyConfigs& ofType = m_trophyConfigsByType[trophyConfig->GetTrophyType()];
    // Compares pointers, not names: adding the same object twice lists it once.
    if (!Contains(ofType, trophyConfig))
        ofType.push_back(trophyConfig);
}

std::shared_ptr<ITrophyConfig> TrophyManager::GetTrophyConfig(const std::string& trophyName) const {
    if (trophyName.empty()) {
        Log::Warning("Trophy configs are null.");
        return nullptr;
    }
    const auto trophy = ValueOr(m_trophyConfigsByName, trophyName);
    if (!trophy)
        Log::Warning("Cannot find trophy config for {}.", trophyName);
    return trophy;
}

std::shared_ptr<const BaseQuestTrophyConfig> TrophyManager::GetQuestConfig(const std::string& trophyName) const {
    // The cast turns a trophy that is not a quest into null, and passes on the null of an unknown
    // name.
    return std::dynamic_pointer_cast<BaseQuestTrophyConfig>(ValueOr(m_trophyConfigsByName, trophyName));
}

TrophyConfigs TrophyManager::GetTrophyConfigsByType(const std::string& trophyType) const {
    if (trophyType.empty())
        Log::Warning("Trophy type is null.");
    return ValueOr(m_trophyConfigsByType, trophyType);
}

TrophyConfigs TrophyManager::GetAvailableTrophies(const std::string& trophyType) const {
    // This is a copy, so erasing from it leaves the stored list of the type whole. Conditions are
    // checked afresh on each call, and the result can differ from one call to the next.
    TrophyConfigs trophies = GetTrophyConfigsByType(trophyType);
    std::erase_if(trophies, [&](const auto& trophy) { return !CheckPrerequisitesForTrophy(trophy->GetName()); });
    return trophies;
}

std::string TrophyManager::GetTrophyType(const std::string& trophyName) const {
    const auto trophy = GetTrophyConfig(trophyName);
    return trophy ? trophy->GetTrophyType() : std::string();
}

int TrophyManager::GetMaxTier(const std::string& trophyName) const {
    // Comes first because an archived record has no configuration, and looking one up would only
    // log a warning.
    if (IsArchivedTrophy(trophyName))
        return 0;
    const auto trophy = GetTrophyConfig(trophyName);
    if (!trophy)
        Log::Warning("Trophy config is null");
    return trophy ? trophy->GetMaxTier() : 0;
}

bool TrophyManager::CheckPrerequisitesForTrophy(const std::string& trophyName) const {
    const auto trophy = GetTrophyConfig(trophyName);
    return trophy && PrerequisiteHelper::CheckPrerequisites(trophy->GetPrerequisites());
}

// A configured order other than 0 wins. Otherwise the place is worked out once and remembered: the
// third trophy of its type gets 3, and later calls return that 3 without a search.
int TrophyManager::GetTrophySortOrder(const std::string& trophyName) {
    const auto trophy = GetTrophyConfig(trophyName);
    if (!trophy || trophy->GetSortOrder() != 0)
        return trophy ? trophy->GetSortOrder() : 0;
    int& order = m_derivedSortOrders[trophyName];
    // A new entry starts at 0, which is also what `PlaceOf` gives for an absent name. A quest that
    // has no saved model yet is therefore searched for again on the next call.
    if (order == 0) {
        const std::string type = trophy->GetTrophyType();
        // Quests are placed among the saved names, archived ones included, and other trophies
        // among the configurations in load order.
        order = type == TrophyType::QUEST ? PlaceOf(GetTrophyNamesByType(type), trophyName)
                                          : PlaceOf(GetTrophyConfigsByType(type), trophy);
    }
    return order;
}

// Shared body of the four getters below, which differ only in the method they pass. The
// configuration is the one now held, whatever `gameMode` says; the mode only selects the save from
// which the model comes.
template <class Result>
Result TrophyManager::DescribeTier(Result (ITrophyConfig::*describe)(int, const BaseTrophyModel*) const,
                                   const std::string& trophyName, int tier, GameMode gameMode) {
    const auto trophy = GetTrophyConfig(trophyName);
    if (!trophy) {
        Log::Warning("Trophy config is null");
        return {};
    }
    // Passing false means that asking about a trophy never creates a model for it.
    const auto model = GetTrophy(trophyName, trophy->GetTrophyType(), false, gameMode);
    // A call through a pointer to a virtual method still reaches the override, so a quest answers
    // with its own version. `Result()` is a null objective, an empty text or a default sprite.
    return model ? (*trophy.*describe)(tier, model.get()) : Result();
}

std::shared_ptr<IObjective> TrophyManager::GetTrophyObjective(const std::string& trophyName, int tier,
                                                              GameMode gameMode) {
    return DescribeTier(&ITrophyConfig::GetObjective, trophyName, tier, gameMode);
}

Sprite TrophyManager::GetTrophyIconSprite(const std::string& trophyName, int tier, GameMode gameMode) {
    return DescribeTier(&ITrophyConfig::GetIconSprite, trophyName, tier, gameMode);
}

std::string TrophyManager::LocalizeTrophyName(const std::string& trophyName, int tier, GameMode gameMode) {
    return DescribeTier(&ITrophyConfig::LocalizeName, trophyName, tier, gameMode);
}

std::string TrophyManager::LocalizeTrophyDescription(const std::string& trophyName, int tier, GameMode gameMode) {
    return DescribeTier(&ITrophyConfig::LocalizeDescription, trophyName, tier, gameMode);
}

Rewards TrophyManager::GetTrophyTierRewards(const std::shared_ptr<ITrophyConfig>& trophyConfig, int tier) {
    return trophyConfig ? trophyConfig->GetRewards(tier) : Rewards();
}

// Sums tiers, not trophies: two available trophies of three tiers each, achieved up to 2 and 3,
// give 5 achieved of 6 available. The total replaces the stored counts, including whatever the
// increment methods had added.
void TrophyManager::Recount(const std::string& trophyType) {
    Counts counts;
    for (const auto& trophy : GetAvailableTrophies(trophyType)) {
        counts.achieved += GetAchievedTier(trophy->GetName(), trophyType);
        counts.claimed += GetClaimedTier(trophy->GetName(), trophyType);
        counts.available += trophy->GetMaxTier();
    }
    // Archived records have no configuration, so the loop above misses them. Each adds one to the
    // claimed count, and nothing to the achieved or available ones.
    counts.claimed += static_cast<int>(std::ranges::count_if(GetTrophyNamesByType(trophyType), IsArchivedTrophy));
    m_counts[trophyType] = counts;
}

void TrophyManager::SetNewTrophy(const std::string& trophyName, bool value) {
    if (trophyName.empty())
        Log::Warning("Failed to add new treophy; trophyName is not set");
    else if (value)
        m_newTrophies.insert(trophyName);
    else
        m_newTrophies.erase(trophyName);
}

bool TrophyManager::HasNewTrophies(const std::string& trophyType) const {
    // The set holds names only, so the type comes from the configuration. A name that is no longer
    // configured gives an empty type and logs a warning.
    return std::any_of(m_newTrophies.begin(), m_newTrophies.end(),
                       [&](const std::string& name) { return GetTrophyType(name) == trophyType; });
}

bool TrophyManager::IsDailyEnabled() const {
    const Prerequisites* enabled = GetDailyEnabledPrerequisites();
    // The last test relies on the counts, so daily trophies count as disabled until `Recount` has
    // found an available tier.
    return enabled && PrerequisiteHelper::CheckPrerequisites(*enabled) && GetMaxTrophyCount(TrophyType::DAILY) > 0;
}

bool TrophyManager::IsDailyUnlocked() const {
    const Prerequisites* unlock = GetDailyUnlockPrerequisites();
    // Without a configuration this is true, whereas `IsDailyEnabled` is false; a caller that needs
    // both answers has to ask both.
    return !unlock || PrerequisiteHelper::CheckPrerequisites(*unlock);
}

int TrophyManager::GetDailyTrophyResetTimer() const {
    return StatisticManager::instance().GetDailyResetTimer();
}
