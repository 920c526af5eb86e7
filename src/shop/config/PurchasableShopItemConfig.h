#pragma once

#include "shop/config/BaseShopItemConfig.h"

/// An item priced in a resource, possibly free. One marked `canRebuy` may be bought again at a price raised by tiers:
/// the tier rises with each purchase and falls back to 0 when the player declines or cannot pay.
class PurchasableShopItemConfig : public BaseShopItemConfig {
public:
    /// A new cost on every call, scaled by the factor of the current tier.
    std::shared_ptr<ICost> GetCost() const override;
    /// Its own conditions, then the purchase-limit condition and the limit windows.
    const Prerequisites& GetPrerequisites() const override;
    /// The override, else "PurchaseHC" for a price in "Premium", "PurchaseSC" for one in another resource, and
    /// "FreeShopItem" for nothing to pay.
    std::string GetEconomyEventType() const override;

    std::string GetPurchaseItemName() const override { return name; }
    /// Its limits are those of `purchaseCountReset`.
    std::shared_ptr<PurchaseItemLimitResetConfig> GetPurchaseItemLimitResetConfig() const override {
        return purchaseCountReset;
    }

    /// 1 for tier 0 and without factors; never below 0.
    virtual float GetCostTierModifier(int tier) const;
    virtual int GetCostTier() const { return m_costTier; }
    virtual void ResetCostTier() { m_costTier = 0; }
    /// Only for a rebuyable item with factors; the tier stays between 0 and the number of factors.
    virtual void ModifyCostTier(int delta);
    /// "RebuyWithDiscount" above tier 0, "RebuyLootPull" at it; empty unless the cost is a resource cost.
    std::string LocalizeCost() const;

    std::string resourceCostName;
    /// 0 or less is free.
    double resourceCostAmount = 0;
    bool canRebuy = false;
    /// The factors of rebuy tiers 1, 2, ...
    std::vector<float> costTierModifiers;
    std::shared_ptr<PurchaseItemLimitResetConfig> purchaseCountReset;
    /// While all of these pass the player holds what the item sells, so it is not sold again: a pass, an unlock.
    /// Empty for an item that can always be bought again.
    Prerequisites ownedWhen;

    /// Whether the player holds what it sells.
    bool IsOwned() const;

protected:
    mutable std::shared_ptr<ICost> m_cost;
    int m_costTier = 0;
    mutable bool m_cachedPrereqs = false;
};
