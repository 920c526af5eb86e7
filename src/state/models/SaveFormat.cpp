// The member tables of every saved record. They are the format of the saves that players hold: a member may be added,
// but never renamed or given another type.

#include "engine/reflect/Describe.h"
#include "rewards/IReward.h"
#include "state/models/UserModel.h"

DESCRIBE(UserModel, BaseModel, abilities, investments, gachaBoxes, trophies, workers, eventPass, automationPerk,
         playerProfile, resources, resourceGenerators, statistics, gameLogs, subscriptions, inboxItems, experiments,
         items, counters, flags, timers, tags, realMoneyCacheData, deferredIAPProductId, prestigeModel, expeditionModel,
         homebaseModel, smartShopItemModels, pendingPurchaseProductId);

DESCRIBE(AbilityModel, BaseModel, startTime, endTime, effectsStackCount);
DESCRIBE(InvestmentModel, BaseModel, level, storage, progress, automated);
DESCRIBE(GachaBoxModel, BaseModel, completed, consecutiveCommonPulls, lastFreePullAdViewedTimestamp, pulledItems);

DESCRIBE(BaseTrophyModel, BaseModel, achievedTier, claimedTier);
DESCRIBE(InvestmentQuestTrophyModel, BaseTrophyModel, investmentName);
DESCRIBE(ResourceQuestTrophyModel, BaseTrophyModel, resourceName);
DESCRIBE(WorkerQuestTrophyModel, BaseTrophyModel, workerName);

DESCRIBE(WorkerModel, BaseModel, level, cards);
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
DESCRIBE(PrestigeModel, BaseModel, readyToLevelUp, questsCompleted, prestigeLevel, cycle, productionBonus,
         productionBonusPending, softWallActive);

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
