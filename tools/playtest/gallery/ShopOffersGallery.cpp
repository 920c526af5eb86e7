// The shop's offers outside the shop screen: the crate's confirmation, the interstitials and the time warps; and the
// black market, whose first town draws no card.
#include "content/text/LocalizationManager.h"
#include "playtest/gallery/Gallery.h"
#include "production/idle/IdleManager.h"
#include "progression/workers/WorkerManager.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/interstitials/ShopCategoryInterstitialDialog.h"
#include "shop/interstitials/SmartCategoryInterstitialDialog.h"
#include "shop/interstitials/SubscriptionCategoryInterstitialDialog.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/smart/SmartWorkerCardShopCategoryConfig.h"
#include "shop/smart/SmartWorkerCardShopItemConfig.h"
#include "shop/timewarp/TimeWarpCompleteNarratorDialog.h"
#include "shop/timewarp/TimeWarpDialog.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "shop/views/ShopScreen.h"
#include "shop/views/WorkerCardShopItemCell.h"
#include "state/models/SmartShopItemModels.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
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

/// The first item of the category, or else the shop's first item.
std::shared_ptr<IShopItemConfig> FirstItem(const std::string& category) {
    const ShopManager& shop = ShopManager::instance();
    if (const auto* items = shop.GetShopItemConfigsInCategory(category); items && !items->empty())
        return items->front();
    return shop.GetShopItemConfigs().empty() ? nullptr : shop.GetShopItemConfigs().front();
}

const GalleryEntry SALE_NEW("SmartCategoryInterstitialDialog", [](Playtest&) {
    DialogHelper::DisplaySmartCategoryInterstitialDialog(
        FirstItem(ShopCategory::DYNAMIC_SALE),
        LocalizationManager::instance().GetText("DialogTitle_SmartCategoryInterstitialDialog_New"), "new_bundle");
});

const GalleryEntry SALE_PROMOTED("ShopCategoryInterstitialDialog", [](Playtest&) {
    DialogHelper::DisplayShopCategoryInterstitialDialog(
        FirstItem(ShopCategory::DYNAMIC_SALE),
        LocalizationManager::instance().GetPrefixedText("ShopCategoryTitle_", ShopCategory::DYNAMIC_SALE), {}, {});
});

/// The market's card of the first worker of that rarity, as the market would draw it; null without one.
std::shared_ptr<IShopItemConfig> MarketCardOf(WorkerRarity rarity) {
    const auto market = std::dynamic_pointer_cast<SmartWorkerCardShopCategoryConfig>(
        ShopManager::instance().GetShopCategoryConfig(ShopCategory::BLACK_MARKET_WORKERS));
    const auto workers = WorkerManager::instance().GetWorkerConfigsByRarity(rarity);
    if (!market || workers.empty())
        return nullptr;
    PurchaseCounterShopItemModel drawn;
    drawn.name = workers.front()->name;
    return market->BuildShopItem(&drawn);
}

/// The market's first card, or one of the first common worker's when the market has drawn none: the first town has
/// no worker to automate, so its market stays empty.
std::shared_ptr<IShopItemConfig> BlackMarketCard() {
    if (const auto* market = ShopManager::instance().GetShopItemConfigsInCategory(ShopCategory::BLACK_MARKET_WORKERS);
        market && !market->empty())
        return market->front();
    return MarketCardOf(WorkerRarity::Common);
}

/// Two of the market's cards, which the first town's shop does not offer.
constexpr const char* MARKET = R"({ "name": "MarketSheet", "style": "ScreenBackground",
  "Canvas": { "sortingLayer": "UI - Dialog" },
  "children": [
    { "name": "Common", "template": "WorkerCardShopItemCell", "position": [-180, 0] },
    { "name": "Rare", "template": "WorkerCardShopItemCell", "position": [180, 0] } ] })";

const GalleryEntry MARKET_CARDS(
    "WorkerCardShopItemCells",
    [](Playtest&) {
        const Node& market = ShowSheet("MarketSheet", MARKET);
        for (const auto& [name, rarity] : {std::pair{"Common", WorkerRarity::Common}, {"Rare", WorkerRarity::Rare}})
            if (const auto card = MarketCardOf(rarity))
                Ref(Ref(market.FindDescendant(name))->GetComponent<WorkerCardShopItemCell>())->Populate(card);
    },
    CloseSheet);

const GalleryEntry BLACK_MARKET("SmartWorkerPurchaseStartConfirmDialog", [](Playtest&) {
    DialogHelper::DisplayPurchaseStartedConfirmDialog(BlackMarketCard(), "Gallery", {}, false, false);
});

/// The worker of the black market's card bought up, as the town held it before.
struct {
    std::string name;
    int level = 0, cards = 0;
} soldOutWorker;

