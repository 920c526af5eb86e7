// The shop screen and its purchase dialogs.
#include "playtest/gallery/Gallery.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/loot/LootManager.h"
#include "rewards/packs/PackRewards.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/smart/WorkerUpgradeBundleShopItemConfig.h"
#include "shop/views/PackRewardsPreviewDialog.h"
#include "shop/views/PurchaseCompletedConfirmDialog.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "shop/views/ShopScreen.h"
#include "shop/views/ShopScreenProxyDialog.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"

namespace {

/// The first item of the category that is of kind K.
template <class K>
std::shared_ptr<IShopItemConfig> First(const char* categoryName) {
    if (const auto* items = ShopManager::instance().GetShopItemConfigsInCategory(categoryName))
        for (const auto& item : *items)
            if (std::dynamic_pointer_cast<K>(item))
                return item;
    return nullptr;
}

void Confirm(const std::shared_ptr<IShopItemConfig>& item, bool isRepurchase) {
    DialogHelper::DisplayPurchaseStartedConfirmDialog(item, "Gallery", [] {}, isRepurchase, false);
}

const GalleryEntry SHOP("ShopScreen", [](Playtest& game) {
    ResourceManager::instance().ModifyResourceAmount("Premium", 1500);
    ViewManager::instance().LoadScreen<ShopScreen>();
    game.Wait(1.5);
});

const GalleryEntry SHOP_CRATES("ShopScreen_Crates", [](Playtest& game) {
    ViewManager::instance().LoadScreen<ShopScreen>(
        [](BaseScreen& screen) { static_cast<ShopScreen&>(screen).MoveToShopCategory(ShopCategory::LOOT_CRATE); });
    game.Wait(1.5);
});

const GalleryEntry PROXY("ShopScreenProxyDialog", [](Playtest& game) {
    DialogHelper::DisplayShopScreenWithDialogProxy(ShopCategory::TIME_WARP);
    game.Wait(1.5);
});

const GalleryEntry CONFIRM("PurchaseStartConfirmDialog",
                           [](Playtest&) { Confirm(First<TimeWarpShopItemConfig>(ShopCategory::TIME_WARP), false); });

const GalleryEntry AGAIN("PurchaseStartConfirmDialog_Again",
                         [](Playtest&) { Confirm(First<TimeWarpShopItemConfig>(ShopCategory::TIME_WARP), true); });

const GalleryEntry BUNDLE("RewardBundlePurchaseConfirmDialog", [](Playtest&) {
    const auto worker = WorkerManager::instance().GetWorkerConfig("Bram");
    Confirm(SmartShopSystemHelper::BuildWorkerUpgradeBundleShopItemConfig(worker), false);
});

const GalleryEntry COMPLETED("PurchaseCompletedConfirmDialog", [](Playtest&) {
    auto options = std::make_shared<PurchaseCompletedConfirmDialog::Options>();
    options->shopItemConfig = First<RewardShopItemConfig>(ShopCategory::WORKERS);
    options->rewards = {std::make_shared<ResourceReward>("Workers", 120),
                        std::make_shared<ResourceReward>("Premium", 25)};
    DialogHelper::Display<PurchaseCompletedConfirmDialog>(false, std::shared_ptr<ConfirmDialog::Options>(options));
});

const GalleryEntry PREVIEW("PackRewardsPreviewDialog", [](Playtest&) {
    const auto crate = std::dynamic_pointer_cast<PackRewardsShopItemConfig>(
        First<PackRewardsShopItemConfig>(ShopCategory::LOOT_CRATE));
    DialogHelper::DisplayPackRewardsPreviewDialog(crate ? crate->GetPackRewards() : nullptr);
});

} // namespace
