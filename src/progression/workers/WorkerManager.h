#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/managers/BaseManager.h"
#include "progression/workers/WorkerConfig.h"
#include "progression/workers/WorkersConfig.h"

class BaseDialog;
class BaseScreen;
class Transaction;
class WorkerModel;

/// The workers of the current game mode: who they are, their saved levels and cards, and the presentation of those
/// that were just won. A worker without a record has level 0 and no cards; one without a configuration answers
/// `None` or nothing.
class WorkerManager : public BaseManager<WorkerManager> {
public:
    using Workers = StringMap<std::shared_ptr<WorkerModel>>;

    /// What a level costs besides cards.
    static constexpr const char* LEVEL_UP_RESOURCE = "Workers";
    /// Where the shop sells cards.
    static constexpr const char* SHOP_CATEGORY = "CharacterCrates";

    static constexpr const char* RARITY_FILTER_TAG = "WorkerFilterRarity";
    static constexpr const char* WORKER_UNLOCK_UPGRADE_TRIGGER_SOURCE_TAG = "WorkerUnlockUpgradeTriggerSource";
    static constexpr const char* WORKER_UNLOCK_UPGRADE_SCREEN_SOURCE_TAG = "WorkerUnlockUpgradeScreenSource";
    static constexpr const char* HAS_UNSEEN_NEW_WORKER_ON_WORKER_SCREEN_FLAG = "HasUnseenNewWorkerOnWorkerScreen";
    static constexpr const char* UNSEEN_WORKERS_TAG_NAME = "UnseenWorkers";

    /// The worker and the level reached; level 1 announces an unlock.
    static inline Event<const std::string&, int> workerLevelUpEvent;
    /// The worker and the cards now held.
    static inline Event<const std::string&, int> workerCardModifiedEvent;
    static inline Event<> OnUpgradeUnlockFlowFinishEvent;

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    const std::shared_ptr<WorkersConfig>& config() const { return m_config; }
    /// The mode whose configuration is held, and so the save in which its workers are kept; the current mode
    /// before any is loaded.
    GameMode gameMode() const;
    /// In load order.
    const WorkerConfigs& workerConfigs() const { return m_workerConfigs; }
    const StringMap<std::shared_ptr<const WorkerConfig>>& workerConfigsByName() const { return m_workerConfigsByName; }
    std::shared_ptr<const WorkerConfig> GetWorkerConfig(const std::string& workerName,
                                                        bool suppressDebugLog = false) const;
    WorkerConfigs GetWorkerConfigsByRarity(WorkerRarity rarity) const;
    WorkerConfigs GetWorkerConfigsByGender(WorkerGender gender) const;
    WorkerRarity GetWorkerRarity(const std::string& workerName, bool suppressLog = false) const;
    WorkerGender GetWorkerGender(const std::string& workerName) const;
    /// None for a name without configuration.
    std::vector<std::string> GetWorkerTags(const std::string& workerName) const;
    bool DoesWorkerHaveTag(const std::string& workerName, const std::string& tag) const;
    std::string GetWorkerId(const std::string& workerName) const;
    /// Empty when the worker serves none.
    std::string GetAssignedInvestmentName(const std::string& workerName) const;
    /// The level at which the worker automates its investment on the active prestige level, or 0.
    int GetWorkerAutomationLevel(const std::string& workerName) const;

    Color GetRarityColor(WorkerRarity rarity) const;
    float GetLockedWorkerTintAlpha() const { return m_config ? m_config->lockedWorkerTintAlpha : 0; }
    /// The tint of a locked worker's figure.
    Color lockedWorkerColor() const;

    int GetMaxLevel() const { return levels().GetMaxLevel(); }
    int GetMaxCumulativeCards() const { return levels().maxCumulativeCards; }
    int GetCardCost(int level) const { return levels().GetCardCost(level); }
    int GetCumulativeCardsForLevel(int level) const { return levels().GetCumulativeCardsForLevel(level); }
    double GetResourceCost(WorkerRarity rarity, int level) const { return levels().GetResourceCost(rarity, level); }
    double GetCumulativeResourceCost(WorkerRarity rarity, int level) const {
        return levels().GetCumulativeResourceCost(rarity, level);
    }
    double GetInvestmentProductionMultiplier(WorkerRarity rarity, int level) const {
        return levels().GetInvestmentProductionMultiplier(rarity, level);
    }
    /// The highest level that both the tables and the active prestige level allow.
    int GetLevelCap() const;

