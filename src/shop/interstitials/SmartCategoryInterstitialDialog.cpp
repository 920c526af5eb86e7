#include "shop/interstitials/SmartCategoryInterstitialDialog.h"

#include "engine/scene/ViewBinding.h"
#include "shop/views/SaleShopItemCell.h"

DESCRIBE(SmartCategoryInterstitialDialog, ShopItemInterstitialDialog, shopItemContainer, saleShopItemPrefab);

ShopItemCell* SmartCategoryInterstitialDialog::AddCell(const IShopItemConfig& item) {
    SaleShopItemCell* cell = nullptr;
    if (shopItemContainer && saleShopItemPrefab) {
        cell = saleShopItemPrefab.Instantiate<SaleShopItemCell>(shopItemContainer);
        if (cell)
            cell->Populate(shopItemConfig(), SaleShopItemCell::DisplayOptions{{.forceActiveStatus = true,
                                                                               .showExpiredTimer = true},
                                                                              dialogOptions()->bannerText});
    }
    SetActive(shopItemContainer, cell != nullptr, true);
    return cell;
}

SmartCategoryInterstitialDialog*
DialogHelper::DisplaySmartCategoryInterstitialDialog(std::shared_ptr<const IShopItemConfig> item,
                                                     std::string bannerText, std::string context,
                                                     bool hideCurrentDialog) {
    if (!item)
        return nullptr;
    auto options = std::make_shared<SmartCategoryInterstitialDialog::Options>();
    options->bannerText = std::move(bannerText);
    options->shopItemConfig = std::move(item);
    options->context = std::move(context);
    options->cancelButtonVisible = true;
    return Display<SmartCategoryInterstitialDialog>(hideCurrentDialog, std::move(options));
}
