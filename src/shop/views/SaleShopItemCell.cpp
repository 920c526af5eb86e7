/*
 * Fills the card of a bundle on sale: the common item card first, then the prefixed title, the
 * offer's multiplier and, if the options carry one, a banner text. Both Populate overloads run the
 * base version before the sale fields, so that what is set here stands over what the base wrote.
 */
#include "shop/views/SaleShopItemCell.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "shop/views/ShopViewKinds.h"

DESCRIBE(SaleShopItemCell, ShopItemCell, bannerText, titleText, bonusMultiplierText);

void SaleShopItemCell::Populate(std::shared_ptr<IShopItemConfig> item) {
    ShopItemCell::Populate(item);
    PopulateSaleShopItemFileds(item.get());
}

void SaleShopItemCell::Populate(std::shared_ptr<IShopItemConfig> item, const ShopItemCell::DisplayOptions* options) {
    ShopItemCell::Populate(item, options);
    PopulateSaleShopItemFileds(item.get());
    // Plain cell options fail this cast and leave the banner as it is.
    const auto* own = dynamic_cast<const DisplayOptions*>(options);
    if (own && !own->bannerText.empty()) {
        SetText(bannerText, own->bannerText, true);
        SetActive(bannerText, true, true);
    }
}

void SaleShopItemCell::PopulateSaleShopItemFileds(const IShopItemConfig* item) {
    if (!item)
        return;
    LocalizationManager& texts = LocalizationManager::instance();
    SetText(titleText, texts.GetPrefixedText("ShopItemTitle_", item->GetName()), true);
    smartShopSaleConfig = ShopViewKinds::FindSale(*item);
    if (!smartShopSaleConfig)
        return;
    // An offer value of 3 takes the GT1 text with "3" filled in; a value of 1 or less takes the 1X
    // text.
    const int offerValue = smartShopSaleConfig->offerValue;
    SetText(bonusMultiplierText,
            texts.GetText(offerValue > 1 ? "SaleShopItem_GT1Offer" : "SaleShopItem_1XOffer",
                          {{"offerValue", std::to_string(offerValue)}}),
            true);
}
