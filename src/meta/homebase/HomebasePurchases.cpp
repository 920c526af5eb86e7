// The homebase's slots and items, sold by the shop.
#include "meta/homebase/HomebaseManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "shop/ShopManager.h"

namespace {

void ReportPurchase(std::string type, std::string summary) {
    Vazorodo::EconomyAnalyticsEvent event(std::move(type), std::move(summary));
    Vazorodo::AnalyticsHelper::TrackEvent(event);
}

/// Asks the shop to sell `item` with its confirmation; once it has granted something, `report` and `onPurchased`.
bool Sell(const std::shared_ptr<IShopItemConfig>& item, HomebaseManager::OnPurchased onPurchased,
          std::function<void()> report) {
    ShopManager& shop = ShopManager::instance();
    // Asked before the sale, so the result describes the player's means at the moment of the
    // request and not what the purchase leaves over.
    const bool affordable = shop.CanPurchaseShopItem(item);
    // Both callbacks are moved into the lambda, so they stay valid even if the shop calls it after
    // Sell has returned.
    shop.PurchaseShopItem(
        item,
        [onPurchased = std::move(onPurchased), report = std::move(report)](const std::shared_ptr<IShopItemConfig>&,
                                                                           const Rewards& granted) {
            if (granted.empty())
                return;
            report();
            if (onPurchased)
                onPurchased(granted);
        },
        {}, true);
    // True does not say that the sale went through; the caller learns that from onPurchased.
    return affordable;
}

} // namespace

// Ownership is tested first, so an owned slot without a price is reported as owned. Any shop item
// counts as a price here, even one for which GetSlotPrice answers null.
std::optional<Refusal> HomebaseManager::QuerySlotPurchase(const std::string& slotId) const {
    if (IsSlotOwned(slotId))
        return Refusal{"HomebaseOwned"};
    const auto slot = GetSlotConfig(slotId);
    if (!slot || !slot->slotShopItemConfig)
        return Refusal{"HomebaseNotForSale"};
    return std::nullopt;
}

std::optional<Refusal> HomebaseManager::QueryItemPurchase(const std::string& itemId) const {
    if (IsItemOwned(itemId))
        return Refusal{"HomebaseOwned"};
    const auto item = GetItemConfig(itemId);
    if (!item || !item->itemShopItemConfig)
        return Refusal{"HomebaseNotForSale"};
    return std::nullopt;
}

bool HomebaseManager::PurchaseSlot(const std::string& slotId, OnPurchased onPurchased) {
    // A refusal and too little money both return false, but only the refusal is told here.
    if (const auto refusal = QuerySlotPurchase(slotId)) {
        refusal->Tell();
        return false;
    }
    // The query has just established that the configuration and its shop item exist, so neither is
    // checked again. The id is captured by value because the report may run after the caller's
    // string is gone.
    return Sell(GetSlotConfig(slotId)->slotShopItemConfig, std::move(onPurchased),
                [slotId] { ReportPurchase("PurchaseHC", slotId); });
}

bool HomebaseManager::PurchaseItem(const std::string& itemId, OnPurchased onPurchased) {
    if (const auto refusal = QueryItemPurchase(itemId)) {
        refusal->Tell();
        return false;
    }
    // Relies on QueryItemPurchase in the same way: if that query let a missing configuration
    // through, this would dereference null.
    return Sell(GetItemConfig(itemId)->itemShopItemConfig, std::move(onPurchased),
                [itemId] { ReportPurchase("SpentCityCoins", itemId); });
}
