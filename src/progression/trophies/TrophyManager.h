#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Collections.h"
#include "engine/scene/Throttle.h"
#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"
#include "progression/trophies/TrophiesConfig.h"

class BaseQuestTrophyConfig;
class TrophyCell;
class Transaction;

/// Trophies, daily trophies, event milestones and quests: measures their objectives, pays their claims and offers
/// new quests. Tiers count from 1, and 0 is none. Saved models are kept by type, so most calls take the type too.
class TrophyManager : public BaseManager<TrophyManager> {
public:
    using Models = StringMap<std::shared_ptr<BaseTrophyModel>>;

    /// The seconds between two measurements of everything but quests, which follow their statistics.
    static constexpr float UPDATE_INTERVAL = 6;
    static constexpr int MAX_TROPHIES_TO_ARCHIVE = 1000;
    static constexpr const char* ARCHIVED_TROPHY_SUFFFIX = "__A";

    /// The type; something about it may have changed.
    static inline Event<const std::string&> trophiesUpdatedEvent;
    /// The name, the type and the tier. A quest has not been paid for yet.
    static inline Event<const std::string&, const std::string&, int> trophyTierClaimedEvent;
    static inline Event<TrophyCell&> trophyCellCollectClickEvent;
    /// At the end of `Initialize`.
    static inline Event<> trophyConfigObtainedEvent;

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    static const std::vector<std::string>& GetTrophyTypes();
    std::shared_ptr<TrophiesConfig> GetConfig() const;
    /// The mode whose configuration is held, and so the save in which its trophies and quests are kept; the current
    /// mode before any is loaded.
    GameMode gameMode() const;
    /// Skips what is null or fails its sanity check.
    void AddTrophyConfig(const std::shared_ptr<ITrophyConfig>& trophyConfig);
    void AddTrophyConfigs(const TrophyConfigs& trophyConfigs);
    /// Warns when there is none.
    std::shared_ptr<ITrophyConfig> GetTrophyConfig(const std::string& trophyName) const;
    /// Null, without a warning, for whatever is not a configured quest.
    std::shared_ptr<const BaseQuestTrophyConfig> GetQuestConfig(const std::string& trophyName) const;
    /// In load order.
    TrophyConfigs GetTrophyConfigsByType(const std::string& trophyType) const;
    /// Those of them whose conditions pass.
    TrophyConfigs GetAvailableTrophies(const std::string& trophyType) const;
    std::string GetTrophyType(const std::string& trophyName) const;
    int GetMaxTier(const std::string& trophyName) const;
    bool CheckPrerequisitesForTrophy(const std::string& trophyName) const;
    /// The configured order, or else the trophy's place among those of its type.
    int GetTrophySortOrder(const std::string& trophyName);

    // What the configuration says of a tier. Nothing for a trophy without a saved model.
    std::shared_ptr<IObjective> GetTrophyObjective(const std::string& trophyName, int tier,
                                                   GameMode gameMode = GameMode::None);
    Sprite GetTrophyIconSprite(const std::string& trophyName, int tier, GameMode gameMode = GameMode::None);
    std::string LocalizeTrophyName(const std::string& trophyName, int tier, GameMode gameMode = GameMode::None);
    std::string LocalizeTrophyDescription(const std::string& trophyName, int tier, GameMode gameMode = GameMode::None);
    /// Those of any game mode; none for a null configuration.
    static Rewards GetTrophyTierRewards(const std::shared_ptr<ITrophyConfig>& trophyConfig, int tier);

    /// Every saved model by type and name; null when the mode has no save.
    StringMap<Models>* GetTrophies(GameMode gameMode = GameMode::None) const;
    /// Null when nothing of the type is saved.
    Models* GetTrophiesInType(const std::string& trophyType, GameMode gameMode = GameMode::None) const;
    /// The saved names in their order, archived ones included.
    std::vector<std::string> GetTrophyNamesByType(const std::string& trophyType,
                                                  GameMode gameMode = GameMode::None) const;
    std::shared_ptr<BaseTrophyModel> GetTrophy(const std::string& trophyName, const std::string& trophyType,
                                               bool createIfEmpty = false, GameMode gameMode = GameMode::None) const;
    int GetAchievedTier(const std::string& trophyName, const std::string& trophyType,
                        GameMode gameMode = GameMode::None) const;
    int GetClaimedTier(const std::string& trophyName, const std::string& trophyType,
                       GameMode gameMode = GameMode::None) const;
    /// Every tier is achieved.
    bool IsCompleted(const std::string& trophyName, const std::string& trophyType) const;
    bool HasUnclaimedRewards(const std::string& trophyName, const std::string& trophyType) const;
    bool AreAllRewardsClaimed(const std::string& trophyName, const std::string& trophyType) const;
    /// The saved names whose rewards are all claimed.
    std::vector<std::string> GetCompletedTrophies(const std::string& trophyType) const;
    /// The other saved names; of quests, those on display.
    std::vector<std::string> GetInProgressTrophies(const std::string& trophyType) const;
    bool HasUnclaimedTrophies(const std::string& trophyType) const;
    /// The record that a claimed recurring quest leaves behind. It has no configuration and counts as claimed.
    static bool IsArchivedTrophy(const std::string& trophyName);

