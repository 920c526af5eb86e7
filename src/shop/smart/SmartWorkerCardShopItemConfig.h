#pragma once

#include "shop/config/PurchasableShopItemConfig.h"

/// A black-market item: `rewardAmount` cards of the worker it is named after, for "Workers" ("Premium" while the
/// worker is not recruited), a step dearer with every purchase, at most `maxPurchases` times until the market is
/// drawn again.
class SmartWorkerCardShopItemConfig : public PurchasableShopItemConfig {
public:
    std::shared_ptr<ICost> GetCost() const override;
    Rewards GetRewards() const override;
    StringMap<std::string> GetLocalizationReplacementStrings() const override;
    std::string GetLocalizationKey(std::string_view prefix) const override;
    /// The surcharge: the first tier modifier for every purchase.
    float GetCostTierModifier(int tier) const override;
    /// The purchases made.
    int GetCostTier() const override;
    /// The price stays as the purchases have made it.
    void ResetCostTier() override {}
    /// One more purchase, whatever the delta.
    void ModifyCostTier(int delta) override;

    /// Null, after a warning, without a price.
    std::shared_ptr<ICost> BuildResourceCost() const;
    bool CanBeRepurchased() const;

    int rewardAmount = 0;
    int maxPurchases = 0;
    float lootModifier = 0;

private:
    mutable std::optional<Rewards> m_rewards;
};
