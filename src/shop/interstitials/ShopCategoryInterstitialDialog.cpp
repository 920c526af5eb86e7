#include "shop/interstitials/ShopCategoryInterstitialDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"

DESCRIBE(ShopCategoryInterstitialDialog, ConfirmDialog, expeditionShopItemPrefab, eventPassShopItemPrefab,
         smartShopItemPrefab, eventPassItemContainer, shopItemContainer, eventPassCancelButton);

void ShopCategoryInterstitialDialog::OnCreate() {
    ConfirmDialog::OnCreate();
}

void ShopCategoryInterstitialDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(std::move(options));
}

void ShopCategoryInterstitialDialog::OnUpdate() {
    ConfirmDialog::OnUpdate();
}

void ShopCategoryInterstitialDialog::OnPurchaseComplete(const IShopItemConfig& /*item*/) {}

void ShopCategoryInterstitialDialog::OnClosed() {
    ConfirmDialog::OnClosed();
}

void ShopCategoryInterstitialDialog::TrackNavEvent(const std::string& action, const std::string& subNavElementName,
                                                   const std::string& content) {
    ConfirmDialog::TrackNavEvent(action, subNavElementName, content);
}

ShopCategoryInterstitialDialog*
DialogHelper::DisplayShopCategoryInterstitialDialog(std::shared_ptr<const IShopItemConfig> /*item*/,
                                                    std::string /*bannerText*/, Action /*onClose*/,
                                                    std::string /*context*/, bool /*hideCurrentDialog*/) {
    return nullptr;
}
