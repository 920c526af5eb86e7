#pragma once

#include <optional>

#include "engine/reflect/Enum.h"
#include "framework/GameMode.h"
#include "rewards/RewardGrant.h"
#include "shop/config/PurchaseItemLimitResetConfig.h"

/// The kinds of store product.
enum class IAPType { None, Consumable, NonConsumable, Subscription };
DESCRIBE_ENUM(IAPType, None, Consumable, NonConsumable, Subscription);

namespace IAPTypeExtensions {

/// Only consumables and subscriptions can be bought.
bool IsSupported(IAPType type);
/// The store's numbering of the kind; -1, after an error, for one that the store has not.
int GetStoreProductType(IAPType type);

} // namespace IAPTypeExtensions

/// One product of the store, with what buying it grants and how often it may be bought.
class IAPBundleConfig : public IResetPurchasableShopItemConfig {
public:
    /// The id that the store knows the product by on the platform that runs; empty, after a warning, on one that has
    /// no store. Worked out once.
    const std::string& productId() const;
    /// The app's identifier, ".", and the id at that store.
    std::string fullAndroidProductId() const;
    std::string fulliOSProductId() const;

    /// `prereqs`, completed once with the purchase limit and its windows; later calls give the same list.
    const Prerequisites& GetPrerequisites() const override;
    /// The limit condition of `purchaseCountReset`, or null.
    std::shared_ptr<CounterPrerequisite> CreatePurchaseLimitPrerequisite() const;
    /// Puts conditions ahead of the bundle's own, once its list is complete.
    void PrependPrerequisites(const Prerequisites& conditions);

    // The purchase limits of the bundle, from `purchaseCountReset`: 0 or none without it.
    std::string GetPurchaseItemName() const override { return name; }
    /// The record's, else `period`.
    int GetPurchaseRefillPeriod() const override;
    std::shared_ptr<PurchaseItemLimitResetConfig> GetPurchaseItemLimitResetConfig() const override {
        return purchaseCountReset;
    }

    std::string name;
    IAPType type = IAPType::None;
    std::string analyticsType;
    /// Without the app's identifier.
    std::string androidProductId;
    std::string iOSProductId;
    /// Complete as it is.
    std::string webProductId;
    /// In cents, for bookkeeping, analytics and the price ladder; the player sees the store's price.
    int realMoneyValue = 0;
    GameMode gameMode = GameMode::Default;
    /// Completed in place by `GetPrerequisites`.
    mutable std::optional<Prerequisites> prereqs;
    Rewards rewards;
    /// The refill period when `purchaseCountReset` gives none, in seconds.
    int period = 0;
    /// Not supported: still sold, with an error at load.
    bool isStorePromoted = false;
    std::shared_ptr<PurchaseItemLimitResetConfig> purchaseCountReset;

private:
    mutable std::optional<std::string> m_productId;
    mutable bool m_prerequisitesCompleted = false;
};

/// One file of bundles: `commonValues` fills what each bundle leaves unset.
class IAPBundlesConfig {
public:
    /// The bundles, with the common values applied the first time.
    const std::vector<std::shared_ptr<IAPBundleConfig>>& GetIAPBundleConfigs();
    /// True when anything was filled.
    bool TryApplyCommonValues(IAPBundleConfig* iapBundleConfig) const;

    std::shared_ptr<IAPBundleConfig> commonValues;
    std::vector<std::shared_ptr<IAPBundleConfig>> bundles;

private:
    bool m_commonValuesApplied = false;
};
