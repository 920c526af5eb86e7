#include "shop/interstitials/SmartCategoryInterstitialDialog.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(SmartCategoryInterstitialDialog, ConfirmDialog, shopItemContainer, saleShopItemPrefab);

void SmartCategoryInterstitialDialog::OnCreate() {
    ConfirmDialog::OnCreate();
}

void SmartCategoryInterstitialDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(std::move(options));
}

void SmartCategoryInterstitialDialog::OnUpdate() {
    ConfirmDialog::OnUpdate();
}

void SmartCategoryInterstitialDialog::OnPurchaseComplete(const IShopItemConfig& /*item*/) {}

void SmartCategoryInterstitialDialog::TrackNavEvent(const std::string& action, const std::string& subNavElementName,
                                                    const std::string& content) {
    ConfirmDialog::TrackNavEvent(action, subNavElementName, content);
}

SmartCategoryInterstitialDialog*
DialogHelper::DisplaySmartCategoryInterstitialDialog(std::shared_ptr<const IShopItemConfig> /*item*/,
                                                     std::string /*bannerText*/, std::string /*context*/,
                                                     bool /*hideCurrentDialog*/) {
    return nullptr;
}