    /// Sets both tiers to 0, or removes the model, or with `archive` moves it to an archived name.
    void ResetTrophy(const std::string& trophyName, const std::string& trophyType, bool removeModel = false,
                     bool archive = false);
    /// Resets each configured trophy of the type, and its counts.
    void ResetAllTrophies(const std::string& trophyType, bool removeModel = false);
    /// Archived ones too.
    void RemoveAllTrophyModels(const std::string& trophyType);

    // In tiers, over the trophies whose conditions pass.
    int GetAchievedTrophyCount(const std::string& trophyType) const { return ValueOr(m_counts, trophyType).achieved; }
    int GetClaimedTrophyCount(const std::string& trophyType) const { return ValueOr(m_counts, trophyType).claimed; }
    int GetMaxTrophyCount(const std::string& trophyType) const { return ValueOr(m_counts, trophyType).available; }
    void SetAchievedTrophyCount(const std::string& trophyType, int count) { m_counts[trophyType].achieved = count; }
    void SetClaimedTrophyCount(const std::string& trophyType, int count) { m_counts[trophyType].claimed = count; }
    void SetMaxTrophyCount(const std::string& trophyType, int count) { m_counts[trophyType].available = count; }
    void IncrementAchievedTrophyCount(const std::string& trophyType, int increment) {
        m_counts[trophyType].achieved += increment;
    }
    void IncrementClaimedTrophyCount(const std::string& trophyType, int increment) {
        m_counts[trophyType].claimed += increment;
    }
    void IncrementMaxTrophyCount(const std::string& trophyType, int increment) {
        m_counts[trophyType].available += increment;
    }

    /// A tier was claimed automatically and has not been shown since.
    bool IsNewTrophy(const std::string& trophyName) const { return m_newTrophies.contains(trophyName); }
    void SetNewTrophy(const std::string& trophyName, bool value);
    bool HasNewTrophies(const std::string& trophyType) const;

    // Null without a configuration.
    const Prerequisites* GetDailyEnabledPrerequisites() const {
        return m_config ? &m_config->dailyEnabledPrereqs : nullptr;
    }
    const Prerequisites* GetDailyUnlockPrerequisites() const {
        return m_config ? &m_config->dailyUnlockPrereqs : nullptr;
    }
    bool IsDailyEnabled() const;
    bool IsDailyUnlocked() const;
    int GetDailyTrophyResetTimer() const;

    /// Achieves the tiers whose objectives pass, and claims those that claim themselves.
    void UpdateAchievedTiers(const std::string& trophyType);
    void SetAchievedTier(const std::string& trophyName, const std::string& trophyType, int tier);
    /// Records a claim without paying for it.
    void SetClaimedTier(const std::string& trophyName, const std::string& trophyType, int tier);
    /// The claim of a tier that is achieved and the next to be claimed: its rewards, or a quest's prestige milestone,
    /// in the save of the trophies.
    Transaction BuildClaim(const std::shared_ptr<ITrophyConfig>& trophyConfig, int tier) const;
    /// Claims the tier if it is achieved and the next to be claimed. True when rewards were granted.
    bool TryClaimTrophy(const std::shared_ptr<ITrophyConfig>& trophyConfig, int tier);
    bool TryClaimNextTrophyTier(const std::shared_ptr<ITrophyConfig>& trophyConfig);
    void ClaimAllTrophies();
    void OnTrophyCellCollectClick(TrophyCell& cell) { trophyCellCollectClickEvent(cell); }

    /// Fills the free quest slots. False when there is no free slot or the level has no more quests.
    bool UpdateCurrentlyDisplayedQuests();
    bool HasMoreQuests() const { return GetNextQuestDifficulty() >= 0; }
    /// How many quest cells the top bar shows.
    int GetQuestCellLimit() const;
    /// One cell for each quest on display, and one while the save holds no quests at all.
    int GetDisplayedQuestCellCount() const;

private:
    struct Counts {
        int achieved = 0;
        int claimed = 0;
        int available = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void Recount(const std::string& trophyType);
    template <class Result>
    Result DescribeTier(Result (ITrophyConfig::*describe)(int, const BaseTrophyModel*) const,
                        const std::string& trophyName, int tier, GameMode gameMode);

    void RenameTrophy(const std::string& trophyName, const std::string& trophyType, const std::string& newTrophyName);
    void ArchiveTrophy(const std::string& trophyName, const std::string& trophyType);
    void CleanupInvalidTrophies();
    std::shared_ptr<ITrophyConfig> FindHeir(const std::string& orphanName, const std::string& trophyType) const;

    bool TryUpdateAchievedTier(const ITrophyConfig& trophyConfig);
    bool CanClaim(const ITrophyConfig& trophyConfig, int tier) const;

    void OnStatisticModified(const std::string& statisticName);
    void TryAchieveQuest(const BaseQuestTrophyConfig& quest);
    int GetMaxActiveQuests() const;
    int GetNextQuestDifficulty() const;
    std::shared_ptr<BaseQuestTrophyConfig> GetNextQuest() const;
    bool IsValidQuest(const BaseQuestTrophyConfig& quest, int questDifficulty) const;

    std::shared_ptr<TrophiesConfig> m_config;
    GameMode m_gameMode = GameMode::None;
    StringMap<std::shared_ptr<ITrophyConfig>> m_trophyConfigsByName;
    StringMap<TrophyConfigs> m_trophyConfigsByType;
    StringMap<Counts> m_counts;
    OrderedSet<std::string> m_newTrophies;
    StringMap<int> m_derivedSortOrders;
    Throttle m_update;
};
