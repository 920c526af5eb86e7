/*
 * Runs the game's market of worker cards from configs each test writes, then compares what the
 * shop offers, charges and remembers with worked-out values. Configs go in before the game starts.
 * From then on a test reads the market category and the save, where the drawn workers and their
 * purchase counts live. Those stored draws are why tests relaunch, restart or reset the category.
 * The last two tests leave the market aside for the bundle that sells a worker's missing cards and
 * resource for a level-up.
 */
#include "content/text/LocalizationManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/views/RewardCell.h"
#include "shop/SmartShopTest.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/smart/SmartWorkerCardShopItemConfig.h"
#include "shop/smart/WorkerUpgradeBundleShopItemConfig.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "shop/views/ShopCategoryCell.h"
#include "shop/views/ShopScreen.h"
#include "shop/views/WorkerCardShopItemCell.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

using namespace testing;

/// Three Common workers and one Rare, all of whom automation on the first level asks for.
class BlackMarketTest : public SmartShopTest {
protected:
    // Configs are written here and by the tests before the game starts. Market asks for nobody,
    // and the other three investments name all four workers between them, each at level 2. A
    // worker set to level 1 by a test is therefore still wanted.
    BlackMarketTest() {
        SetConfig("workers/Test", R"([{"name": "Bram", "rarity": "Common"}, {"name": "Hazel", "rarity": "Common"},
            {"name": "Tilly", "rarity": "Common"}, {"name": "Corin", "rarity": "Rare"}])");
        SetLevels({R"("investments": [{"name": "Market"},
            {"name": "Storehouse", "automation": {"unlockCost": 100, "workerLevels": {"Corin": 2}}},
            {"name": "Sawmill", "automation": {"unlockCost": 100, "workerLevels": {"Bram": 2, "Hazel": 2}}},
            {"name": "Windmill", "automation": {"unlockCost": 100, "workerLevels": {"Tilly": 2}}}])",
                   ""});
    }

    // Item names double as worker names, so a result can be passed on to Item() or to the worker
    // manager. A category the shop does not know comes back as null and is read here as an empty
    // offer.
    static std::vector<std::string> Offered() {
        std::vector<std::string> names;
        if (const ShopItemConfigs* items = shop().GetShopItemConfigsInCategory(MARKET))
            for (const auto& item : *items)
                names.push_back(item->GetName());
        return names;
    }

    // Gives null when the name leads to no item or to one of another kind. Items are built anew by
    // a launch, so look them up again after Relaunch() instead of keeping the pointer.
    static std::shared_ptr<SmartWorkerCardShopItemConfig> Item(const std::string& worker) {
        return std::dynamic_pointer_cast<SmartWorkerCardShopItemConfig>(shop().GetShopItemConfig(worker));
    }

    // The cost is asked for at each call, so a price that rises with purchases must be read before
    // the purchase it belongs to. The g format drops trailing zeros: 500.0 reads "Workers 500" and
    // 41.2 stays "Workers 41.2". Anything but a resource cost, a null one included, reads "free".
    static std::string Price(const std::shared_ptr<IShopItemConfig>& item) {
        const auto cost = std::dynamic_pointer_cast<ResourceCost>(item->GetCost());
        return cost ? fmt::format("{} {:g}", cost->resourceName, cost->GetAmount()) : "free";
    }
};

