/*
 * Gives sale items their resource cost and their rewards, which are gathered from one base set and
 * the items bundled with it.
 */
#include "shop/smart/DynamicShopItemConfigs.h"

#include "engine/reflect/Describe.h"
#include "rewards/RewardHelper.h"
#include "rewards/costs/ResourceCost.h"

DESCRIBE(DynamicShopItemConfig, PurchasableShopItemConfig, durationTime, cooldownPeriod, offerValue);
DESCRIBE(DynamicRewardsShopItemConfig, DynamicShopItemConfig);

std::shared_ptr<ICost> DynamicShopItemConfig::GetResourceCost() const {
    auto cost = GetCost();
    // A missing cost and one of another kind both give null.
    return std::dynamic_pointer_cast<ResourceCost>(cost) ? cost : nullptr;
}

Rewards DynamicRewardsShopItemConfig::GetRewards() const {
    Rewards rewards = m_baseRewards.value_or(Rewards{});
    for (const auto& item : m_bundledShopItemConfigs)
        if (item)
            RewardHelper::Append(rewards, item->GetRewards());
    return rewards;
}

void DynamicRewardsShopItemConfig::SetBundleShopItemName(std::shared_ptr<IShopItemConfig> item) {
    // Null items are accepted here and skipped by GetRewards.
    m_bundledShopItemConfigs.push_back(std::move(item));
}

void DynamicRewardsShopItemConfig::AddBaseRewards(Rewards rewards) {
    // Even an empty set counts as set, so a second call changes nothing.
    if (m_baseRewards)
        return Log::Warning("Cannot set rewards; baseRewards is already set");
    m_baseRewards = std::move(rewards);
}
