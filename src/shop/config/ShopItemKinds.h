#pragma once

#include "shop/config/PurchasableShopItemConfig.h"

class PackRewards;

/// A chest: the loot pack named like the item.
class PackRewardsShopItemConfig : public PurchasableShopItemConfig, public ITimePeriodShopItemConfig {
public:
    /// Null while the pack is not configured.
    std::shared_ptr<PackRewards> GetPackRewards() const;
    /// The pack alone, or nothing without one; built once.
    Rewards GetRewards() const override;
    /// What the pack always holds, combined; built once.
    Rewards GetGuaranteedRewards() const;

    int GetActivePeriod() const override { return 0; }
    /// None while the event pass's chest perk has stacks for a crate that uses it.
    int GetCooldownPeriod() const override;

    /// As configured; the record is shared, and nothing writes it.
    int cooldownTime = 0;
    RewardRarity rarity = RewardRarity::None;
    bool usePerk = false;

private:
    mutable std::shared_ptr<PackRewards> m_packLootTablesRewards;
    mutable std::optional<Rewards> m_rewards;
    mutable std::optional<Rewards> m_guaranteeRewards;
};

/// The rewards of a named reward set: `rewardSetOverride`, else the item's name.
class RewardShopItemConfig : public PurchasableShopItemConfig, public IRewardSetShopItemConfig {
public:
    Rewards GetRewards() const override;
    std::string GetRewardSetName() const override { return rewardSetOverride.empty() ? name : rewardSetOverride; }

    std::string rewardSetOverride;

private:
    mutable std::optional<Rewards> m_rewards;
};

/// A time warp of `period` seconds.
class TimeWarpShopItemConfig : public PurchasableShopItemConfig {
public:
    /// Warns while the period is not above 0.
    Rewards GetRewards() const override;

    int period = 0;

private:
    mutable std::optional<Rewards> m_rewards;
};
