#pragma once

#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"
#include "production/boosts/TraitManager.h"
#include "production/investments/InvestmentConfig.h"
#include "production/investments/InvestmentStates.h"
#include "rewards/IReward.h"
#include "state/models/InvestmentModel.h"

class InvestmentDroneCountTrait;
class Transaction;

/// The buildings of the active board: their configuration, levels, prices, automation and stock. A name that is not
/// known answers null, 0 or false. Each group below has a source file of its own.
class InvestmentManager : public BaseManager<InvestmentManager> {
public:
    /// The buy amount that takes as many levels as the player can pay, up to the next rank.
    static constexpr int BUY_MAX = -1;
    static constexpr const char* BUY_AMOUNT_INDEX_COUNTER = "InvestmentBuyAmountIndex";
    /// With an investment's name, the counter of its purchases in this save.
    static constexpr const char* INVESTMENT_UNLOCKS_KEY_PREFIX = "InvestmentUnlocks_";

    /// Name, milestone rewards, rankedUp, unlocked. The traits are up to date before any listener is called.
    static inline Event<const std::string&, const Rewards&, bool, bool> investmentPurchasedEvent;
    /// Name, change.
    static inline Event<const std::string&, double> investmentStorageModifiedEvent;
    static inline Event<const std::string&> investmentAutomationUnlockedEvent;
    static inline Event<const std::string&> investmentStateModifiedEvent;
    static inline Event<int> buyAmountChangedEvent;
    /// An automated generator passed the end of its cycle during an absence or a time warp.
    static inline Event<const std::string&> onInvestmentAccelerateProductionByTimePeriod;
    static inline Event<> investmentBuildingImprovedEvent;
    static inline Event<const std::string&> investmentSwitchToGolemEvent;

    // Lifecycle, saved models and levels: InvestmentManager.cpp

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    /// Null without a save.
    StringMap<std::shared_ptr<InvestmentModel>>* GetInvestments() const;
    /// Good until the next prestige or restart.
    InvestmentModel* GetInvestment(const std::string& name, bool createIfEmpty = false) const;
    int GetInvestmentLevel(const std::string& name) const;
    /// Tells nobody: the traits follow only purchases and restarts.
    void SetInvestmentLevel(const std::string& name, int level);
    /// The traits follow a level, an automation or a worker that was put back in the save, as a purchase updates them.
    void RefreshInvestmentTraits(const std::string& name);
    int ModifyInvestmentLevel(const std::string& name, int delta);
    /// Bought, whether or not it is configured.
    bool IsInvestmentActive(const std::string& name) const { return GetInvestmentLevel(name) > 0; }
    bool IsInvestmentUnlocked(const std::string& name) const;
    std::vector<std::string> GetActiveInvestmentNames() const;
    int GetActiveInvestmentsCount() const;
    bool HasActiveGenerator() const;

    int GetMaxInvestmentLevel(const std::string& name) const;
    int GetInvestmentCurrentRank(const std::string& name) const;
    /// 0 at the last rank.
    int GetLevelsRequiredForNextRank(const std::string& name) const;
    /// The capacity multiplier of the current rank.
    double GetCurrentRankMultipliaer(const std::string& name) const;
    std::string GetLocalizedName(const std::string& name) const;

    /// For a prestige: removes every investment but the permanent ones, which keep only their level.
    void ResetInvestments();
    /// Leaves it only its level.
    void ResetInvestmentByName(const std::string& name);

    bool buildingIsImproved() const { return m_buildingIsImproved; }
    void ResetBuildingImprovements();
    void SwitchToGolem(const std::string& name) const { investmentSwitchToGolemEvent(name); }

    // Configuration and the board's order: InvestmentManagerBoard.cpp

    const std::shared_ptr<InvestmentsConfig>& config() const { return m_config; }
    /// The mode whose configuration is held, and so the save in which its investments are kept; the current mode
    /// before any is loaded.
    GameMode gameMode() const;
    /// Those on the board, in its order.
    const std::vector<std::string>& enabledInvestmentNames() const { return m_registry.enabledNames; }
    const InvestmentConfigs& enabledInvestmentConfigs() const { return m_registry.enabled; }
    /// All that are configured, on the board or not.
    const StringMap<std::shared_ptr<InvestmentConfig>>& investmentConfigsByName() const { return m_registry.byName; }
    InvestmentConfigs GetInvestmentsByType(InvestmentType type) const { return ValueOr(m_registry.byType, type); }
    std::shared_ptr<const InvestmentConfig> GetInvestmentConfig(const std::string& name) const;
    std::shared_ptr<const InvestmentTypeConfig> GetInvestmentTypeConfig(InvestmentType type) const;

