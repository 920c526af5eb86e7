#include "rewards/RewardHelper.h"

#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/util/ColorUtil.h"
#include "framework/util/StringUtil.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/BaseIndeterminateReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardsConfig.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/loot/LootTableConfig.h"

DESCRIBE(RewardsConfig, void, rarityColors, rewardSets);

namespace {

std::string JoinTexts(const Rewards& rewards, std::string (*describe)(const IReward&)) {
    std::string text;
    for (const auto& reward : rewards)
        if (reward)
            text = StringUtil::AppendWithCustomSeparator(std::move(text), describe(*reward), ", ");
    return text;
}

} // namespace

namespace RewardHelper {

std::shared_ptr<RewardsConfig> GetConfig() {
    ConfigManager& configs = ConfigManager::instance();
    if (GameManager::CurrentMode() == GameMode::UserEvent)
        if (auto config = configs.GetEventConfig<RewardsConfig>("rewards"))
            return config;
    return configs.GetConfig<RewardsConfig>();
}

Color GetRarityColor(RewardRarity rarity) {
    const auto config = GetConfig();
    const std::string text = config ? ValueOr(config->rarityColors, rarity) : "";
    return text.starts_with('#') ? ColorUtil::HexToColor(text.substr(1)) : Color::Clear();
}

Rewards GetRewardsFromRewardSet(const std::string& rewardSetName) {
    if (rewardSetName.empty())
        return {};
    const auto refuse = [&](std::string_view reason) {
        Log::Warning("Failed to get reward set with name {}; {}", rewardSetName, reason);
        return Rewards();
    };
    const auto config = GetConfig();
    if (!config)
        return refuse(fmt::format("RewardsConfig config is not set in game mode {}", GameManager::CurrentMode()));
    if (config->rewardSets.empty())
        return refuse("rewardSets is not set");
    const Rewards* rewards = Lookup(config->rewardSets, rewardSetName);
    return rewards ? *rewards : refuse("missing data");
}

void ApplyRewards(Rewards rewards, int applicationCount, bool displayMessages, Node* dooberOriginTransform,
                  int modifierIndex) {
    for (const auto& reward : rewards)
        if (reward)
            reward->Apply(applicationCount, displayMessages, dooberOriginTransform, modifierIndex);
}

Rewards GetAppliedRewards(Rewards rewards) {
    // An outcome was sifted when it was recorded; its rewards may have been refused since, in another grant.
    std::erase_if(rewards, [](const auto& reward) { return !reward || BaseReward::WasRefused(*reward); });
    Rewards applied;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const std::shared_ptr<IReward> reward = rewards[i];
        const auto* indeterminate = reward->As<BaseIndeterminateReward>();
        if (!indeterminate)
            applied.push_back(reward);
        else if (const auto& outcome = indeterminate->GetAppliedRewards())
            rewards.insert(rewards.end(), outcome->begin(), outcome->end());
        else
            Log::Warning("Failed to get applied rewards; {} failed to set applied rewards", reward->className());
    }
    return applied;
}

Rewards GetAppliedRewards(std::shared_ptr<IReward> reward) {
    return GetAppliedRewards(Rewards{std::move(reward)});
}

Rewards CombineRewards(const Rewards& rewards, bool sort) {
    Rewards result;
    Rewards filed;
    StringMap<size_t> placesByKey;
    for (const auto& reward : rewards) {
        const auto* combinable = dynamic_cast<const ICombinableReward*>(reward.get());
        if (!combinable) {
            result.push_back(reward);
            continue;
        }
        const auto [place, isNew] = placesByKey.try_emplace(combinable->GetCombinableKey(), filed.size());
        if (isNew) {
            filed.push_back(reward);
        } else if (auto combined = combinable->TryCombine(*filed[place->second])) {
            filed[place->second] = std::move(combined);
        } else {
            Log::Warning("Failed to combine rewards even though keys were identical.");
            filed.push_back(reward);
        }
    }
    Append(result, filed);
    return Arrange(std::move(result), false, sort);
}

Rewards Arrange(Rewards rewards, bool combine, bool sort) {
    if (combine)
        return CombineRewards(rewards, sort);
    if (sort)
        InsertionSort(rewards, [](const auto& a, const auto& b) { return a && b && a->CompareTo(*b) < 0; });
    return rewards;
}

void Append(Rewards& rewards, const Rewards& more) {
    rewards.insert(rewards.end(), more.begin(), more.end());
}

int GetRewardLimits(const Rewards& rewards) {
    int limit = INT_MAX;
    for (const auto& limited : AllOfType<ILimitedReward>(rewards))
        limit = std::min(limit, limited->GetLimit());
    return limit;
}

bool WithinRewardLimits(const Rewards& rewards, int applicationCount) {
    return std::ranges::all_of(AllOfType<ILimitedReward>(rewards),
                               [&](const auto& limited) { return limited->IsWithinLimit(applicationCount); });
}

std::string LocalizeRewards(const Rewards& rewards) {
    return JoinTexts(rewards, [](const IReward& reward) { return reward.Localize(); });
}

std::string SummarizeRewards(const Rewards& rewards) {
    return JoinTexts(rewards, [](const IReward& reward) { return reward.Summarize(); });
}

std::shared_ptr<ResourceReward> GetResourceReward(const Rewards& rewards, const std::string& resourceName) {
    for (const auto& reward : AllOfType<ResourceReward>(rewards))
        if (!resourceName.empty() && reward->resourceName == resourceName)
            return reward;
    return nullptr;
}

StringMap<double> GetResourceRewardAmounts(const Rewards& rewards) {
    StringMap<double> amounts;
    for (const auto& reward : AllOfType<ResourceReward>(rewards))
        if (!reward->resourceName.empty() && reward->amount > 0)
            amounts[reward->resourceName] += reward->amount;
    return amounts;
}

std::string GetWorkerNameFromReward(const std::shared_ptr<IReward>& reward) {
    const auto* cards = dynamic_cast<const IWorkerCardReward*>(reward.get());
    return cards ? cards->GetWorkerName() : "";
}

bool HasWorkerRewardWithRarity(const Rewards& rewards, WorkerRarity rarity) {
    return std::ranges::any_of(rewards, [&](const auto& reward) {
        const std::string name = GetWorkerNameFromReward(reward);
        return rarity == (name.empty() ? WorkerRarity::None : WorkerManager::instance().GetWorkerRarity(name));
    });
}

Rewards GetRewardsFromLootTable(const std::shared_ptr<LootTableConfig>& lootTableConfig) {
    Rewards rewards;
    if (lootTableConfig)
        for (const auto& entry : lootTableConfig->lootOdds)
            if (auto reward = entry && entry->loot ? entry->loot->GetReward() : nullptr)
                rewards.push_back(std::move(reward));
    return rewards;
}

} // namespace RewardHelper
