#pragma once

#include "shop/config/PurchasableShopItemConfig.h"
#include "shop/iap/IAPShopItemConfig.h"

/// An item of a timed sale: on offer for `durationTime` seconds, then cooling down for `cooldownPeriod`.
class DynamicShopItemConfig : public PurchasableShopItemConfig,
                              public ITimePeriodShopItemConfig,
                              public IIAPShopItemConverterConfig {
public:
    /// The cost when it is a resource cost.
    std::shared_ptr<ICost> GetResourceCost() const override;
    int GetActivePeriod() const override { return durationTime; }
    int GetCooldownPeriod() const override { return cooldownPeriod; }

    int durationTime = 0;
    int cooldownPeriod = 0;
    /// The multiple that the sale's price was divided by.
    int offerValue = 0;
};

/// A sale item built at run time: its own rewards, and those of the shop items it includes.
class DynamicRewardsShopItemConfig : public DynamicShopItemConfig {
public:
    /// A new list: the base rewards, then those of each included item.
    Rewards GetRewards() const override;
    void SetBundleShopItemName(std::shared_ptr<IShopItemConfig> item);
    /// Once; later calls warn and keep the first.
    void AddBaseRewards(Rewards rewards);

    const std::optional<Rewards>& baseRewards() const { return m_baseRewards; }
    const std::vector<std::shared_ptr<IShopItemConfig>>& bundledShopItemConfigs() const {
        return m_bundledShopItemConfigs;
    }

private:
    std::optional<Rewards> m_baseRewards;
    std::vector<std::shared_ptr<IShopItemConfig>> m_bundledShopItemConfigs;
};
