#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Throttle.h"
#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"
#include "progression/prestige/PrestigeConfig.h"
#include "rewards/IReward.h"
#include "state/resources/ResourceManager.h"

class AutomationPerkModel;
class IEffectApplicator;
class PrestigeConfirmDialog;
class PrestigeModel;

/// The player's prestige level with its investments, cycles, soft wall and production bonus, and the three resets
/// that tear the town down. Levels and cycles count from 1. While the feature is off there is no saved record: the
/// level and the bonuses read 0, and the cycle 1.
class PrestigeManager : public BaseManager<PrestigeManager> {
public:
    static constexpr float UPDATE_INTERVAL = 1;
    static constexpr const char* PRESTIGE_CYCLE_START_TIMESTAMP = "PrestigeCycleStartTimestamp_";
    /// In seconds.
    static constexpr int GET_SOFT_WALL_LEADERBOARD_TIMEOUT = 30;
    /// The terrain of a level without a season.
    static constexpr int EMPTY_SEASON_DRESSING = 4;

    /// After the rewards were shown and before the managers restart. The level has moved before the rewards are
    /// shown, so a player who quits meanwhile has had the prestige without this event.
    static inline Event<> onPrestigeEvent;
    static inline Event<PrestigeConfirmDialog&> onDisplayPrestigeConfirmDialogEvent;
    /// Each time a reset has set the town's resources and buildings back, which their counters are not told of
    /// otherwise: the season's alert stands over a town that has already been torn down.
    static inline Event<> townResetEvent;

    Routine PreInitialize();
    Routine Initialize();
    /// Also abandons a prestige, cycle change or soft-wall exit that is under way.
    Routine Reset(bool initialize);

    const std::shared_ptr<PrestigeConfig>& config() const { return m_config; }
    /// The mode whose configuration is held, and so the save that its levels and rewards land in; the current mode
    /// before any is loaded.
    GameMode gameMode() const;
    const std::shared_ptr<const PrestigeLevelConfig>& activeLevelConfig() const { return m_activeLevelConfig; }
    /// Those of the current cycle, as the board was built with them.
    const PrestigeInvestmentConfigs& activeInvestments() const { return m_activeInvestments; }
    /// A prestige, cycle change or soft-wall exit is under way.
    bool resetting() const { return m_resetting; }

    bool IsEnabled() const;
    std::shared_ptr<PrestigeModel> GetPrestigeModel() const;
    int GetTotalPrestigeLevel() const;
    const PrestigeLevelConfigs& GetPrestigeLevelConfigs() const;
    std::shared_ptr<const PrestigeLevelConfig> GetLevelConfig(int level) const;
    int GetMaxLevels() const { return static_cast<int>(GetPrestigeLevelConfigs().size()); }
    bool IsLastLevel() const { return GetTotalPrestigeLevel() >= GetMaxLevels(); }
    bool IsEndOfContentPrerequisite() const { return GetMaxLevels() > 0 && IsLastLevel(); }
    std::string GetTrackedResourceName() const;
    std::string GetTrackedResourceShopCategoryName() const;
    int GetActiveLevelWorkerCap() const;
    bool IsMaxWorkerLevel(int level) const;
    bool IsImprovementTargetQuest(int claimedQuestCount) const;
    int GetCurrentTerrain() const;
    int GetLevelTerrain(int level) const;
    std::string GetActiveConfigBoardName() const;

    bool ActiveLevelHasCycles() const { return m_activeLevelConfig && m_activeLevelConfig->HasCycles(); }
    int GetPrestigeCycle() const;
    std::shared_ptr<const PrestigeCycleConfig> GetCurrentCycleConfig() const;
    int GetCyclePeriod(int cycle) const;
    /// 0 for a cycle that has not started.
    int GetCycleStartTimestamp(int cycle) const;
    void SetCycleStartTimestamp(int cycle, int time);
    /// Negative once the cycle is over; 0 while `resetting`.
    int GetCurrentCycleTimeRemaining() const;
    /// Starts the clock of the current cycle, and the next cycle when this one is over.
    void RefreshCycle();
    /// A reset is under way, or the current cycle is over and its change comes next: what the town is given now, the
    /// reset would set back.
    bool IsResetDue() const;

    /// The highest level that is a soft wall, or -1.
    int GetMaxSoftwallLevel() const;
    bool IsSoftWallActive() const;
    void SetSoftWallActive(bool active);

    float GetProductionBonus() const;
    /// With what comes into force at the next cycle change.
    float GetNextProductionBonus() const;
    void UpdateProductionBonus(float delta);
    float GetTotalProductionMultiplier() const;

