/*
 * Turns the configured fields of three kinds of shop item into the rewards they give, and keeps
 * each result in a mutable cache of the item. A chest asks `LootManager` for its pack, a reward
 * item asks `RewardHelper` for its set, and a time warp builds its one reward itself.
 */
#include "shop/config/ShopItemKinds.h"

#include "engine/reflect/Describe.h"
#include "production/rewards/TimeWarpReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/loot/LootManager.h"
#include "rewards/packs/PackRewards.h"
#include "shop/config/CrateWaiver.h"

DESCRIBE(PackRewardsShopItemConfig, PurchasableShopItemConfig, cooldownTime, rarity, usePerk);
DESCRIBE(RewardShopItemConfig, PurchasableShopItemConfig, rewardSetOverride);
DESCRIBE(TimeWarpShopItemConfig, PurchasableShopItemConfig, period);

std::shared_ptr<PackRewards> PackRewardsShopItemConfig::GetPackRewards() const {
    // A null pack is not kept as the answer: the next call asks the manager again.
    if (!m_packLootTablesRewards)
        m_packLootTablesRewards = LootManager::instance().GetPackRewardsWithName(name);
    return m_packLootTablesRewards;
}

int PackRewardsShopItemConfig::GetCooldownPeriod() const {
    const CrateWaiver* waiver = usePerk ? CrateWaiver::Registered() : nullptr;
    // `&&` binds before `?:`, so a `cooldownTime` of 3600 becomes 0 only when a waiver is
    // registered and lifted, and stays 3600 otherwise.
    return waiver && waiver->IsLifted() ? 0 : cooldownTime;
}

Rewards PackRewardsShopItemConfig::GetRewards() const {
    if (!m_rewards) {
        m_rewards.emplace();
        if (auto pack = GetPackRewards())
            m_rewards->push_back(std::move(pack));
    }
    return *m_rewards;
}

Rewards PackRewardsShopItemConfig::GetGuaranteedRewards() const {
    if (!m_guaranteeRewards) {
        const auto pack = GetPackRewards();
        m_guaranteeRewards =
            pack ? RewardHelper::CombineRewards(pack->GetPackGuaranteedRewardDatas(), false) : Rewards();
    }
    return *m_guaranteeRewards;
}

Rewards RewardShopItemConfig::GetRewards() const {
    if (!m_rewards) {
        const std::string setName = GetRewardSetName();
        m_rewards = RewardHelper::GetRewardsFromRewardSet(setName);
        // An empty set is kept as well, so an item warns once and does not look the name up again.
        if (m_rewards->empty())
            Log::Warning("Failed to get reward set with name {}; data is not set", setName);
    }
    return *m_rewards;
}

Rewards TimeWarpShopItemConfig::GetRewards() const {
    // Tested ahead of the cache, so each call warns while the period is 0 or less; rewards built
    // earlier under a valid period are still returned.
    if (period <= 0) {
        Log::Warning("Failed to build reward TimeWarpReward; period cannot be less or equal to zero (0)");
        return m_rewards.value_or(Rewards());
    }
    if (!m_rewards)
        m_rewards = Rewards{std::make_shared<TimeWarpReward>(period, true)};
    return *m_rewards;
}
