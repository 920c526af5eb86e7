/*
 * Answers every call with a fixed neutral value: queries give zero, false, null, an empty result
 * or a multiplier of 1, and the other methods do nothing. The managers are reached through `One`,
 * and their events can be subscribed to, though nothing here raises them.
 */
#pragma once

// TODO(production): stand-ins for classes that are about to land. This file goes when they have.

#include "engine/core/Event.h"
#include "production/investments/InvestmentConfig.h"
#include "rewards/IReward.h"

namespace Pending {
// A manager passes itself as `T`, so each gets an object of its own, made on the first call of
// `instance()`.
template <class T>
struct One {
    static T& instance() {
        static T one;
        return one;
    }
};
struct Automation {
    bool AreWorkerAutomationRequirementMet() const { return false; }
    bool CanAutomate() const { return false; }
    double unlockCost = 0;
    StringMap<int> workerLevels;
};
struct Entry {
    std::string name;
};
// No level is active here: both pointer lookups give null, so callers must test the result before
// they use it.
struct PrestigeManager : One<PrestigeManager> {
    Entry* activeLevelConfig() { return nullptr; }
    std::vector<Entry*> activeInvestments() { return {}; }
    Automation* GetActiveInvestmentAutomationConfig(const std::string&) { return nullptr; }
    bool IsImprovementTargetQuest(int) { return false; }
    int GetQuestsCompleted() { return 0; }
};
struct WorkerManager : One<WorkerManager> {
    // `static inline` makes this one event for the whole program, however many files include the
    // header.
    static inline Event<> OnUpgradeUnlockFlowFinishEvent;
    static inline Event<const std::string&, int> workerLevelUpEvent;
    std::string GetAssignedInvestmentName(const std::string&) { return {}; }
    int GetWorkerRarity(const std::string&) { return 0; }
    int GetWorkerLevel(const std::string&) { return 0; }
    // A factor of 1 leaves production as it is, 250 * 1 = 250, where 0 would wipe it out.
    double GetInvestmentProductionMultiplier(int, int) { return 1; }
};
struct TrophyManager : One<TrophyManager> {
    static inline Event<> trophyConfigObtainedEvent;
    int GetAchievedTrophyCount(const std::string&) { return 0; }
};
struct StatisticManager : One<StatisticManager> {
    void ModifyStatistic(const std::string&, double) {}
};
struct SessionManager : One<SessionManager> {
    void SaveUser() {}
    void SaveUserImmediately() {}
};
struct LootManager : One<LootManager> {
    std::shared_ptr<IReward> GetInvestmentPurchaseMilestoneReward(InvestmentType) { return nullptr; }
};
struct RewardHelper {
    // Ignores its argument, so the null from `GetInvestmentPurchaseMilestoneReward` is accepted
    // and gives an empty list.
    static Rewards GetAppliedRewards(const std::shared_ptr<IReward>&) { return {}; }
};
struct Vazorodo {
    struct EconomyAnalyticsEvent {
        EconomyAnalyticsEvent(std::string, std::string, std::string) {}
    };
    struct AnalyticsHelper {
        // Takes a non-const reference, so callers must pass a named event, not a temporary.
        static void TrackEvent(EconomyAnalyticsEvent&) {}
    };
};
struct StatisticName {
    // `GAME_TIME` is a whole name; the others end in an underscore and take a suffix.
    static constexpr const char *GAME_TIME = "GameTime", *INVESTMENT_AUTOMATE_PREFIX = "InvestmentAutomate_",
                                *INVESTMENT_COLLECT_PREFIX = "InvestmentCollect_",
                                *INVESTMENT_PURCHASE_PREFIX = "InvestmentPurchase_",
                                *INVESTMENT_RANK_PREFIX = "InvestmentRank_";
};
} // namespace Pending
