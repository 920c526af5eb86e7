// The shop's offers outside the shop screen: the crate's confirmation, the interstitials and the time warps.
#include "playtest/gallery/Gallery.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/interstitials/SubscriptionCategoryInterstitialDialog.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

/// The shop's first crate, or one made up for the picture.
std::shared_ptr<PackRewardsShopItemConfig> Crate() {
    if (const auto* crates = ShopManager::instance().GetShopItemConfigsInCategory(ShopCategory::LOOT_CRATE))
        for (const auto& item : *crates)
            if (auto crate = std::dynamic_pointer_cast<PackRewardsShopItemConfig>(item))
                return crate;
    auto crate = std::make_shared<PackRewardsShopItemConfig>();
    crate->name = "Gilded";
    crate->category = ShopCategory::LOOT_CRATE;
    crate->resourceCostName = "Premium";
    crate->resourceCostAmount = 120;
    return crate;
}

const GalleryEntry CRATE("LootCratePurchaseStartDialog", [](Playtest&) {
    DialogHelper::DisplayLootCratePurchaseStartDialog(Crate(), "Gallery", {}, false, false);
});

const GalleryEntry SUBSCRIPTIONS("SubscriptionCategoryInterstitialDialog", [](Playtest&) {
    DialogHelper::DisplaySubscriptionCategoryInterstitialDialog("Gallery", {}, false,
                                                                std::vector<std::string>{"SkipAds"});
});

} // namespace
