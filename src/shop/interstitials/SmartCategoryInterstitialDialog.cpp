/*
 * Shows one item in a sale cell, whatever the item's category, and builds the options that open
 * the dialog. The base dialog asks for the cell while populating, then refreshes it and closes on
 * purchase.
 */
#include "shop/interstitials/SmartCategoryInterstitialDialog.h"

#include "engine/scene/ViewBinding.h"
#include "shop/views/SaleShopItemCell.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(SmartCategoryInterstitialDialog, ShopItemInterstitialDialog, shopItemContainer, saleShopItemPrefab);

// The item goes unread, since PopulateCell takes the one the base has stored. A missing container
// or prefab gives null, which also hides the container.
ShopItemCell* SmartCategoryInterstitialDialog::AddCell(const IShopItemConfig& /*item*/) {
    SaleShopItemCell* cell = shopItemContainer && saleShopItemPrefab
                                 ? saleShopItemPrefab.Instantiate<SaleShopItemCell>(shopItemContainer)
                                 : nullptr;
    if (cell)
        PopulateCell(*cell);
    SetActive(shopItemContainer, cell != nullptr, true);
    return cell;
}

SmartCategoryInterstitialDialog*
DialogHelper::DisplaySmartCategoryInterstitialDialog(std::shared_ptr<IShopItemConfig> item, std::string bannerText,
                                                     std::string context, bool hideCurrentDialog) {
    if (!item)
        return nullptr;
    auto options = std::make_shared<SmartCategoryInterstitialDialog::Options>();
    options->bannerText = std::move(bannerText);
    options->shopItemConfig = std::move(item);
    options->context = std::move(context);
    options->cancelButtonVisible = true;
    return Display<SmartCategoryInterstitialDialog>(hideCurrentDialog, std::move(options));
}