// With room for 4, the passes take a Common, the Rare, then two more Commons; with room for 2 they
// stop after one of each. When Rare alone is named, the market stays at one item despite its room
// for 4, since Corin is the one Rare there is. The offer lists Commons ahead of the Rare, whatever
// the order of the draw.
TEST_F(BlackMarketTest, EachRarityInTurnGivesAWorkerUntilTheMarketIsFull) {
    struct Case {
        std::string settings;
        int maxItems;
        std::vector<std::string> rarities;
    };
    // The settings name the rarities that are sold. A Rare is drawn in the second pass, and with the only Rare gone
    // the Commons fill the market.
    const std::vector<Case> cases = {
        {R"([{"rarity": "Common", "value": 3}, {"rarity": "Rare", "value": 1}])",
         4,
         {"Common", "Common", "Common", "Rare"}},
        {R"([{"rarity": "Common", "value": 3}, {"rarity": "Rare", "value": 1}])", 2, {"Common", "Rare"}},
        {R"([{"rarity": "Rare", "value": 1}])", 4, {"Rare"}},
    };
    for (const Case& c : cases) {
        // The text is a fragment of JSON members without outer braces, so both pairs of braces are
        // placeholders. The braces inside the settings arrive as an argument, which fmt does not
        // parse.
        SetMarket(fmt::format(R"("maxItems": {}, "rarityToRewardAmount": {})", c.maxItems, c.settings));
        Start();
        std::vector<std::string> rarities;
        for (const std::string& worker : Offered())
            rarities.push_back(EnumName(workers().GetWorkerRarity(worker)));
        EXPECT_EQ(rarities, c.rarities) << c.settings << " " << c.maxItems;
        // Ends this case's game, so that the next settings are written before the Start() that is
        // to read them.
        Quit();
    }
}

TEST_F(BlackMarketTest, AWorkerIsDrawnInProportionToTheCardsItLacks) {
    // The costs are listed from the first level up: 1 card for level 1, then 40 for level 2, which
    // is the entry the weights below come from.
    PatchConfig("WorkersConfig", R"({"levels": {"cardCosts": [1, 40, 80]}})");
    Start();
    // Level 1 of each: the next level takes 40 cards, of which Bram lacks 30, Hazel 10 and Tilly none.
    for (const auto& [worker, cards] : {std::pair{"Bram", 10}, {"Hazel", 30}, {"Tilly", 40}}) {
        workers().SetWorkerLevel(worker, 1);
        workers().SetWorkerCards(worker, cards);
    }
    StringMap<int> drawn;
    for (int draw = 0; draw < 400; ++draw) {
        // Drawn workers are kept in the save and handed back by later calls. Without this reset
        // the first worker drawn would keep coming back, and the 400 draws would not be
        // independent.
        UserManager::instance().ResetSmartShopCategory(MARKET);
        const auto models =
            SmartShopSystemHelper::GetWorkerConfigsForBlackMarketShopItemConfigs({WorkerRarity::Common}, 1);
        ASSERT_EQ(models.size(), 1u);
        ++drawn[models.front()->name];
    }
    EXPECT_EQ(drawn["Tilly"], 0);
    // Weights of 30 and 10 make about 300 and 100 of the 400 draws, a ratio of 3. The tolerance
    // accepts ratios between 2.2 and 3.8, or roughly 275 to 316 draws of Bram. The cast keeps the
    // division from dropping its fraction.
    EXPECT_NEAR(static_cast<double>(drawn["Bram"]) / drawn["Hazel"], 3, 0.8);

    // Once nobody lacks a card, anybody of the rarity may be drawn.
    for (const char* worker : {"Bram", "Hazel"})
        workers().SetWorkerCards(worker, 40);
    // The last draw of the loop is still stored, and the three models have to come from a fresh
    // one. With 40 cards each, all three weights are 0, so a purely proportional draw would have
    // nobody to pick.
    UserManager::instance().ResetSmartShopCategory(MARKET);
    EXPECT_EQ(SmartShopSystemHelper::GetWorkerConfigsForBlackMarketShopItemConfigs({WorkerRarity::Common}, 3).size(),
              3u);
}