/// The black market with a card bought up, which says so where its price was. The first town's market draws no card,
/// so the picture lays the first common worker's on it as the market would draw it, bought up as its purchases count
/// them, and takes it off again after.
const GalleryEntry SOLD_OUT(
    "ShopScreen_SoldOut",
    [](Playtest& game) {
        ShopManager& shop = ShopManager::instance();
        const auto* market = shop.GetShopItemConfigsInCategory(ShopCategory::BLACK_MARKET_WORKERS);
        if (!market || market->empty())
            if (const auto card = MarketCardOf(WorkerRarity::Common)) {
                auto drawn = std::make_shared<PurchaseCounterShopItemModel>();
                drawn->name = card->GetName();
                UserManager::instance().TryUpdateSmartShopItemModels(ShopCategory::BLACK_MARKET_WORKERS, drawn, true);
                shop.AddShopItemConfig(card);
                ShopManager::categoryResetEvent(ShopCategory::BLACK_MARKET_WORKERS);
            }
        if (const auto card = std::dynamic_pointer_cast<SmartWorkerCardShopItemConfig>(BlackMarketCard())) {
            // The worker has the cards that the purchases brought, as a player who bought them up would.
            WorkerManager& workers = WorkerManager::instance();
            soldOutWorker = {card->name, workers.GetWorkerLevel(card->name), workers.GetWorkerCards(card->name)};
            const int missing = card->maxPurchases - SmartShopSystemHelper::GetSmartShopItemPurchaseCount(*card);
            SmartShopSystemHelper::ModifySmartShopItemPurchaseCount(*card, missing);
            for (int purchase = 0; purchase < missing; ++purchase)
                for (const auto& reward : card->GetRewards())
                    reward->Apply();
        }
        ViewManager::instance().LoadScreen<ShopScreen>([](BaseScreen& screen) {
            static_cast<ShopScreen&>(screen).MoveToShopCategory(ShopCategory::BLACK_MARKET_WORKERS);
        });
        game.Wait(1.5);
    },
    [](Playtest&) {
        ShopManager::instance().ResetSmartWorkerCategory();
        WorkerManager::instance().SetWorkerLevel(soldOutWorker.name, soldOutWorker.level);
        WorkerManager::instance().SetWorkerCards(soldOutWorker.name, soldOutWorker.cards);
    });

const GalleryEntry CRATE("LootCratePurchaseStartDialog", [](Playtest&) {
    DialogHelper::DisplayLootCratePurchaseStartDialog(Crate(), "Gallery", {}, false, false);
});

const GalleryEntry SUBSCRIPTIONS("SubscriptionCategoryInterstitialDialog", [](Playtest&) {
    DialogHelper::DisplaySubscriptionCategoryInterstitialDialog("Gallery", {}, false,
                                                                std::vector<std::string>{"SkipAds"});
});

/// The first time warp on sale, with its texts as the preview plot gives them, to a town that runs by itself, as the
/// plot asks.
const GalleryEntry TIME_WARP(
    "TimeWarpDialog",
    [](Playtest& game) {
        RunTownByItself(game, true);
        LocalizationManager& texts = LocalizationManager::instance();
        auto options = std::make_shared<TimeWarpDialog::Options>();
        options->titleText = texts.GetText("DialogTitle_TimeWarpDialog");
        options->messageText = texts.GetText("InfoMessage_TimeWarpDialog");
        const auto warp = FirstItem(ShopCategory::TIME_WARP);
        options->timeWarpShopItemName = warp ? warp->GetName() : "TimeWarp1h";
        DialogHelper::DisplayWithButtons<TimeWarpDialog>(std::shared_ptr<ConfirmDialog::Options>(options),
                                                         {.close = true}, false);
    },
    [](Playtest& game) { RunTownByItself(game, false); });

/// After the first time warp, offered again at the price that the purchase left it at, as the offer to buy again
/// that follows a purchase quotes it.
const GalleryEntry TIME_WARP_COMPLETE(
    "TimeWarpCompleteNarratorDialog",
    [](Playtest& game) {
        // What the warp yields in a town that runs by itself, as its purchase grants it.
        RunTownByItself(game, true);
        const auto warp = std::dynamic_pointer_cast<TimeWarpShopItemConfig>(FirstItem(ShopCategory::TIME_WARP));
        const int period = warp ? warp->period : 3600;
        if (warp)
            warp->ModifyCostTier(1);
        DialogHelper::Display<TimeWarpCompleteNarratorDialog>(
            false, period, IdleManager::instance().CalculateTimeWarpResourcesGained(period), warp);
    },
    [](Playtest& game) {
        ShopManager::instance().CancelRebuy(FirstItem(ShopCategory::TIME_WARP));
        RunTownByItself(game, false);
    });

} // namespace
