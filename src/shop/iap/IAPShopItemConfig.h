#pragma once

#include <optional>

#include "shop/config/BaseShopItemConfig.h"

class IAPBundleConfig;

/// A shop item sold for real money: the store bundle of `overrideIAPBundleName`, or of the item's own name. Its limits
/// are those of what `GetResetPurchasableconfig` answers.
class IAPShopItemConfig : public BaseShopItemConfig {
public:
    std::string GetIAPBundleName() const { return overrideIAPBundleName.empty() ? name : overrideIAPBundleName; }
    /// Looked up once, then kept.
    std::shared_ptr<IAPBundleConfig> GetIAPBundleConfig() const;
    /// Its own, then once those of its bundle.
    const Prerequisites& GetPrerequisites() const override;
    /// The price is the store's.
    std::shared_ptr<ICost> GetCost() const override { return nullptr; }
    /// The override, else "PurchaseIAP".
    std::string GetEconomyEventType() const override;

    /// What holds the item's limits; null for none.
    virtual const IResetPurchasableShopItemConfig* GetResetPurchasableconfig() const = 0;

    std::string GetPurchaseItemName() const override;
    int GetPurchaseCountRefillLimit() const override;
    int GetPurchaseRefillPeriod() const override;
    int GetPurchaseLimit() const override;
    int GetPurchaseLimitCount() const override;
    std::shared_ptr<StartEndPrerequisite> GetValidStartEndPrerequisite() const override;
    int GetEndPeriodTimestamp() const override;
    std::string GetPurchaseLimitCounterKey() const override;
    std::shared_ptr<PurchaseItemLimitResetConfig> GetPurchaseItemLimitResetConfig() const override;

    std::string overrideIAPBundleName;

private:
    mutable std::optional<std::shared_ptr<IAPBundleConfig>> m_bundle;
    mutable bool m_prerequisitesBuilt = false;
};

/// A plain bundle on sale: the bundle's rewards, and the bundle's limits.
class IAPRewardShopItemConfig : public IAPShopItemConfig {
public:
    Rewards GetRewards() const override;
    const IResetPurchasableShopItemConfig* GetResetPurchasableconfig() const override;
};

/// A shop item that the converter can sell for real money instead of its resource price.
class IIAPShopItemConverterConfig {
public:
    virtual ~IIAPShopItemConverterConfig() = default;

    /// Null when it has no resource price.
    virtual std::shared_ptr<ICost> GetResourceCost() const = 0;
};

/// A resource-priced item sold as the bundle of the price ladder that matches its price, with a filler of a resource
/// making up the difference.
class IAPConverterShopItemConfig : public IAPShopItemConfig, public ITimePeriodShopItemConfig {
public:
    /// The template's; 0 without one.
    int GetActivePeriod() const override;
    int GetCooldownPeriod() const override;
    /// The template's rewards and the filler, combined; built once.
    Rewards GetRewards() const override;
    /// The template, when it has limits.
    const IResetPurchasableShopItemConfig* GetResetPurchasableconfig() const override;

    void SetInternalShopItem(std::shared_ptr<IShopItemConfig> internalShopItem);
    void AddIAPFillerReward(std::shared_ptr<IReward> reward) { m_fillerReward = std::move(reward); }
    const std::shared_ptr<IReward>& fillerReward() const { return m_fillerReward; }

    /// Also an `IIAPShopItemConverterConfig`.
    std::shared_ptr<IShopItemConfig> internalShopItemConfig;

private:
    std::shared_ptr<IReward> m_fillerReward;
    mutable std::optional<Rewards> m_rewards;
};

/// How a sale turns its items into real-money items.
struct IAPShopItemConverterConfig {
    /// Null without a template. `offerValue` of 2 or more scales the filler.
    std::shared_ptr<IAPConverterShopItemConfig> ConvertToIAP(const std::shared_ptr<IShopItemConfig>& internalShopItem,
                                                             int offerValue) const;

    /// Cents.
    int minRealMoneyValue = 0;
    /// No filler when empty.
    std::string resourceRewardName;
    double minResourceRewardAmount = 0;
};
