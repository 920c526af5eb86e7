#pragma once

#include "engine/core/Collections.h"
#include "shop/smart/SmartShopCategoryConfig.h"
#include "shop/smart/SmartShopSaleConfigs.h"

class TimedShopItemModel;

/// A complete shop item that takes the sale category over while its conditions pass.
class StaticSaleBundleConfig {
public:
    /// The item; the first call writes the category's name into it.
    std::shared_ptr<IShopItemConfig> GetShopItemConfigAndSetCategory(const std::string& categoryName);
    const std::string& GetRevealPrefabKey() const { return revealPrefabKey; }

    std::shared_ptr<IShopItemConfig> shopItem;
    /// The chest view shown for it.
    std::string revealPrefabKey;

private:
    bool m_shopItemInitialized = false;
};

/// A run of sales, one window each in order, after which the last one repeats. The run starts again once it has
/// lasted `duration` seconds.
class DynamicSaleBundleConfig {
public:
    std::shared_ptr<SmartShopSaleConfig> GetSmartShopSaleConfig(const std::string& saleName) const;

    std::string name;
    int duration = 180;
    Prerequisites prereqs;
    SmartShopSaleConfigs smartShopSaleConfigs;
};

/// The timed sale: one item at a time, a static bundle's while one's conditions pass, else the current window of the
/// running dynamic bundle. The rotation catches up with the time that the player was away.
class DynamicShopCategoryConfig : public SmartShopCategoryConfig {
public:
    /// The current sale item, queued for the "new sale" interstitial; null when there is none.
    std::shared_ptr<IShopItemConfig> BuildShopItemConfig() const;

    std::shared_ptr<DynamicSaleBundleConfig> GetDynamicSaleBundle(const std::string& bundleName) const;
    std::shared_ptr<SmartShopSaleConfig> GetSmartShopSaleConfig(const std::string& bundleName,
                                                                const std::string& saleName) const;
    /// Whether a static bundle holds exactly this item; `bundle` is set to it.
    bool TryGetStaticBundleConfig(const IShopItemConfig& item, std::shared_ptr<StaticSaleBundleConfig>& bundle) const;

    /// The sale of the window that started last in the running bundle, with its model.
    bool FindLastActiveDynamicData(std::shared_ptr<SmartShopSaleConfig>& sale,
                                   std::shared_ptr<TimedShopItemModel>& model) const;
    /// Whether the window is over; records the end of its active part once that has passed unbought.
    static bool HasExpired(const SmartShopSaleConfig* sale, TimedShopItemModel* model);
    /// The window of `bundle` that is current at activation time `activation`, catching up with the windows that
    /// have passed since; false when none is, yet.
    bool FindNextSmartSaleConfig(const DynamicSaleBundleConfig* bundle, std::shared_ptr<SmartShopSaleConfig>& sale,
                                 std::shared_ptr<TimedShopItemModel>& model, int activation) const;

    std::vector<std::shared_ptr<StaticSaleBundleConfig>> staticBundleItems;
    std::vector<std::shared_ptr<DynamicSaleBundleConfig>> dynamicBundleItems;
    /// How long after the player last saw this category the shop is highlighted again; 0 is never.
    int bundleNotifierDisplayCooldown = 0;

private:
    void LoadBundleConfigs() const;
    std::shared_ptr<IShopItemConfig> BuildSaleItem(const SmartShopSaleConfig& sale,
                                                   std::shared_ptr<TimedShopItemModel> model) const;

    mutable StringMap<std::shared_ptr<DynamicSaleBundleConfig>> m_saleBundlesByName;
    mutable bool m_saleBundlesLoaded = false;
};
