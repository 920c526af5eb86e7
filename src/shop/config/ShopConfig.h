#pragma once

#include "shop/config/IShopItemConfig.h"
#include "shop/config/RewardCostConfig.h"
#include "shop/config/ShopCategoryConfig.h"

/// The items of one category file. `commonValues` fills the unset fields of every item, once.
struct ShopItemsConfig {
    /// The items, common values applied.
    const ShopItemConfigs& GetShopItemConfigs();
    /// Whether any field of the item was filled or merged.
    bool TryApplyCommonValues(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const;

    std::shared_ptr<IShopItemConfig> commonValues;
    ShopItemConfigs items;

private:
    bool m_hasAppliedCommonValues = false;
};

/// One file of "config/shop_categories": a category, which may be a derived kind, and its items.
struct ShopCategoryFileConfig {
    std::shared_ptr<ShopCategoryConfig> shopCategoryConfig;
    std::shared_ptr<ShopItemsConfig> shopItemsConfig;
};

/// The shop of one game mode: which category files it reads, and how rewards and real money are priced.
struct ShopConfig {
    static constexpr std::string_view CATEGORY_DIRECTORY = "config/shop_categories";

    /// Both read the category files on the first call of either, once for the life of the record.
    const ShopCategoryConfigs& GetShopCategoryConfigs();
    const ShopItemConfigs& GetShopItemConfigs();
    /// Null, with a warning unless the name is empty, when no table prices rewards in that resource.
    std::shared_ptr<RewardCostConfig> GetRewardCostConfig(const std::string& resourceName) const;

    /// When the "new" and "expired" sale interstitials may be queued.
    Prerequisites saleBundleInterstitialPrereqs;
    /// How much "Premium" one whole unit of real money is worth; 0 or less turns the real-money conversions off.
    double singleDollarToPremium = 0;
    /// By cost resource.
    std::optional<StringMap<std::shared_ptr<RewardCostConfig>>> resourceToRewardCostConfig;
    /// Shown first, in this order.
    std::vector<std::string> categoryDisplayOrder;
    /// The category files in order; true marks one read only once all downloadable content is there.
    StringMap<bool> includedFileNames;

private:
    void LoadCategoryFiles();

    bool m_loaded = false;
    ShopCategoryConfigs m_shopCategoryConfigs;
    ShopItemConfigs m_shopItemConfigs;
};
