// The member tables of every saved record. They are the format of the saves that players hold: a member may be added,
// but never renamed or given another type.
//
// A number is read as it stands, below 0 too, since the game knows what each one does; the repairs that loading makes
// are in `UserModel::Deserialize`. A range stands only where the game would walk a number one by one or overflow with
// it, far beyond any town. A save with such a number is refused like one that cannot be read, and kept as it is:
// playing on with the number changed would have the next save put the change in place of what the player had. A range
// never shrinks below what the game itself writes, so that a save it wrote always loads again.

#include "engine/reflect/Describe.h"
#include "rewards/IReward.h"
#include "state/models/UserModel.h"

namespace {

/// Far beyond any level, tier or count of a real town either way, and small enough to count on from and to add up.
constexpr double LARGEST_COUNT = 1'000'000;

} // namespace

DESCRIBE(UserModel, BaseModel, abilities, investments, gachaBoxes, trophies, workers, eventPass, automationPerk,
         playerProfile, resources, resourceGenerators, statistics, gameLogs, subscriptions, inboxItems, experiments,
         items, counters, flags, timers, tags, realMoneyCacheData, deferredIAPProductId, prestigeModel, expeditionModel,
         homebaseModel, smartShopItemModels, pendingPurchaseProductId, iapPurchaseRecords, grantedTransactionIds,
         unseenPurchases);

DESCRIBE(AbilityModel, BaseModel, startTime, endTime, effectsStackCount);
DESCRIBE(InvestmentModel, BaseModel, level, storage, progress, automated);
// Levels are bought, priced and ranked one by one from the saved one.
DESCRIBE_RANGE(InvestmentModel, level, -LARGEST_COUNT, LARGEST_COUNT);
DESCRIBE(GachaBoxModel, BaseModel, completed, consecutiveCommonPulls, lastFreePullAdViewedTimestamp, pulledItems);

DESCRIBE(BaseTrophyModel, BaseModel, achievedTier, claimedTier);
// Tiers are reached and claimed one by one, which from far below 0 or up to the largest integer would never end.
DESCRIBE_RANGE(BaseTrophyModel, achievedTier, -LARGEST_COUNT, LARGEST_COUNT);
DESCRIBE_RANGE(BaseTrophyModel, claimedTier, -LARGEST_COUNT, LARGEST_COUNT);
DESCRIBE(InvestmentQuestTrophyModel, BaseTrophyModel, investmentName);
DESCRIBE(ResourceQuestTrophyModel, BaseTrophyModel, resourceName);
DESCRIBE(WorkerQuestTrophyModel, BaseTrophyModel, workerName);

DESCRIBE(WorkerModel, BaseModel, level, cards);
// A level goes up one by one, and one more than the largest integer would overflow.
DESCRIBE_RANGE(WorkerModel, level, -LARGEST_COUNT, LARGEST_COUNT);
DESCRIBE(PerkModel, BaseModel, perkId, timeStamp, stacks);
DESCRIBE(AutomationPerkModel, BaseModel, investmentInfo, workers, timeStamp, remainingTime);
DESCRIBE(PlayerProfileModel, void);
DESCRIBE(ResourceGeneratorModel, BaseModel, generatorTime);
DESCRIBE(StatisticModel, BaseModel, prestige, ascend, ascendMax, career, careerMax, day, eventStart, eventMax,
         contexts);
DESCRIBE(GameLogModel, BaseModel, ts, msg);
DESCRIBE(SubscriptionModel, BaseModel, isActive, isAutoRenewing, startTime, collectionTimes, expireDate, cancelDate);
DESCRIBE(InboxItemModel, BaseModel, reward, tags, customName, customDescription, prefab, awardTimestamp,
         claimTimestamp);
DESCRIBE(RealMoneyCacheModel, BaseModel, timestamp, realMoneyCost, iapName, shopItemName, rewards);
DESCRIBE(IAPPurchaseRecordModel, BaseModel, productId, bundleName, shopItemName, rewards, timestamp, key);
DESCRIBE(UnseenPurchaseModel, BaseModel, transactionId, rewards, workers);
DESCRIBE(PrestigeModel, BaseModel, readyToLevelUp, questsCompleted, prestigeLevel, cycle, productionBonus,
         productionBonusPending, softWallActive);
// A level or cycle of 0 is not written, and reads as the first.
DESCRIBE_RANGE(PrestigeModel, prestigeLevel, -LARGEST_COUNT, LARGEST_COUNT);
DESCRIBE_RANGE(PrestigeModel, cycle, -LARGEST_COUNT, LARGEST_COUNT);
DESCRIBE_RANGE(PrestigeModel, questsCompleted, -LARGEST_COUNT, LARGEST_COUNT);

DESCRIBE(ExpeditionModel, BaseModel, currentCourse, courseStreakCount, lastLogin, boostElapsedCourses, boostDuration,
         courses);
DESCRIBE(CourseModel, BaseModel, startDate, days, saves, claimedMilestoneReward, claimedMilestonePremiumReward,
         claimedStreakReward, claimedStreakPremiumReward, restarts);
DESCRIBE(DayModel, BaseModel, claimedReward, claimedPremiumReward, state);

DESCRIBE(HomebaseModel, BaseModel, items, slots);
DESCRIBE(HomebaseItemModel, BaseModel, itemId);
DESCRIBE(HomebaseSlotModel, BaseModel, slotId, itemId, fisrtClick);

DESCRIBE(SmartShopItemModel, BaseModel, name, rewardNames);
DESCRIBE(TimedShopItemModel, SmartShopItemModel, activeStartTimestamp, cooldownTimestamp);
DESCRIBE(DynamicRewardShopItemModel, TimedShopItemModel, rewards);
DESCRIBE(PurchaseCounterShopItemModel, SmartShopItemModel, purchaseCount);