TEST_F(BlackMarketTest, TheDrawnWorkersAndTheirPurchasesLastUntilTheMarketIsDrawnAgain) {
    SetMarket(R"("maxItems": 2, "rarityToResourceCost": [{"rarity": "Common", "value": 40}],
                 "rarityToMaxPurchases": [{"rarity": "Common", "value": 2}])");
    Start();
    const std::vector<std::string> first = Offered();
    ASSERT_EQ(first.size(), 2u);
    // A worker who is not yet recruited is priced in "Premium", as the surcharge test below shows
    // with Bram. Level 1 makes the configured price of 40 "Workers" apply, which the next line can
    // pay for.
    workers().SetWorkerLevel(first.front(), 1);
    Give("Workers", 1000);
    Buy(Item(first.front()));
    Relaunch();
    // The same names in the same order mean that the relaunch rebuilt the market from the save
    // instead of drawing again.
    EXPECT_EQ(Offered(), first);
    EXPECT_EQ(SmartShopSystemHelper::GetSmartShopItemPurchaseCount(*Item(first.front())), 1);
    // A stored worker whom the draw picks again uses up the pick: the market is topped up from the others.
    UserManager::instance().RemoveSmartShopItemModel(MARKET, first.back());
    // Just one worker is still stored, the one with a purchase. Asking for 3 of a rarity that has
    // three workers needs them all, so the draw is bound to meet that worker, who must be neither
    // repeated nor lost.
    const auto models = SmartShopSystemHelper::GetWorkerConfigsForBlackMarketShopItemConfigs({WorkerRarity::Common}, 3);
    EXPECT_EQ(models.size(), 3u);
    EXPECT_EQ(models.front()->name, first.front());
    // A count of 1 proves that the stored model itself was returned; one made for this draw would
    // start at 0.
    EXPECT_EQ(models.front()->purchaseCount, 1);
}

TEST_F(BlackMarketTest, TheFirstLaunchOfANewDayDrawsTheMarketOnce) {
    SetMarket(R"("maxItems": 2, "rarityToResourceCost": [{"rarity": "Common", "value": 40}],
                 "rarityToMaxPurchases": [{"rarity": "Common", "value": 2}])");
    Start();
    const std::vector<std::string> first = Offered();
    ASSERT_EQ(first.size(), 2u);
    // The purchase marks the old draw. A new draw may pick the same names again, so names cannot
    // tell the two apart, but a count carried over from yesterday would show.
    workers().SetWorkerLevel(first.front(), 1);
    Give("Workers", 1000);
    Buy(Item(first.front()));
    Quit();

    // The day rolls over while the game starts, before the shop has built its categories.
    options.now += 86400;
    // The clock moves on by 86,400 seconds, one day, while no game is running, so this launch is
    // the first to see the new day.
    Relaunch();
    // Building the market from the old draw and again from the new one would register a worker
    // twice, and the shop reports a second item of the same name with this warning.
    EXPECT_THAT(log.TakeWarnings(), Not(Contains(HasSubstr("duplicated item"))));
    const std::vector<std::string> drawn = Offered();
    ASSERT_EQ(drawn.size(), 2u);
    for (const std::string& worker : drawn)
        EXPECT_EQ(SmartShopSystemHelper::GetSmartShopItemPurchaseCount(*Item(worker)), 0) << worker;
}

// A restart of the town, as after a prestige or a new session, builds the market and the sale again from the save.
TEST_F(BlackMarketTest, ARestartKeepsTheDrawnMarketAndTheSaleEachOnce) {
    SetSale(R"("dynamicBundleItems": [{"name": "Run", "duration": 86400, "smartShopSaleConfigs": [
        {"$type": "DynamicPriceSmartShopSaleConfig", "name": "Deal", "rewardSet": "Coins", "resourceNameCost": "Premium",
         "durationTime": 3600, "cooldownTime": 600}]}])");
    SetMarket(R"("maxItems": 2, "rarityToResourceCost": [{"rarity": "Common", "value": 40}])");
    Start();
    const std::vector<std::string> drawn = Offered();
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_TRUE(OnlyItem(SALE));

    // The restart is a routine that runs while the game goes on, so the shop may be read only
    // after AwaitRestart().
    GameManager::instance().StartRoutine(GameManager::instance().SoftRestart());
    AwaitRestart();
    EXPECT_THAT(log.TakeWarnings(), Not(Contains(HasSubstr("duplicated item"))));
    EXPECT_EQ(Offered(), drawn);
    const auto sale = OnlyItem(SALE);
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->GetName(), "Deal");
    // Shared pointers compare by object, so this also catches a rebuilt sale that sits in its
    // category while the lookup by name still holds the item from before the restart.
    EXPECT_EQ(shop().GetShopItemConfig("Deal"), sale) << "the catalogue's item is the category's";
}