    bool IsInvestmentActive(const std::string& investmentName) const;
    std::shared_ptr<const PrestigeInvestmentConfig> GetActiveInvestmentConfig(const std::string& investmentName) const;
    PrestigeInvestmentConfigs GetActiveInvestmentConfigs() const;
    PrestigeInvestmentConfigs GetPrestigeInvestmentConfigs(int level) const;
    std::shared_ptr<const PrestigeInvestmentAutomationConfig>
    GetActiveInvestmentAutomationConfig(const std::string& investmentName) const;
    /// The active level's preview plot of that name; null for any other investment.
    std::shared_ptr<PrestigePreviewInvestmentConfig>
    GetActivePrestigePreviewInvestmentConfig(const std::string& investmentName) const;
    std::shared_ptr<const PrestigeInvestmentAutomationConfig>
    GetAutomationConfig(int level, const std::string& investmentName) const;
    StringMap<int> GetWorkerAutomationRequirements(int level, const std::string& investmentName) const;
    int GetWorkerAutomationLevelRequirement(int level, const std::string& investmentName,
                                            const std::string& workerName) const;
    std::vector<std::string> GetAutomationWorkers(int level, const std::string& investmentName) const;
    std::vector<std::string> GetAutomationWorkersInPrestigeLevel(int level) const;

    /// Gives the investment its first level and its workers the levels that `level` asks for, free of charge; with
    /// `unlockAutomation` it is then automated, also for free.
    void AutomateInvestment(const std::shared_ptr<const PrestigeInvestmentConfig>& investment, int level,
                            bool unlockAutomation);
    /// The same; answers what the investment and its workers were before.
    std::shared_ptr<AutomationPerkModel>
    AutomateInvestmentSavingInfo(const std::shared_ptr<const PrestigeInvestmentConfig>& investment, int level,
                                 bool unlockAutomation);
    void AutomatePrestigeLevel(int level);

    int GetQuestsAchieved() const;
    /// The quests claimed on this level.
    int GetQuestsCompleted() const;
    std::vector<std::string> GetCurrentlyDisplayedQuests() const;
    int GetActivePrestigeLevelQuestCompletionTarget() const;
    bool CanPrestige() const;
    bool GetReadyForPrestige() const;
    /// The saved count of claimed quests; -1 without a record.
    int GetPrestigeMilestoneProgress() const;
    void UpdatePrestigeMilestoneProgress(int delta);
    /// What claiming the quest pays.
    std::shared_ptr<IReward> GetPrestigeMilestoneReward(const std::string& trophyName) const;
    /// Counts a quest that was just claimed towards the level's milestone, inside the claim's transaction, and answers
    /// what the claim pays.
    Rewards RecordQuestCompleted(const std::string& trophyName);
    /// Shows what a quest's claim granted, unless asked to skip it once.
    void ShowQuestCompletedRewards(const std::string& trophyName, const Rewards& granted);
    void SkipNextQuestRewardsDisplay() { m_skipQuestRewardsDisplay = true; }

    // Each of the three resets ends with a save and a restart, and is refused while `resetting`.
    void Prestige(int levelDelta = 1, bool showRewards = true);
    void StartNextCycle();
    void DeactivateSoftWall();

    void OnDisplayPrestigeConfirmDialog(PrestigeConfirmDialog& dialog) { onDisplayPrestigeConfirmDialogEvent(dialog); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void DisplayTransitionDialog();

    void SelectActiveLevel();
    void ApplyActiveEffects();
    void RemoveActiveEffects();
    void PruneQuestTrophyModels();
    std::string GetCycleTimerKey(int cycle) const;
    void ResetCycles();
    void UpdatePrestigeCycle();

    void StartReset(Routine reset);
    /// Takes out of an absence's earnings the resources that a reset under way, or the change of a cycle that has run
    /// out, sets back.
    void LeaveOutWhatTheResetTakes(ResourceAmounts& earnings) const;
    Routine PrestigeInternal(int levelDelta, bool showRewards);
    Routine NextCycleInternal();
    Routine DeactivateSoftWallInternal();
    void PrePrestigeInternal();
    /// Everything that a prestige does to the save; answers the rewards that it granted.
    /// The reset's one transaction: what the level pays (and `tierRewards`, with the soft wall's tokens cleared, for
    /// its exit), the new level and the town torn down; the restart's save holds it. Answers what was granted.
    Rewards CommitPrestige(int levelDelta, const std::optional<Rewards>& tierRewards = std::nullopt);
    Routine PostPrestigeInternal();
    void ResetTown();
    Routine SaveAndRestart();
    void OnSaveUserSuccess();

    std::shared_ptr<PrestigeConfig> m_config;
    GameMode m_gameMode = GameMode::None;
    std::shared_ptr<const PrestigeLevelConfig> m_activeLevelConfig;
    PrestigeInvestmentConfigs m_activeInvestments;
    std::vector<std::shared_ptr<IEffectApplicator>> m_activeEffectApplicators;
    RoutineHandle m_reset;
    bool m_resetting = false;
    bool m_skipQuestRewardsDisplay = false;
    Throttle m_cycleRefresh;
};