    const InvestmentConfigs& GetActiveInvestmentConfigsOfTypeByBoardPosition(InvestmentType type) const;
    const InvestmentConfigs& GetActiveGeneratorConfigsByBoardPosition() const;
    std::shared_ptr<const InvestmentConfig> GetFirstActiveInvestmentOfType(InvestmentType type) const;
    std::shared_ptr<const InvestmentConfig> GetActiveSellerConfig() const;
    std::shared_ptr<const InvestmentConfig> GetActiveCollectorConfig() const;
    /// The seller is at 0, the collector at 1 and the generators from 2 on; anything else answers -1.
    int GetBoardPositionForInvestment(const std::string& name) const;

    // Buying levels: InvestmentManagerPurchases.cpp

    bool HasFreeFirstPurchase(const std::string& name) const;
    double GetInvestmentPurchaseCost(const std::string& name, int levelsToPurchase) const;
    /// What `BUY_MAX` would buy.
    int GetMaxPurchasableInvestmentLevels(const std::string& name) const;
    /// The levels, paid in Points, with the rewards of the milestones they pass, in the save of the investments.
    Transaction BuildPurchase(const std::string& name, int levelsToPurchase) const;
    /// False, with nothing changed, past the maximum level or with too few Points. The count is at least 1.
    bool PurchaseInvestment(const std::string& name, int levelsToPurchase);

    int buyIndex() const { return m_buyIndex; }
    /// 1 or `BUY_MAX`.
    int buyAmount() const;
    void SetBuyAmountIndex(int value, bool triggerEvent = true);
    void IncrementBuyAmountIndex();

    // The numbers of production: InvestmentManagerProduction.cpp

    double GetInvestmentBaseCapacity(const std::string& name) const;
    /// The amount of one cycle.
    double GetInvestmentCurrentCapacity(const std::string& name) const;
    /// The amount of one second.
    double GetInvestmentCurrentProductionSpeed(const std::string& name) const;
    /// The seconds of one cycle; 0 without speed or capacity.
    double GetInvestmentProductionTime(const std::string& name) const;
    double GetInvestmentCurrentTime(const std::string& name) const { return GetInvestmentProductionTime(name); }
    /// Negative once the progress has passed the cycle's end.
    double GetInvestmentTimeLeft(const std::string& name) const;
    int GetInvestmentDroneCount(const std::string& name) const;
    /// The trait behind the drone count, unrounded; null where the registry holds none.
    const InvestmentDroneCountTrait* GetInvestmentDroneCountTrait(const std::string& name) const;
    float GetDroneMoveTime(const std::string& name) const;
    /// Before ranks and boosts.
    float GetDroneMoveTimeForLevel(const std::string& name, int level) const;
    float GetDroneBaseMoveTime(InvestmentType type) const;
    float GetMinimunDroneMoveTime(InvestmentType type) const;

    // Automation: InvestmentManagerAutomation.cpp

    /// Bought, or lent by the event pass.
    bool IsAutomationUnlocked(const std::string& name) const;
    std::vector<std::string> GetWorkersForAutomation(const std::string& name) const;
    /// The level that this worker needs for its investment to be automated.
    int GetWorkerLevelForAutomation(const std::string& workerName) const;
    bool AreWorkerAutomationRequirementMet(const std::string& name) const;
    bool CanUnlockAutomation(const std::string& name) const;
    double GetAutomationUnlockCost(const std::string& name) const;
    /// The automation of the active prestige level, paid in Points unless `free` (what a perk hands out), in the save
    /// of the investments.
    Transaction BuildAutomationUnlock(const std::string& name, bool free = false) const;
    bool UnlockAutomation(const std::string& name, bool free = false);
    int GetAutomatingInvestmentsCount(InvestmentType type) const;
    /// Whether the town earns by itself: a generator, a collector and a seller are automated.
    bool HasMinimumAutomation() const;

