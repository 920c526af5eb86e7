#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "ui/dialogs/ConfirmDialog.h"

class IShopItemConfig;
class PurchaseStartConfirmDialog;
class ShopCategoryConfig;

/// What the shop's views read of the item and category kinds that the smart shop, the sales and the real-money
/// purchases bring, in one place, so that the display rules read as rules.
namespace ShopViewKinds {

// Timed items: crates, sale items and real-money converters.
bool HasTimePeriods(const IShopItemConfig& item);
int GetCooldownPeriod(const IShopItemConfig& item);
/// Seconds left in the item's window.
int GetRemainingActiveTimer(const IShopItemConfig& item);
/// Seconds left in its rest; 0 or less once over.
int GetRemainingCooldownTimer(const IShopItemConfig& item);
/// Whether the last rest began before the item was last shown, so that its window decides.
bool IsShownByActiveWindow(const IShopItemConfig& item);

// The black market.
bool IsBlackMarketCard(const IShopItemConfig* item);
int GetBlackMarketPurchaseCount(const IShopItemConfig& item);
int GetBlackMarketMaxPurchases(const IShopItemConfig& item);
bool IsBlackMarketCategory(const ShopCategoryConfig* category);
bool IsWorkerUpgradeBundle(const IShopItemConfig* item);
/// The confirmation of a black-market card, stacked and not yet populated.
PurchaseStartConfirmDialog* StackBlackMarketConfirmDialog(bool hideCurrentDialog);

/// The confirmation of a crate, populated with `buttons` and the crate; null without one.
ConfirmDialog* DisplayCrateConfirmDialog(const std::shared_ptr<IShopItemConfig>& crate,
                                         const ConfirmDialog::Options& buttons, bool hideCurrentDialog);

// Timed sales.
bool IsDynamicSaleCategory(const ShopCategoryConfig* category);
/// Of exactly that class, not one derived from it.
bool IsExactlyDynamicSaleCategory(const ShopCategoryConfig& category);
/// Seconds after its last view in the shop before the navigation bar advertises the sale again; 0 for never.
int GetBundleNotifierDisplayCooldown(const ShopCategoryConfig* category);

/// An item's sale in the dynamic bundle that runs now.
struct SaleInfo {
    std::string name;
    std::string revealPrefabKey;
    int offerValue = 0;
    /// Of a sale priced from the items it includes.
    std::vector<std::string> includedShopItemNames;
};
/// Null outside a dynamic sale, or without a sale for the item.
std::shared_ptr<const SaleInfo> FindSale(const IShopItemConfig& item);
/// The chest key of a static bundle that holds exactly this item; empty for none.
std::string GetStaticBundleRevealPrefabKey(const IShopItemConfig& item);

// Real money.
/// The bundle that an item sold for real money names; empty for any other item.
std::string GetIAPBundleName(const IShopItemConfig* item);
bool IsExactlyIAPRewardItem(const IShopItemConfig* item);
/// A cell that shows the store's price of the bundle, made from `cellPrefab` in `costPanel`; null without one.
Component* PopulateIAPBundleCostCell(Node* costPanel, const Template& cellPrefab, const std::string& iapBundleName);

} // namespace ShopViewKinds
