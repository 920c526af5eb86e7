#pragma once

#include "shop/views/ShopItemCell.h"

#include "shop/views/ShopViewKinds.h"

/// The cell of a dynamic sale's bundle, with its banner and its offer's multiplier.
class SaleShopItemCell : public ShopItemCell {
public:
    struct DisplayOptions : ShopItemCell::DisplayOptions {
        /// Empty keeps the template's.
        std::string bannerText;
    };

    void Populate(std::shared_ptr<IShopItemConfig> item) override;
    void Populate(std::shared_ptr<IShopItemConfig> item, const ShopItemCell::DisplayOptions* options) override;
    void PopulateSaleShopItemFileds(const IShopItemConfig* item);

    Ref<Label> bannerText;
    Ref<Label> titleText;
    Ref<Label> bonusMultiplierText;
    /// The item's sale in the running bundle; null outside a dynamic sale.
    std::shared_ptr<const ShopViewKinds::SaleInfo> smartShopSaleConfig;
};
