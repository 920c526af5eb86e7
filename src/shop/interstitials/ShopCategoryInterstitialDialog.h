#pragma once

#include "shop/interstitials/ShopItemInterstitialDialog.h"

/// Promotes one item of the categories "Expedition", "DynamicSale" or "EventPass".
class ShopCategoryInterstitialDialog : public ShopItemInterstitialDialog {
public:
    Template expeditionShopItemPrefab;
    Template eventPassShopItemPrefab;
    Template smartShopItemPrefab;
    Ref<Node> eventPassItemContainer;
    Ref<Node> shopItemContainer;
    /// Stands in for the cancel button beside an event pass.
    Ref<Button> eventPassCancelButton;

protected:
    ShopItemCell* AddCell(const IShopItemConfig& item) override;
    void OnClosed() override;
};

namespace DialogHelper {

/// Null without item. `onClose` runs once the dialog has closed.
ShopCategoryInterstitialDialog* DisplayShopCategoryInterstitialDialog(std::shared_ptr<IShopItemConfig> item,
                                                                      std::string bannerText, Action onClose,
                                                                      std::string context,
                                                                      bool hideCurrentDialog = false);

} // namespace DialogHelper
