#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Collections.h"
#include "engine/scene/Throttle.h"
#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"
#include "rewards/transactions/Transaction.h"
#include "shop/config/ShopConfig.h"

class BaseShopItemConfig;
class PurchasableShopItemConfig;
class ResourceCost;
class ResourceReward;
class Node;
namespace Vazorodo {
struct EconomyAnalyticsEvent;
}

/// The shop's catalogue and the one place where shop items are bought: for a resource after a confirmation, for
/// free, or for real money through the store. Runs the limits' upkeep once a second.
class ShopManager : public BaseManager<ShopManager> {
public:
    /// The item and what the purchase granted.
    using OnPurchaseSuccess = std::function<void(const std::shared_ptr<IShopItemConfig>&, const Rewards&)>;

    // Keys of the current game mode's save: the timed sale in force, and whether today's sale interstitials were
    // queued.
    static constexpr const char* ACTIVE_DYNAMIC_SALE_BUNDLE_NAME = "ActiveDynamicSaleBundleName";
    static constexpr const char* ACTIVE_DYNAMIC_SALE_BUNDLE_TIMESTAMP = "ActiveDynamicSaleBundleTimestamp";
    static constexpr const char* DAILY_NEW_BUNDLE_DISPLAYED = "DailyNewBundleDisplayed";
    static constexpr const char* DAILY_EXPIRED_BUNDLE_DISPLAYED = "DailyExpiredBundleDisplayed";
    /// The sale last shown in the "new" interstitial, by its name and the start of its window: a sale that the player
    /// has seen is not announced as new again on a later day.
    static constexpr const char* LAST_NEW_BUNDLE_SHOWN = "LastNewBundleShown";
    /// Kept by the shop screen and the navigation bar.
    static constexpr const char* LAST_SEEN_DYNAMIC_SALE_KEY = "LastSeenDynamicSaleInShop";
    static constexpr float UPDATE_INTERVAL = 1;

    /// A resource or real-money purchase starts, before any dialog.
    static inline Event<const std::shared_ptr<IShopItemConfig>&> purchaseStartEvent;
    /// A purchase of any road has completed.
    static inline Event<const std::shared_ptr<IShopItemConfig>&> purchaseCompleteEvent;
    /// The category's items were rebuilt or reset.
    static inline Event<const std::string&> categoryResetEvent;

    void OnCreate() override;
    void OnUpdate() override;
    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    // The catalogue.

    /// Warns of an empty name, a duplicate or a missing category unless `suppressLog`.
    void AddShopItemConfig(const std::shared_ptr<IShopItemConfig>& shopItemConfig, bool suppressLog = false);
    /// From every index; its category stays.
    void RemoveShopItemConfig(const std::shared_ptr<IShopItemConfig>& shopItemConfig);

    /// Null, silently, for a name that is not registered.
    std::shared_ptr<IShopItemConfig> GetShopItemConfig(const std::string& shopItemName) const;
    std::shared_ptr<ShopCategoryConfig> GetShopCategoryConfig(const std::string& categoryName) const;
    /// The index itself; null for a category that is not registered.
    const ShopItemConfigs* GetShopItemConfigsInCategory(const std::string& categoryName) const;
    /// Empty for a name that is not registered.
    std::string GetShopItemCategory(const std::string& shopItemName) const;
    const ShopItemConfigs& GetShopItemConfigs() const { return m_shopItemConfigs; }
    const ShopCategoryConfigs& GetShopCategoryConfigs() const { return m_shopCategoryConfigs; }
    /// Those of exactly that kind; null when there are none.
    const ShopItemConfigs* GetShopItemConfigsByConfigType(const std::type_index& kind) const;
    template <class K>
    const ShopItemConfigs* GetShopItemConfigsOfConfigType() const {
        return GetShopItemConfigsByConfigType(typeid(K));
    }
    /// Those of kind K or of a kind derived from it, in catalogue order.
    template <class K>
    std::vector<std::shared_ptr<K>> GetShopItemConfigsOfType() const {
        std::vector<std::shared_ptr<K>> found;
        for (const auto& item : m_shopItemConfigs)
            if (auto ofKind = std::dynamic_pointer_cast<K>(item))
                found.push_back(std::move(ofKind));
        return found;
    }
    /// Null, after a warning, until a configuration is loaded.
    std::shared_ptr<ShopConfig> GetConfig() const;
    std::shared_ptr<RewardCostConfig> GetRewardCostConfig(const std::string& resourceName) const;
    /// A timer of the current game mode's save; 0 when absent.
    int GetShopItemCountdownTimer(const std::string& key) const;
    void SetShopItemCountdownTimer(const std::string& key, int value);

