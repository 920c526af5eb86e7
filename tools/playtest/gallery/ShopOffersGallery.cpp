// The shop's offers outside the shop screen: the crate's confirmation, the interstitials and the time warps.
#include "playtest/gallery/Gallery.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/interstitials/LootCratePurchaseStartDialog.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

/// The shop's first crate, or one made up for the picture.
std::shared_ptr<PackRewardsShopItemConfig> Crate() {
    if (const auto* crates = ShopManager::instance().GetShopItemConfigsInCategory(ShopCategory::LOOT_CRATE))
        for (const auto& item : *crates)
            if (auto crate = std::dynamic_pointer_cast<PackRewardsShopItemConfig>(item))
                return crate;
    auto crate = std::make_shared<PackRewardsShopItemConfig>();
    crate->name = "Chest_Wooden";
    crate->category = ShopCategory::LOOT_CRATE;
    crate->resourceCostName = "Premium";
    crate->resourceCostAmount = 120;
    return crate;
}

const GalleryEntry CRATE("LootCratePurchaseStartDialog", [](Playtest&) {
    auto options = std::make_shared<LootCratePurchaseStartDialog::Options>();
    options->shopItemConfig = Crate();
    options->closeButtonVisible = true;
    DialogHelper::Display<LootCratePurchaseStartDialog>(false, std::shared_ptr<ConfirmDialog::Options>(options));
});

} // namespace