// The modifier is a flat amount per purchase already made: 500, then 500 + 50, then 500 + 2 × 50.
// A surcharge of a tenth that compounded would ask 605 for the third.
TEST_F(BlackMarketTest, EveryPurchaseAddsTheSameSurchargeUntilTheLastOneAllowed) {
    SetMarket(R"("maxItems": 4, "rarityToResourceCost": [{"rarity": "Rare", "value": 500}],
                 "rarityToCostModifier": [{"rarity": "Rare", "value": 50}],
                 "rarityToMaxPurchases": [{"rarity": "Rare", "value": 3}], "rarityToRewardAmount": [
                 {"rarity": "Rare", "value": 2}, {"rarity": "Common", "value": 3}], "resourceCostAmountFallback": 40)");
    Start();
    workers().SetWorkerLevel("Corin", 1);
    // Enough for all three purchases, which come to 1650, so that what stops a fourth is the limit
    // and not the balance.
    Give("Workers", 10'000);
    const auto corin = Item("Corin");
    ASSERT_TRUE(corin);
    std::vector<std::string> prices;
    for (int purchase = 0; purchase < 3; ++purchase) {
        EXPECT_TRUE(SmartShopSystemHelper::CanBeRepurchased(*corin));
        prices.push_back(Price(corin));
        Buy(corin);
    }
    EXPECT_THAT(prices, ElementsAre("Workers 500", "Workers 550", "Workers 600"));
    EXPECT_FALSE(SmartShopSystemHelper::CanBeRepurchased(*corin));
    // Three purchases of 2 cards each.
    EXPECT_EQ(workers().GetWorkerCards("Corin"), 6);

    // Sold out, the card takes nothing more; its cell says so where the price was, and only the worker's picture
    // still answers a tap.
    const double held = Amount("Workers");
    EXPECT_EQ(shop().QueryPurchase(corin)->key, "SoldOut");
    bool bought = false;
    // Goes straight to the shop, past the query and the cell's disabled button, to show that the
    // purchase itself refuses. Balance and cards are compared as well, because a refusal has to
    // come before anything is paid or given.
    shop().PurchaseShopItem(corin, [&](const auto&, const Rewards&) { bought = true; }, "test", false);
    EXPECT_FALSE(bought);
    EXPECT_EQ(Amount("Workers"), held);
    EXPECT_EQ(workers().GetWorkerCards("Corin"), 6);
    ViewManager::instance().CloseAllDialogs();
    ViewManager::instance().LoadScreen<ShopScreen>();
    game().Wait(1);
    // Cells are found by category name and then by item name. The wait above gives the screen time
    // to build them.
    auto* card = dynamic_cast<WorkerCardShopItemCell*>(game()
                                                           .scene()
                                                           .FindComponent<ShopScreen>()
                                                           ->shopCategoryCellLayout->GetCell(MARKET)
                                                           ->shopItemCellLayout->GetCell("Corin"));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->purchaseButton->interactable);
    EXPECT_FALSE(card->costPanel->activeSelf());
    EXPECT_EQ(card->stateLabel->text, LocalizationManager::instance().GetText("AlertTitle_SoldOut"));
    ASSERT_NE(card->workerCellContainer->GetComponent<Button>(), nullptr);
    EXPECT_TRUE(card->workerCellContainer->GetComponent<Button>()->interactable);
    log.TakeWarnings();

    // Not yet recruited, Bram is sold for what his 3 cards are worth; once they have recruited him, for "Workers".
    // The fallback of one purchase makes the first the last.
    const auto bram = Item("Bram");
    ASSERT_TRUE(bram);
    EXPECT_EQ(Price(bram), "Premium 6");
    Give("Premium", 10);
    Buy(bram);
    // The price is now the fallback of 40 with 1.2 on top, although rarityToCostModifier names
    // only Rare: a rarity missing from that table is not left at the bare fallback.
    EXPECT_EQ(Price(bram), "Workers 41.2");
    EXPECT_FALSE(SmartShopSystemHelper::CanBeRepurchased(*bram));
}