    // Queries.

    /// Whether all its conditions pass, the limits included.
    bool IsShopItemActive(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const;
    ShopItemConfigs GetActiveShopItemConfigs() const;
    /// Shown, with a first active item; "Hidden" never is.
    bool IsActiveShopCategory(const std::string& categoryName) const;
    /// Whether a saved generated item of the category has finished its cooldown.
    bool HasActiveSmartShopItem(const std::string& categoryName) const;
    /// Whether the player holds the price of one purchase; true for an item with no resource cost.
    bool CanPurchaseShopItem(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const;
    bool IsFreeShopItem(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const;
    /// Whether the first timed crate has finished its cooldown.
    bool IsFreeCrateAvailable() const;
    bool CanBeRepurchased(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const;
    /// Whether the item can be bought now for its resource or for free, and if not why: it is held already, its
    /// sale has ended, it is sold out or at its limit, it rests, it is not on sale, or the player cannot pay, asked
    /// in that order. Changes nothing.
    std::optional<Refusal> QueryPurchase(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const;
    /// `QueryPurchase` without the price: whether the item is on sale at all.
    std::optional<Refusal> QueryOnSale(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const;
    /// The shop's screen is the one open.
    static bool IsShopOpen();
    /// An item sold for real money, and the name of its bundle.
    static bool IsRealMoneyItem(const IShopItemConfig& item, std::string* bundleName = nullptr);

    // Purchases. None of them throws; each stops with a warning when its input is missing, and each that is refused
    // tells the player why.

    /// The one way to sell a shop item. `context` names the place of purchase; `showPopup` asks for a confirmation.
    void PurchaseShopItem(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                          OnPurchaseSuccess onPurchaseSuccess = {}, const std::string& context = {},
                          bool showPopup = true);
    void PurchaseWithResource(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                              OnPurchaseSuccess onPurchaseSuccess = {}, const std::string& context = {},
                              bool showPopup = true);
    void PurchaseFree(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                      OnPurchaseSuccess onPurchaseCompleted = {}, const std::string& context = {});
    void PurchaseIAP(const std::shared_ptr<IShopItemConfig>& shopItemConfig, OnPurchaseSuccess callback = {},
                     const std::string& context = {});
    /// Pays and completes a resource purchase without a dialog.
    void OnPurchaseWithResourceConfirmed(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                                         OnPurchaseSuccess onPurchaseSuccess = {}, const std::string& context = {});
    void PurchaseNoConfirmation(const std::shared_ptr<IShopItemConfig>& shopItemConfig, const std::string& context = {},
                                OnPurchaseSuccess onPurchaseSuccess = {});
    /// Back to the first rebuy tier.
    void CancelRebuy(const std::shared_ptr<IShopItemConfig>& shopItemConfig);
    void DisplayNotEnoughResources(const std::shared_ptr<IShopItemConfig>& shopItemConfig, const std::string& origin);
    void DisplayNotEnoughResources(const std::shared_ptr<ICost>& cost, const std::string& origin,
                                   const std::string& content);
    /// Null for an item outside the family of `BaseShopItemConfig`.
    std::shared_ptr<Vazorodo::EconomyAnalyticsEvent>
    GetShopItemPurchaseEconomyEvent(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const;
    void DispatchPurchaseStartEvent(const std::shared_ptr<IShopItemConfig>& shopItemConfig);
    void DispatchPurchaseCompleteEvent(const std::shared_ptr<IShopItemConfig>& shopItemConfig);
    /// The end of the real-money road, once the store has delivered.
    void OnPurchaseIAPCompletedSuccess(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                                       const OnPurchaseSuccess& callback);

    // Real money, in cents.

    /// The base amount read as "Premium"; 0 without a conversion.
    int ConvertCostToRealMoneyValue(const std::shared_ptr<ICost>& cost) const;
    /// Null for no value or without a conversion.
    std::shared_ptr<ResourceReward> ConvertRealMoneyValueToReward(const std::string& resourceName, int realMoneyValue,
                                                                  double minimumAmount = 0) const;

    // Upkeep.

    /// Archives generated items whose time is over and rebuilds and announces empty categories.
    void TryResetTimeBasedShopItems();
    /// The daily statistics reset: both day marks, and the black market.
    void ResetDailyItems();
    /// Empties, clears and rebuilds the black market; before the shop has started, its start-up builds it.
    void ResetSmartWorkerCategory();
    /// Whether an interstitial was opened.
    bool TryDisplayDelayedExpiredDynamicShopItem();
    bool TryDisplayDelayedNewDynamicShopItem();

    // The timed sales' state, in the current game mode's save.

    /// The shop was left with the timed sale in view: the navigation bar advertises it again only after a while.
    void MarkDynamicSaleSeen();
    std::string GetActiveDynamicBundleName() const;
    void SetActiveDynamicBundleName(const std::string& bundleName);
    int GetStartActiveDynamicBundleTime() const;
    void SetStartActiveDynamicBundleTime(int timestamp);
    bool HasActiveDynamicBundleExpired(const std::string& categoryName, const std::string& bundleName) const;
    /// Every timed sale category; at every prestige too.
    void ResetDynamicBundles();
    void ResetDynamicBundle(const std::shared_ptr<ShopCategoryConfig>& category);
    void QueueNewDynamicShopCategoryItemDialogForDisplay(const std::shared_ptr<IShopItemConfig>& shopItemConfig);
    void QueueExpiredDynamicShopCategoryItemDialogForDisplay(const std::shared_ptr<IShopItemConfig>& shopItemConfig);
    bool GetDailyNewBundleDisplayedFlag() const;
    void SetDailyNewBundleDisplayedFlag(bool value);
    bool GetDailyExpiredBundleDisplayedFlag() const;
    void SetDailyExpiredBundleDisplayedFlag(bool value);
    /// `None` is the current mode.
    std::shared_ptr<IShopItemConfig> GetShopItemForNewInterstitial(GameMode gameMode = GameMode::None) const;
    std::shared_ptr<IShopItemConfig> GetShopItemForExpiredInterstitial(GameMode gameMode = GameMode::None) const;
    void RemoveShopItemForNewInterstitial(GameMode gameMode = GameMode::None);
    void RemoveShopItemForExpiredInterstitial(GameMode gameMode = GameMode::None);
    /// A configuration is loaded and its interstitial conditions pass.
    bool SaleBundleInterstitialEnabled() const;

private:
    /// A resource-priced item wrapped to be sold for real money.
    static bool IsRealMoneyConverterItem(const IShopItemConfig& item);
    void RegisterCategory(const std::shared_ptr<ShopCategoryConfig>& category);
    void ApplyDisplayOrder();
    void AddRewardLimitPrerequisites(BaseShopItemConfig& item);
    /// One purchase of the item for its resource or for free: the one transaction of every such road.
    Transaction BuildPurchase(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                              OnPurchaseSuccess onPurchaseSuccess) const;
    /// Back to the first rebuy tier, and the refusal told: a price that cannot be paid leads to the shop's gems.
    void Refuse(const std::shared_ptr<IShopItemConfig>& shopItemConfig, const Refusal& refusal,
                const std::string& context);
    void RegisterBuilt(const ShopItemConfigs& built, bool suppressLog);
    /// Leaves only the configured items in the catalogue.
    void RemoveBuiltItems();
    bool TryDisplayDelayedInterstitial(std::map<GameMode, std::shared_ptr<IShopItemConfig>>& queue,
                                       std::string_view suffix, std::string_view context);
    /// What `LAST_NEW_BUNDLE_SHOWN` holds once the item has been shown.
    static std::string NewBundleMark(const IShopItemConfig& item);

    std::shared_ptr<ShopConfig> m_config;
    /// The mode whose catalogue is loaded: its purchases land in that mode's save.
    GameMode m_gameMode = GameMode::Default;
    ShopCategoryConfigs m_shopCategoryConfigs;
    StringMap<std::shared_ptr<ShopCategoryConfig>> m_shopCategoriesByName;
    ShopItemConfigs m_shopItemConfigs;
    StringMap<std::shared_ptr<IShopItemConfig>> m_shopItemConfigsByName;
    std::map<std::type_index, ShopItemConfigs> m_shopItemConfigsByType;
    StringMap<ShopItemConfigs> m_shopItemConfigsByCategory;
    Throttle m_update = Throttle::Due();
    std::map<GameMode, std::shared_ptr<IShopItemConfig>> m_newDynamicBundleItemByCategory;
    std::map<GameMode, std::shared_ptr<IShopItemConfig>> m_expiredDynamicBundleItemByCategory;
};