    /// Null without a save.
    Workers* GetWorkers() const;
    /// A new record has level 1 and no cards.
    std::shared_ptr<WorkerModel> GetWorker(const std::string& workerName, bool createIfEmpty = false) const;
    int GetWorkerLevel(const std::string& workerName) const;
    int GetWorkerCards(const std::string& workerName) const;
    /// The cards held and those that the level has cost. A worker is owned when this is above 0.
    int GetCumulativeWorkerCards(const std::string& workerName) const;
    /// The cards held, of all workers together.
    int GetAllWorkersCount() const;
    StringMap<int> CloneWorkersCardsAmounts() const;
    /// A surplus is what is held beyond the cost of the next level.
    bool HasWorkerWithCardSurplus(int minimumSurplus) const;
    /// The name; empty when nobody has a surplus above 0 of that size.
    std::string GetWorkerWithLargestCardSurplus(int minimumSurplus) const;

    /// The one way in which cards are granted and charged. The first grant unlocks the worker.
    void ModifyWorkerCards(const std::string& workerName, int delta);
    bool IsLevelMaxed(const std::string& workerName) const;
    bool HaveRequiredCardsToLevelUp(const std::string& workerName) const;
    bool HaveRequiredResourcesToLevelUp(const std::shared_ptr<const WorkerConfig>& workerConfig) const;
    bool CanLevelUpWorker(const std::shared_ptr<const WorkerConfig>& workerConfig) const;
    /// The next level, paid in cards and resources, in the save of the workers. Its query tells why not.
    Transaction BuildLevelUp(const std::shared_ptr<const WorkerConfig>& workerConfig) const;
    /// Pays for the next level and raises it, or warns why not.
    void LevelUpWorker(const std::shared_ptr<const WorkerConfig>& workerConfig);

    // For developers, perks and tests: these charge nothing and count no statistics.
    void ModifyWorkerLevel(const std::string& workerName, int delta);
    void SetWorkerLevel(const std::string& workerName, int level);
    void SetWorkerCards(const std::string& workerName, int count);
    void SetWorkerLevels(const WorkerConfigs& workerConfigs, int level);
    void RandomizeWorkerLevels(const WorkerConfigs& workerConfigs);
    void UnassignWorker(const std::string& workerName) { m_workerNameToInvestmentName.erase(workerName); }
    void RemoveWorker(const std::string& workerName);
    void RemoveWorkers(const WorkerConfigs& workerConfigs);
    /// Replaces every saved worker by one that has this surplus.
    void SetWorkerCardSurplus(int surplusAmount);

    /// The workers unlocked since the player last left the worker screen.
    std::vector<std::string> GetUnseenWorkers() const;
    void AddUnseenWorker(const std::string& workerName);
    void ClearUnseenWorkers();
    bool hasUnseenNewWorkerOnWorkerScreen() const;
    WorkerRarity GetRarityFilter() const;
    void SetRarityFilter(WorkerRarity rarity);

    /// From an unlock or a level-up until the presentation has ended.
    bool hasUnseenWorkerUnlocksOrUpgrades() const { return m_hasUnseenWorkerUnlocksOrUpgrades; }
    /// The workers unlocked and not yet introduced, the first to be introduced first.
    const std::vector<std::string>& queuedUnlocks() const { return m_newUnlockedWorkers; }
    /// Introduces the worker as new once the dialog that shows what brought it closes, as its unlock does.
    void QueueUnlock(const std::string& workerName);
    /// Names the dialog whose closing presents the next worker. With `setScreenSource` the presentation ends on the
    /// screen that is active now. A dialog of its own that opens while the presentation is under way, such as an offer
    /// to buy again over the first introduction, leaves it to go on from its own dialogs and to end where it began.
    void SetWorkerUnlockUpgradeTriggerSource(const std::string& dialogName, bool setScreenSource = true);
    bool ServesUnlockedInvestment(const std::string& workerName) const;
    /// Leaves the active screen and celebrates the worker's level on the board; the presentation goes on from there.
    void PresentUpgrade(std::shared_ptr<const WorkerConfig> worker);

private:
    void OnCreate() override;

    const WorkerLevelsConfig& levels() const;
    void AddWorkerConfigs(const WorkerConfigs& workerConfigs);
    void MapWorkersToInvestments();
    int GetCardSurplus(const std::string& workerName) const;

    void QueueUpgrade(const std::string& workerName);
    void OnDialogClosed(BaseDialog& dialog);
    void OnScreenLoaded(BaseScreen& screen);
    void ContinuePresentation();
    Routine PresentUpgradeRoutine(std::shared_ptr<const WorkerConfig> worker);
    void FinishPresentation();

    std::shared_ptr<WorkersConfig> m_config;
    GameMode m_gameMode = GameMode::None;
    WorkerConfigs m_workerConfigs;
    StringMap<std::shared_ptr<const WorkerConfig>> m_workerConfigsByName;
    StringMap<std::string> m_workerNameToInvestmentName;

    std::vector<std::string> m_newUnlockedWorkers;
    std::vector<std::string> m_newUpgradedWorkers;
    bool m_hasUnseenWorkerUnlocksOrUpgrades = false;
    /// From the first introduction shown until the presentation ends.
    bool m_presenting = false;
};