TEST_F(BlackMarketTest, TheUpgradeBundleSellsWhatTheNextLevelLacks) {
    Start();
    // Level 2 takes 2 cards and 10 "Workers".
    workers().SetWorkerLevel("Bram", 1);
    struct Case {
        int cards;
        double resource;
        std::vector<std::string> rewards;
        std::string need;
    };
    // Each case holds cards and "Workers" against the 2 and 10 that are needed, and the bundle
    // sells the difference. With 0 cards and 4 "Workers" that is 6 "Workers" and 2 cards, the
    // resource listed first. What is already covered gives no reward at all, not one of 0.
    const std::vector<Case> cases = {{2, 0, {"Workers 10"}, "NeedWorkers"},
                                     {1, 10, {"Bram 1"}, "NeedCards_One"},
                                     {0, 4, {"Workers 6", "Bram 2"}, "NeedCardsAndWorkers"}};
    for (const Case& c : cases) {
        workers().SetWorkerCards("Bram", c.cards);
        // Give() adds to the balance, so it gets the difference to the wanted amount: 0, then 10,
        // then 4 − 10 = −6.
        Give("Workers", c.resource - Amount("Workers"));
        const auto bundle =
            SmartShopSystemHelper::BuildWorkerUpgradeBundleShopItemConfig(workers().GetWorkerConfig("Bram"));
        ASSERT_TRUE(bundle);
        std::vector<std::string> rewards;
        for (const auto& reward : bundle->GetRewards())
            if (const auto* resource = reward->As<ResourceReward>())
                rewards.push_back(fmt::format("{} {}", resource->resourceName, resource->amount));
            else if (const auto* cards = reward->As<WorkerCardReward>())
                rewards.push_back(fmt::format("{} {}", cards->workerName, cards->count));
        EXPECT_EQ(rewards, c.rewards) << c.need;
        // The suffix follows from what is short: the resource, the cards or both, with a form of
        // its own for a single card.
        const std::string key = bundle->GetLocalizationKey("ShopItemDescription_") + "_" + c.need;
        EXPECT_EQ(bundle->LocalizeDescription(),
                  LocalizationManager::instance().GetText(key, bundle->GetLocalizationReplacementStrings()));
        EXPECT_EQ(bundle->category, "Hidden");
        // One card missing is worded as one.
        if (c.cards == 1)
            EXPECT_EQ(bundle->LocalizeDescription(), "Bram still needs 1 card. Buy it for Gems?");
    }
    workers().SetWorkerLevel("Bram", 2);
    // The last case left Bram with 0 cards and 4 "Workers", yet at level 2 no bundle is built. The
    // result is then null, which a caller has to check for.
    EXPECT_FALSE(SmartShopSystemHelper::BuildWorkerUpgradeBundleShopItemConfig(workers().GetWorkerConfig("Bram")));
    log.TakeWarnings();
}

TEST_F(BlackMarketTest, ALevelThatTheWorkerCannotPayIsOfferedAsABundle) {
    Start();
    // Bram gets a level but no cards, so the level-up tapped below cannot be paid.
    workers().SetWorkerLevel("Bram", 1);
    std::vector<std::shared_ptr<IShopItemConfig>> started;
    listener.Listen(ShopManager::purchaseStartEvent,
                    [&](const std::shared_ptr<IShopItemConfig>& item) { started.push_back(item); });
    DialogHelper::DisplayWorkerInfoDialog(workers().GetWorkerConfig("Bram"));
    game().Wait(0.5);
    game().Tap("LevelUpButton");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started.front()->Is<WorkerUpgradeBundleShopItemConfig>());
    EXPECT_EQ(started.front()->GetName(), "Bram");
    // The tap led to an offer in place of the level-up, so the level must not have moved.
    EXPECT_EQ(workers().GetWorkerLevel("Bram"), 1);

    // The offer shows the cards to come of a worker the player has, which is nothing new.
    game().Wait(0.5);
    const auto* offer = dynamic_cast<RewardBundlePurchaseConfirmDialog*>(ViewManager::instance().activeDialog());
    ASSERT_TRUE(offer);
    const auto cells = offer->rewardCellLayout->GetCells();
    // Without a cell the loop below would pass and prove nothing.
    ASSERT_FALSE(cells.empty());
    for (const RewardCell* cell : cells)
        EXPECT_FALSE(cell->newRewardIndicator->node().activeSelf()) << cell->reward()->LocalizeName();
}
