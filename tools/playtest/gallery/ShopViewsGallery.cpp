// The shop screen and its purchase dialogs.
#include "playtest/gallery/Gallery.h"
#include "progression/prestige/PrestigeManager.h"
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

/// The shop's first time warp, or one made up for the picture.
std::shared_ptr<IShopItemConfig> TimeWarp() {
    if (auto warp = First<TimeWarpShopItemConfig>(ShopCategory::TIME_WARP))
        return warp;
    auto warp = std::make_shared<TimeWarpShopItemConfig>();
    warp->name = "TimeWarp1h";
    warp->category = ShopCategory::TIME_WARP;
    warp->period = 3600;
    warp->resourceCostName = "Premium";
    warp->resourceCostAmount = 40;
    warp->canRebuy = true;
    warp->costTierModifiers = {0.8f};
    return warp;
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

/// Time warps are sold once the town runs by itself; before, the shop locks them.
void HandBack(Playtest& game) {
    RunTownByItself(game, false);
}

void OpenAtTheTimeWarps(Playtest& game) {
    DialogHelper::DisplayShopScreenWithDialogProxy(ShopCategory::TIME_WARP);
    game.Wait(1.5);
}

// In the town that the time warp's own dialogs are sold in, which sells them here at the same price.
const GalleryEntry PROXY(
    "ShopScreenProxyDialog",
    [](Playtest& game) {
        RunTownByItself(game, true);
        OpenAtTheTimeWarps(game);
    },
    HandBack);

// A town that does not run by itself yet, where the shop keeps its time warps locked.
const GalleryEntry PROXY_LOCKED("ShopScreenProxyDialog_Locked", OpenAtTheTimeWarps);

const GalleryEntry CONFIRM(
    "PurchaseStartConfirmDialog",
    [](Playtest& game) {
        RunTownByItself(game, true);
        Confirm(TimeWarp(), false);
    },
    HandBack);

/// An offer to buy again follows a purchase, which raised the price's tier.
const GalleryEntry AGAIN(
    "PurchaseStartConfirmDialog_Again",
    [](Playtest& game) {
        RunTownByItself(game, true);
        const auto warp = TimeWarp();
        if (auto* purchasable = dynamic_cast<PurchasableShopItemConfig*>(warp.get()))
            purchasable->ModifyCostTier(1);
        Confirm(warp, true);
    },
    [](Playtest& game) {
        ShopManager::instance().CancelRebuy(TimeWarp());
        HandBack(game);
    });

const GalleryEntry BUNDLE(
    "RewardBundlePurchaseConfirmDialog",
    [](Playtest&) {
        // A worker one level short of the cap, with few of the cards for it.
        const PrestigeManager& prestige = PrestigeManager::instance();
        int& levelCap = prestige.GetPrestigeLevelConfigs().at(prestige.GetTotalPrestigeLevel() - 1)->maxWorkerLevel;
        levelCap = std::max(levelCap, 2);
        WorkerManager& workers = WorkerManager::instance();
        workers.SetWorkerLevel("Bram", 1);
        workers.SetWorkerCards("Bram", 1);
        Confirm(SmartShopSystemHelper::BuildWorkerUpgradeBundleShopItemConfig(workers.GetWorkerConfig("Bram")), false);
    },
    [](Playtest&) { WorkerManager::instance().RemoveWorkers(WorkerManager::instance().workerConfigs()); });

const GalleryEntry COMPLETED("PurchaseCompletedConfirmDialog", [](Playtest&) {
    auto options = std::make_shared<PurchaseCompletedConfirmDialog::Options>();
    options->shopItemConfig = TimeWarp();
    options->rewards = {std::make_shared<ResourceReward>("Workers", 120),
                        std::make_shared<ResourceReward>("Premium", 25)};
    DialogHelper::Display<PurchaseCompletedConfirmDialog>(false, std::shared_ptr<ConfirmDialog::Options>(options));
});

const GalleryEntry PREVIEW("PackRewardsPreviewDialog", [](Playtest&) {
    DialogHelper::DisplayPackRewardsPreviewDialog(LootManager::instance().GetPackRewardsWithName("Iron"));
});

} // namespace
