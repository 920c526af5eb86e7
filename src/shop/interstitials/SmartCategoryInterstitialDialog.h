#pragma once

#include "shop/interstitials/ShopItemInterstitialDialog.h"

/// Announces a timed sale that begins or ends.
class SmartCategoryInterstitialDialog : public ShopItemInterstitialDialog {
public:
    Ref<Node> shopItemContainer;
    /// A sale cell.
    Template saleShopItemPrefab;

protected:
    ShopItemCell* AddCell(const IShopItemConfig& item) override;
};

namespace DialogHelper {

/// Null without item.
SmartCategoryInterstitialDialog* DisplaySmartCategoryInterstitialDialog(std::shared_ptr<IShopItemConfig> item,
                                                                        std::string bannerText, std::string context,
                                                                        bool hideCurrentDialog = false);

} // namespace DialogHelper