    // Stock, progress and states: InvestmentManagerStorage.cpp

    /// A generator of something that the collector does not carry keeps its stock as the player's own resource.
    bool InvestmentUsesGlobalStorage(const std::string& name) const;
    double GetInvestmentStorage(const std::string& name) const;
    /// Answers the new stock, or 0 for a global storage. Taking from an own storage counts as collecting, and is not
    /// clamped: take no more than there is.
    double ModifyInvestmentStorage(const std::string& name, double delta);
    void OverrideInvestmentStorage(const std::string& name, double value);
    /// Sets a generator's own stock after a span in which it both produced and was collected from.
    void SettleInvestmentStorage(const std::string& name, double stock, double collected);

    /// The seconds done of the current cycle.
    double GetInvestmentProgress(const std::string& name) const;
    void SetInvestmentProgress(const std::string& name, double value);
    double ModifyInvestmentProgress(const std::string& name, double delta);

    /// Holds every generator that has left `Off` since the board was loaded.
    const StringMap<InvestmentGeneratorState>& investmentGeneratorStates() const { return m_states.generators; }
    InvestmentGeneratorState GetInvestmentGeneratorState(const std::string& name) const;
    InvestmentCollectorState GetInvestmentCollectorState(const std::string& name) const;
    InvestmentSellerState GetInvestmentSellerState(const std::string& name) const;
    // Each raises `investmentStateModifiedEvent` when the state is a new one.
    void SetInvestmentGeneratorState(const std::string& name, InvestmentGeneratorState state);
    void SetInvestmentCollectorState(const std::string& name, InvestmentCollectorState state);
    void SetInvestmentSellerState(const std::string& name, InvestmentSellerState state);

private:
    friend class BaseInvestmentTrait;

    struct Registry {
        StringMap<std::shared_ptr<InvestmentConfig>> byName;
        OrderedMap<InvestmentType, InvestmentConfigs> byType;
        /// What the prestige level lists, in its order, even where no template is left for it.
        OrderedMap<InvestmentType, InvestmentConfigs> boardByType;
        InvestmentConfigs enabled;
        std::vector<std::string> enabledNames;
    };

    /// The traits that the board reads every frame, of one investment.
    struct HeldTraits {
        HeldTrait speed, capacity, droneCount, droneMoveTime;
    };

    struct ProducerStates {
        StringMap<InvestmentGeneratorState> generators;
        StringMap<InvestmentCollectorState> collectors;
        StringMap<InvestmentSellerState> sellers;
    };

    /// Raised ahead of the public events, for the traits alone, so that no order of joining can leave a view with
    /// old numbers.
    static inline Event<const std::string&> s_levelChanged;
    static inline Event<const std::string&> s_automated;

    void OnCreate() override;
    void OnTrophyConfigObtained();
    void BuildingImprovementChecker();
    void OnResourceModified(const std::string& resourceName, double delta);
    void OnAccelerateProductionByTimePeriod(int seconds);

    void RegisterInvestment(const std::shared_ptr<InvestmentConfig>& investment);
    void LayOutBoard();
    void PlaceOnBoard(const std::shared_ptr<InvestmentConfig>& investment);

    /// The rewards of the milestones passed on the way up, and the last of those.
    Rewards GetInvestmentMilestoneRewards(const InvestmentConfig& investment, int fromLevel, int toLevel,
                                          int& lastMilestone) const;
    float GetInvestmentDroneMoveTimeNormalizedCurveValueForLevel(const InvestmentConfig& investment, int level) const;

    const Trait* FindHeldTrait(const std::string& name, HeldTrait HeldTraits::* trait,
                               std::string (*traitName)(const std::string&)) const;
    /// 0 while the registry holds no such trait.
    double HeldTraitValue(const std::string& name, HeldTrait HeldTraits::* trait,
                          std::string (*traitName)(const std::string&)) const;

    /// Counts under the investment's name, under its type and under "All".
    static void CountStatistics(const std::string& prefix, const InvestmentConfig& investment, double amount);

    std::shared_ptr<InvestmentsConfig> m_config;
    GameMode m_gameMode = GameMode::None;
    Registry m_registry;
    ProducerStates m_states;
    mutable StringMap<HeldTraits> m_heldTraits;
    int m_buyIndex = 0;
    bool m_buildingIsImproved = false;
};
