#pragma once

#include "engine/core/Geometry.h"
#include "rewards/IReward.h"
#include "state/TypedLookup.h"

class ResourceReward;
struct DooberConfig;
struct LootTableConfig;
struct RewardsConfig;
enum class WorkerRarity;

/// Operations on lists of rewards. To grant and show: `ApplyRewards`, then `GetAppliedRewards` of the grants that it
/// answers, `CombineRewards` for display, and a save.
namespace RewardHelper {

/// The activated event's, when it has one.
std::shared_ptr<RewardsConfig> GetConfig();
/// Clear black for a rarity without a colour.
Color GetRarityColor(RewardRarity rarity);
Rewards GetRewardsFromRewardSet(const std::string& rewardSetName);

/// One grant for each reward that is not null, in order.
RewardGrants ApplyRewards(const Rewards& rewards, int applicationCount = 1, bool displayMessages = false,
                          Node* dooberOriginTransform = nullptr, int modifierIndex = 0);
/// The rewards granted, each indeterminate one replaced, at the end, by what it granted, and without the refused ones.
Rewards GetAppliedRewards(const RewardGrants& grants);
Rewards GetAppliedRewards(const RewardGrant& grant);
/// A new list: first those that cannot be combined, then one for each class and subject, which keeps the fields of
/// the first.
Rewards CombineRewards(const Rewards& rewards, bool sort = false);
/// The same for grants: one that is combined reports what both have given.
RewardGrants CombineRewards(const RewardGrants& grants, bool sort = false);
// Combined, sorted, both or neither.
Rewards Arrange(Rewards rewards, bool combine, bool sort);
RewardGrants Arrange(RewardGrants grants, bool combine, bool sort);
void Append(Rewards& rewards, const Rewards& more);
void Append(RewardGrants& grants, const RewardGrants& more);

/// The smallest limit; the largest integer when none has one.
int GetRewardLimits(const Rewards& rewards);
bool WithinRewardLimits(const Rewards& rewards, int applicationCount = 1);

std::string LocalizeRewards(const Rewards& rewards);
std::string SummarizeRewards(const Rewards& rewards);
/// What the grants gave.
std::string SummarizeRewards(const RewardGrants& grants);

std::shared_ptr<ResourceReward> GetResourceReward(const Rewards& rewards, const std::string& resourceName);
/// The sums of the fixed, positive amounts.
StringMap<double> GetResourceRewardAmounts(const Rewards& rewards);

/// Empty for a reward that is not the cards of a named worker.
std::string GetWorkerNameFromReward(const std::shared_ptr<IReward>& reward);
bool HasWorkerRewardWithRarity(const Rewards& rewards, WorkerRarity rarity);
/// Whether any of them is a worker's cards.
bool HoldsWorkerCards(const Rewards& rewards);
/// What each entry would give. Nothing is rolled.
Rewards GetRewardsFromLootTable(const std::shared_ptr<LootTableConfig>& lootTableConfig);

// The flying icons of applied rewards. Cards and the main currencies have them; any other reward warns.
std::optional<DooberConfig> GetDooberConfig(const std::shared_ptr<IReward>& reward, Node* originTransform = nullptr);
std::vector<DooberConfig> GetDooberConfigs(const Rewards& rewards, Node* originTransform = nullptr);

template <class T>
std::vector<std::shared_ptr<T>> GetRewards(const Rewards& rewards) {
    return AllOfType<T>(rewards);
}

/// Warns when there are several.
template <class T>
std::shared_ptr<T> GetReward(const Rewards& rewards) {
    return SoleOfType<T>(rewards);
}

template <class T>
bool HasReward(const Rewards& rewards) {
    return !AllOfType<T>(rewards).empty();
}

} // namespace RewardHelper
