/*
 * Plays the shop through its dialogs, cells and screen and checks what the player sees, pays and
 * receives. The tests of `ShopViewsTest` run on a shop made for them: configs first, then `Start`,
 * then `OpenShop` or a dialog opened directly. After a tap they let the game run with `Settle` or
 * `Wait` before looking, because the next dialog, price or scroll position appears only as the
 * game goes on. The tests of `ShippedShopViewsTest` take the shop's real configs instead, and many
 * of them measure where cards, texts and pictures stand on the tall and the wide screen.
 */
#include "content/text/LocalizationManager.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "framework/util/StringUtil.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/views/AmountCells.h"
#include "rewards/views/RewardCell.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/interstitials/LootCratePurchaseStartDialog.h"
#include "shop/smart/DynamicShopCategoryConfig.h"
#include "shop/smart/SmartWorkerCardShopCategoryConfig.h"
#include "shop/smart/SmartWorkerCardShopItemConfig.h"
#include "shop/subscriptions/views/SubscriptionShopCells.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "shop/views/ShopCategoryCell.h"
#include "shop/views/ShopItemCell.h"
#include "shop/views/ShopItemUIHelper.h"
#include "shop/views/ShopNavigationButton.h"
#include "shop/views/ShopScreen.h"
#include "shop/views/ShopScreenProxyDialog.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "support/InterfaceTest.h"
#include "ui/dialogs/DialogPanel.h"
#include "ui/links/DeepLinkHelper.h"
#include "ui/menus/MoreScreen.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/widgets/IconAndAmountBehaviour.h"
#include "ui/widgets/PrefabAndLabelBehaviour.h"

namespace {

/// Time warps with limits, one of them bought again at half price, and enough rows below them to scroll.
class ShopViewsTest : public InterfaceTest {
protected:
    // Configs have to be written before the launch. A test that needs another "Baskets" category
    // sets it again at its own start, which replaces this one.
    ShopViewsTest() {
        SetConfig("ShopConfig",
                  R"({ "includedFileNames": { "Warps": false, "Crates": false, "DynamicSale": false, "Rest": false,
                                      "Baskets": false } })");
        // A price of 0 makes the basket free, with a cooldown of ten minutes between two openings.
        SetConfig("shop_categories/Baskets", R"({
            "shopCategoryConfig": { "name": "Baskets" },
            "shopItemsConfig": { "items": [
              { "$type": "PackRewardsShopItemConfig", "name": "Basket", "category": "Baskets",
                "resourceCostName": "Premium", "resourceCostAmount": 0, "cooldownTime": 600 } ] } })");
        // The contents are found by the item's name, so the key has to match "Basket". The single
        // guaranteed roll makes the outcome certain: 7 Points, which the crate test checks to the
        // unit.
        PatchConfig("LootsConfig", R"({"packRewards": {"Basket": {"guaranteedRewardRolls": [
            {"rolls": 1, "reward": {"$type": "ResourceReward", "resourceName": "Points", "amount": 7}}]}}})");
        SetConfig("shop_categories/DynamicSale", R"({
            "shopCategoryConfig": { "name": "DynamicSale" },
            "shopItemsConfig": { "items": [
              { "$type": "TimeWarpShopItemConfig", "name": "Sale1", "category": "DynamicSale", "period": 60 } ] } })");
        // Three kinds of limit stand side by side. "Again" may be bought twice, for 10 and then 10
        // * 0.5 = 5; "Once" is gone for good after one purchase; "Daily" comes back when 86400
        // seconds have passed.
        SetConfig("shop_categories/Warps", R"({
            "shopCategoryConfig": { "name": "Warps" },
            "shopItemsConfig": {
              "commonValues": { "$type": "TimeWarpShopItemConfig", "category": "Warps", "resourceCostName": "Premium",
                                "resourceCostAmount": 10, "period": 3600 },
              "items": [
                { "$type": "TimeWarpShopItemConfig", "name": "Again", "canRebuy": true, "costTierModifiers": [0.5],
                  "purchaseCountReset": { "purchaseCountLimit": 2 } },
                { "$type": "TimeWarpShopItemConfig", "name": "Once", "purchaseCountReset": { "purchaseCountLimit": 1 } },
                { "$type": "TimeWarpShopItemConfig", "name": "Daily",
                  "purchaseCountReset": { "purchaseCountRefillLimit": 1, "refillPeriod": 86400 } } ] } })");
        SetConfig("shop_categories/Crates", R"({
            "shopCategoryConfig": { "name": "Crates" },
            "shopItemsConfig": { "items": [
              { "$type": "TimeWarpShopItemConfig", "name": "Crate1", "category": "Crates", "period": 60 },
              { "$type": "TimeWarpShopItemConfig", "name": "Crate2", "category": "Crates", "period": 60 },
              { "$type": "TimeWarpShopItemConfig", "name": "Crate3", "category": "Crates", "period": 60 },
              { "$type": "TimeWarpShopItemConfig", "name": "Crate4", "category": "Crates", "period": 60 } ] } })");
        // These rows make the list long enough for the categories that the scrolling tests aim at
        // to be brought to their place.
        SetConfig("shop_categories/Rest", R"({
            "shopCategoryConfig": { "name": "Rest" },
            "shopItemsConfig": { "items": [
              { "$type": "TimeWarpShopItemConfig", "name": "Rest1", "category": "Rest", "period": 60 },
              { "$type": "TimeWarpShopItemConfig", "name": "Rest2", "category": "Rest", "period": 60 },
              { "$type": "TimeWarpShopItemConfig", "name": "Rest3", "category": "Rest", "period": 60 },
              { "$type": "TimeWarpShopItemConfig", "name": "Rest4", "category": "Rest", "period": 60 },
              { "$type": "TimeWarpShopItemConfig", "name": "Rest5", "category": "Rest", "period": 60 },
              { "$type": "TimeWarpShopItemConfig", "name": "Rest6", "category": "Rest", "period": 60 },
              { "$type": "TimeWarpShopItemConfig", "name": "Rest7", "category": "Rest", "period": 60 } ] } })");
    }

    // Hides the base fixture's `Start` and adds the money. Several tests compare the balance with
    // plain numbers such as 990 or 670, which holds only while the launch itself leaves the player
    // without Premium.
    void Start() {
        InterfaceTest::Start();
        ResourceManager::instance().ModifyResourceAmount("Premium", 1000);
    }

    static std::shared_ptr<IShopItemConfig> Item(const std::string& name) {
        return ShopManager::instance().GetShopItemConfig(name);
    }
    // Buys as if the player had already confirmed, without a dialog. The purchase counts toward
    // the item's limit and raises its price tier, so tests use it to bring an item into a given
    // state.
    static void Buy(const std::string& name) { ShopManager::instance().OnPurchaseWithResourceConfirmed(Item(name)); }
    static std::string Text(const std::string& key) { return LocalizationManager::instance().GetText(key); }

    // Opens the confirmation directly, not from a cell. Accepting it only adds to `confirmed` and
    // buys nothing, so a test can tell an acceptance that went through from one that the dialog
    // refused. `isRepurchase` chooses between the first question and the offer to buy again.
    PurchaseStartConfirmDialog* Confirm(const std::string& name, bool isRepurchase) {
        auto* dialog = DialogHelper::DisplayPurchaseStartedConfirmDialog(
            Item(name), "Test", [this] { ++confirmed; }, isRepurchase, false);
        Settle();
        return dialog;
    }

    // The cast names the expected screen, and the reference is to whatever instance is active now.
    // Tests that leave the shop call this again instead of keeping the old reference.
    ShopScreen& OpenShop() {
        views().LoadScreen<ShopScreen>();
        Settle();
        return *Ref(dynamic_cast<ShopScreen*>(views().activeScreen()));
    }

    // How many times the dialogs from `Confirm` let an acceptance through.
    int confirmed = 0;
};

// At the first tier the price asked equals the shop's own, so there is nothing to show struck
// through. A first confirmation can be closed by its close button and has no separate cancel
// button.
TEST_F(ShopViewsTest, AFirstConfirmationBuysOnceAndReturnsToTheFirstPrice) {
    Start();
    PurchaseStartConfirmDialog* dialog = Confirm("Once", false);
    ASSERT_NE(dialog, nullptr);
    const auto& options = *dialog->options();
    EXPECT_EQ(options.titleText, Text("ConfirmTitle_PurchaseStartConfirmDialog"));
    EXPECT_TRUE(options.acceptButtonVisible);
    EXPECT_FALSE(dialog->basePriceText->node().activeInHierarchy()) << "the shop's price is struck only below it";
    EXPECT_TRUE(options.closeButtonVisible);
    EXPECT_FALSE(options.cancelButtonVisible);
    dialog->OnAcceptButtonClick();
    Settle();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ShopViewsTest, BuyingAgainClimbsTheTiersUntilTheLimitEndsIt) {
    Start();
    auto& again = dynamic_cast<PurchasableShopItemConfig&>(*Item("Again"));
    Buy("Again");
    // One purchase moves the item from tier 0 to tier 1, whose modifier of 0.5 turns the price of
    // 10 into the 5 expected on the button below.
    ASSERT_EQ(again.GetCostTier(), 1);

    PurchaseStartConfirmDialog* offer = Confirm("Again", true);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->options()->titleText, Text("ConfirmTitle_PurchaseAgain"));
    EXPECT_TRUE(offer->options()->acceptButtonVisible);
    // The lower price of the tier is on the button, and the shop's own stands struck above it.
    EXPECT_EQ(offer->options()->acceptButtonText, "5");
    ASSERT_TRUE(offer->basePriceText);
    EXPECT_TRUE(offer->basePriceText->node().activeInHierarchy());
    EXPECT_EQ(offer->basePriceText->text, LocalizationManager::instance().GetResourceIcon("Premium") + " <s>10</s>")
        << "the icon first, as on every price";
    // Closing resets the tier but not the number of purchases, which stays at 1. That is why one
    // more purchase is enough to reach the limit of 2.
    offer->OnCloseButtonClick();
    Settle();
    EXPECT_EQ(again.GetCostTier(), 0) << "closing returns to the first price";

    // The second purchase reaches the limit of 2: the first purchase would not be offered, so neither is another.
    Buy("Again");
    PurchaseStartConfirmDialog* done = Confirm("Again", true);
    // With the limit reached the dialog still opens, but as a closing word: another title and no
    // accept button.
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->options()->titleText, Text("ConfirmTitle_RePurchaseCompleted"));
    EXPECT_FALSE(done->options()->acceptButtonVisible);
}

TEST_F(ShopViewsTest, AnOfferToBuyAgainThatRanOutWhileOpenBuysNothing) {
    Start();
    Buy("Again");
    PurchaseStartConfirmDialog* offer = Confirm("Again", true);
    ASSERT_TRUE(offer->options()->acceptButtonVisible);
    // The offer was drawn when one purchase was left. This one uses it up, so the dialog has to
    // look at the limit again on acceptance and not trust what it showed.
    Buy("Again"); // elsewhere, while the offer is open
    offer->OnAcceptButtonClick();
    Settle();
    // The callback was not run and the tier is back at 0, as after closing the offer. An alert
    // then takes the place of the offer.
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(dynamic_cast<PurchasableShopItemConfig&>(*Item("Again")).GetCostTier(), 0);
    const auto* told = dynamic_cast<ConfirmDialog*>(views().activeDialog());
    ASSERT_NE(told, nullptr) << "the player hears why nothing was bought";
    EXPECT_EQ(told->options()->titleText, Text("AlertTitle_PurchaseLimitReached"));
    EXPECT_EQ(told->options()->messageText, Text("AlertMessage_PurchaseLimitReached"));
}

TEST_F(ShopViewsTest, ACellBuysThroughItsConfirmationAndOffersARebuyableItemAgainUntilTheLimit) {
    Start();
    ShopScreen& shop = OpenShop();
    // Cells are found by name in two steps: the category in the screen's layout, then the item in
    // that category's own layout.
    ShopItemCell& cell = *Ref(shop.shopCategoryCellLayout->GetCell("Warps")->shopItemCellLayout->GetCell("Again"));
    int taps = 0;
    Tracked listener;
    // Counts taps on the cell, apart from purchases: the event is raised whether or not the player
    // goes on to confirm.
    listener.Listen(cell.onPurchaseEvent, [&taps](ShopItemCell&) { ++taps; });
    ResourceManager& resources = ResourceManager::instance();
    // Both helpers look afresh at each call, since every step of the test changes the balance or
    // puts another dialog on top.
    const auto premium = [&resources] { return resources.GetResourceAmount("Premium"); };
    const auto confirmation = [] { return dynamic_cast<PurchaseStartConfirmDialog*>(views().activeDialog()); };

    // Closing the first confirmation buys nothing, but the tap was made.
    cell.OnPurchase();
    Settle();
    ASSERT_NE(confirmation(), nullptr);
    confirmation()->OnCloseButtonClick();
    Settle();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(premium(), 1000);

    cell.OnPurchase();
    Settle();
    confirmation()->OnAcceptButtonClick();
    Settle();
    // The first tier costs 10, so 1000 becomes 990; the next costs 5, so 990 becomes 985 further
    // down.
    EXPECT_EQ(premium(), 990);
    PurchaseStartConfirmDialog* again = confirmation();
    ASSERT_NE(again, nullptr) << "a rebuyable item is offered again at once";
    EXPECT_EQ(again->options()->titleText, Text("ConfirmTitle_PurchaseAgain"));
    again->OnAcceptButtonClick();
    Settle();
    EXPECT_EQ(premium(), 985) << "at the next tier's half price, with no further confirmation";

    // The limit of two is reached: the offer only closes, and takes the price back to its first tier.
    PurchaseStartConfirmDialog* done = confirmation();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->options()->titleText, Text("ConfirmTitle_RePurchaseCompleted"));
    EXPECT_FALSE(done->options()->acceptButtonVisible);
    done->OnCloseButtonClick();
    Settle();
    EXPECT_EQ(dynamic_cast<PurchasableShopItemConfig&>(*Item("Again")).GetCostTier(), 0);
    // The closed confirmation and the bought one were taps on the cell. The second purchase was
    // made inside the offer and adds none.
    EXPECT_EQ(taps, 2);
}

TEST_F(ShopViewsTest, ACrateOutsideTheChestsCategoryGrantsAndOpensInTheRewardsDialog) {
    Start();
    ShopScreen& shop = OpenShop();
    ShopItemCell& basket = *Ref(shop.shopCategoryCellLayout->GetCell("Baskets")->shopItemCellLayout->GetCell("Basket"));
    // The player may own Points from the launch, so the test compares with the balance before the
    // purchase.
    const double points = ResourceManager::instance().GetResourceAmount("Points");
    basket.OnPurchase();
    Settle();
    // Even a free crate asks first, with a dialog of its own kind that shows the contents.
    auto* confirmation = dynamic_cast<LootCratePurchaseStartDialog*>(views().activeDialog());
    ASSERT_NE(confirmation, nullptr);
    confirmation->OnAcceptButtonClick();
    Settle();
    EXPECT_EQ(ResourceManager::instance().GetResourceAmount("Points"), points + 7);
    const auto* opened = dynamic_cast<RewardsConfirmDialog*>(views().activeDialog());
    ASSERT_NE(opened, nullptr) << "what the crate gave is shown, not only flown to counters it may not have";
    // The rewards are a part of this dialog's own options type, so the general options have to be
    // cast down. The cast is to a reference and throws if the type is another.
    const auto& shown = dynamic_cast<const RewardsConfirmDialog::Options&>(*opened->options()).rewards;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->LocalizeAmount(1), "+7");
}

// A crate bought again climbs its price: the card says at every moment what the next tap charges, after a purchase,
// after the offer to buy again is declined, and when the player leaves the shop and comes back.
TEST_F(ShopViewsTest, ACardsPriceIsWhatTheNextTapChargesAsThePriceClimbsAndFalls) {
    // Replaces the free basket by one without a cooldown, so it can be bought several times in a
    // row. Each modifier applies to the base price, not to the previous tier: 150, then 150 * 1.2
    // = 180, then 150 * 1.5 = 225, where multiplying on from 180 would give 270.
    SetConfig("shop_categories/Baskets", R"({
        "shopCategoryConfig": { "name": "Baskets" },
        "shopItemsConfig": { "items": [
          { "$type": "PackRewardsShopItemConfig", "name": "Basket", "category": "Baskets", "resourceCostName": "Premium",
            "resourceCostAmount": 150, "canRebuy": true, "costTierModifiers": [1.2, 1.5] } ] } })");
    Start();
    ResourceManager& resources = ResourceManager::instance();
    // Looks the card up through the active screen at each use, because the test leaves the shop
    // and opens it again in between.
    const auto card = []() -> ShopItemCell& {
        auto* shop = dynamic_cast<ShopScreen*>(views().activeScreen());
        return *Ref(Ref(shop)->shopCategoryCellLayout->GetCell("Baskets")->shopItemCellLayout->GetCell("Basket"));
    };
    const auto cardPrice = [&card] { return Ref(card().resourceCostCell())->iconAndAmount->label->text; };
    const auto top = [] { return dynamic_cast<ConfirmDialog*>(views().activeDialog()); };
    // Taps the card, buys at the dialog's price and opens the chest; answers what was charged, which the dialog asked.
    const auto buy = [&] {
        // The charge is measured as the difference in the balance and then compared with the text
        // on the button, so the dialog's promise is checked against what was really taken.
        const double before = resources.GetResourceAmount("Premium");
        card().OnPurchase();
        Settle();
        ConfirmDialog* crate = Ref(top());
        const std::string asked = crate->options()->acceptButtonText;
        crate->OnAcceptButtonClick();
        Settle();
        // The offer to buy again comes up only after the rewards dialog has been closed. The
        // longer wait gives it time to appear before the caller looks for it.
        Ref(dynamic_cast<RewardsConfirmDialog*>(views().activeDialog()))->OnCloseButtonClick();
        game().Wait(1.5);
        const std::string charged = StringUtil::FormatDouble(before - resources.GetResourceAmount("Premium"));
        EXPECT_EQ(asked, charged);
        return charged;
    };

    OpenShop();
    EXPECT_EQ(cardPrice(), "150");
    EXPECT_EQ(buy(), "150");
    ASSERT_NE(dynamic_cast<PurchaseStartConfirmDialog*>(top()), nullptr) << "offered again";
    EXPECT_EQ(top()->options()->acceptButtonText, "180");
    EXPECT_EQ(cardPrice(), "180") << "the card follows the price the purchase raised";

    // This purchase is made from the offer, not from the card: 1000 - 150 - 180 = 670 remain, and
    // the third tier's 225 shows on the card while the rewards are still open.
    top()->OnAcceptButtonClick();
    game().Wait(1.5);
    EXPECT_EQ(resources.GetResourceAmount("Premium"), 1000 - 150 - 180);
    EXPECT_EQ(cardPrice(), "225");
    Ref(dynamic_cast<RewardsConfirmDialog*>(views().activeDialog()))->OnCloseButtonClick();
    game().Wait(1.5);
    // The dialog on top is now the offer at 225. Closing it drops the price by two tiers at once,
    // not by one.
    Ref(top())->OnCloseButtonClick();
    game().Wait(1.5);
    EXPECT_EQ(cardPrice(), "150") << "declining the offer takes the card back to the first price";
    EXPECT_EQ(buy(), "150");

    // Left with the price raised, the shop shows it raised when the player comes back. Every way of closing the offer
    // takes the price back, so here it is dropped without closing.
    views().CloseDialog(top());
    // Here the tier is still 1, as `buy` has just raised it. A card that showed the base price on
    // return would say 150 while the tap charges 180.
    views().UnloadActiveScreen();
    Settle();
    OpenShop();
    EXPECT_EQ(cardPrice(), "180");
    EXPECT_EQ(buy(), "180");
    // The last `buy` left another offer open.
    views().CloseAllDialogs();
}

// The offer to buy again, closed without buying by its button, by the back key or by a tap beside it, takes the price
// back to the first, on the card too.
TEST_F(ShopViewsTest, EveryWayOfClosingTheOfferToBuyAgainTakesThePriceBack) {
    // One modifier is enough here, as each round climbs a single tier, from 150 to 180, and falls
    // back.
    SetConfig("shop_categories/Baskets", R"({
        "shopCategoryConfig": { "name": "Baskets" },
        "shopItemsConfig": { "items": [
          { "$type": "PackRewardsShopItemConfig", "name": "Basket", "category": "Baskets", "resourceCostName": "Premium",
            "resourceCostAmount": 150, "canRebuy": true, "costTierModifiers": [1.2] } ] } })");
    Start();
    ShopScreen& shop = OpenShop();
    ShopItemCell& card = *Ref(shop.shopCategoryCellLayout->GetCell("Baskets")->shopItemCellLayout->GetCell("Basket"));
    const auto cardPrice = [&card] { return Ref(card.resourceCostCell())->iconAndAmount->label->text; };
    const auto top = [] { return dynamic_cast<ConfirmDialog*>(views().activeDialog()); };
    // The functions look for the dialog when they are called, not when the table is built, at
    // which time no dialog is open yet.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"its button", [&] { Ref(top())->OnCloseButtonClick(); }},
        {"the back key", [&] { game().Run("key escape"); }},
        {"a tap beside it", [&] { Ref(game().scene().FindComponent<DialogPanel>())->OnBackgroundClick(); }},
    };
    // Each round spends 150 and has to begin at the first price again, so a way of closing that
    // failed to reset the tier would disturb the next round too. Three rounds take 450 of the 1000
    // Premium.
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        card.OnPurchase();
        Settle();
        Ref(top())->OnAcceptButtonClick();
        Settle();
        Ref(dynamic_cast<RewardsConfirmDialog*>(views().activeDialog()))->OnCloseButtonClick();
        game().Wait(1.5);
        // Checked before closing, so that a round cannot pass on some other dialog.
        ASSERT_NE(dynamic_cast<PurchaseStartConfirmDialog*>(top()), nullptr) << "offered again";
        EXPECT_EQ(cardPrice(), "180");
        close();
        game().Wait(1.5);
        // Closing the offer ends the flow: no further dialog follows it.
        EXPECT_EQ(views().activeDialog(), nullptr);
        EXPECT_EQ(dynamic_cast<PurchasableShopItemConfig&>(*Item("Basket")).GetCostTier(), 0);
        EXPECT_EQ(cardPrice(), "150");
    }
}

// Five goods are more than one row of the dialog holds: each of them stands whole inside the dialog, its name too.
TEST_F(ShopViewsTest, ACrateOfFiveGoodsShowsEachWholeInsideItsDialog) {
    // Five guaranteed rolls of one reward each, all of different resources, so that the dialog has
    // five separate cards to lay out.
    PatchConfig("LootsConfig", R"({"packRewards": {"Basket": {"guaranteedRewardRolls": [
        {"rolls": 1, "reward": {"$type": "ResourceReward", "resourceName": "Points", "amount": 7}},
        {"rolls": 1, "reward": {"$type": "ResourceReward", "resourceName": "Premium", "amount": 7}},
        {"rolls": 1, "reward": {"$type": "ResourceReward", "resourceName": "Workers", "amount": 7}},
        {"rolls": 1, "reward": {"$type": "ResourceReward", "resourceName": "CityCoin", "amount": 7}},
        {"rolls": 1, "reward": {"$type": "ResourceReward", "resourceName": "LeaderboardToken", "amount": 7}}]}}})");
    for (const Platform platform : {Platform::Android, Platform::Web}) {
        // The platform decides between the tall and the wide screen and has to be set before the
        // launch that is to use it.
        options.game.platform = platform;
        Start();
        ShopScreen& shop = OpenShop();
        shop.shopCategoryCellLayout->GetCell("Baskets")->shopItemCellLayout->GetCell("Basket")->OnPurchase();
        Settle();
        auto* crate = dynamic_cast<LootCratePurchaseStartDialog*>(views().activeDialog());
        ASSERT_NE(crate, nullptr);
        // Compares the horizontal extents alone, the direction in which a row of cards grows.
        // Edges that coincide count as inside.
        const auto within = [](const Node& node, const Node& outer) {
            const Rect inner = node.worldBounds(), bounds = outer.worldBounds();
            return bounds.x <= inner.x && inner.x + inner.width <= bounds.x + bounds.width;
        };
        // Two steps: the row has to lie within the dialog, and each name within the row. Together
        // they keep the names inside the dialog.
        const Node& row = *crate->resourcesRewardCellLayout->layoutGroup;
        EXPECT_TRUE(within(row, crate->root()));
        const std::vector<RewardCell*> cells = crate->resourcesRewardCellLayout->GetCells();
        ASSERT_EQ(cells.size(), 5u);
        for (RewardCell* cell : cells)
            EXPECT_TRUE(within(cell->nameText->node(), row)) << cell->nameText->text << " runs out of its row";
        EXPECT_THAT(Sight::ClippedLabels(&crate->root()), testing::IsEmpty());
        // Leaves neither a dialog nor a screen open before the loop launches the game for the next
        // platform.
        views().CloseAllDialogs();
        views().UnloadActiveScreen();
        Settle();
    }
}

TEST_F(ShopViewsTest, TheProxyDialogClosesWhenTheShopMayNotBeLinkedTo) {
    // With the tutorials running the shop may not be linked to yet. The assertion after the launch
    // makes sure of it, for otherwise the test would say nothing about the refusal.
    options.skipTutorials = false;
    Start();
    ASSERT_FALSE(DeepLinkHelper::CanLinkToShop());
    DialogHelper::DisplayShopScreenWithDialogProxy("Warps");
    Settle();
    // The dialog closes by itself and does not open the shop on its way out.
    EXPECT_EQ(dynamic_cast<ShopScreenProxyDialog*>(views().activeDialog()), nullptr);
    EXPECT_EQ(views().activeScreen(), nullptr);
}

TEST_F(ShopViewsTest, TheProxyDialogOpensTheShopAndClosesWhenThePlayerLeavesIt) {
    Start();
    const auto* proxy = DialogHelper::DisplayShopScreenWithDialogProxy("Warps");
    ASSERT_NE(proxy, nullptr);
    Settle();
    ASSERT_NE(dynamic_cast<ShopScreen*>(views().activeScreen()), nullptr);
    // The proxy stays the active dialog for as long as the shop is open, and leaving the shop is
    // what ends it. Afterwards the test looks for the type of dialog and no longer uses the
    // pointer.
    EXPECT_EQ(views().activeDialog(), proxy);
    views().UnloadActiveScreen();
    Settle();
    EXPECT_EQ(dynamic_cast<ShopScreenProxyDialog*>(views().activeDialog()), nullptr);
}

TEST_F(ShopViewsTest, TheDialogBeneathComesBackOnlyWhereTheShopWasOpened) {
    Start();
    // The alert stays open under the proxy for the whole test and is expected back at its end, as
    // the same instance.
    const Ref<ConfirmDialog> beneath = DialogHelper::DisplayAlertDialog("Title", "Message", nullptr);
    const auto* proxy = DialogHelper::DisplayShopScreenWithDialogProxy("Warps");
    Settle();
    ASSERT_NE(dynamic_cast<ShopScreen*>(views().activeScreen()), nullptr);

    // From the shop straight to another screen: the flow waits, hidden, instead of coming up over that screen.
    views().LoadScreen<MoreScreen>();
    Settle();
    ASSERT_NE(dynamic_cast<MoreScreen*>(views().activeScreen()), nullptr);
    // Loading another screen over the shop does not count as leaving to the board: the proxy
    // remains on top and keeps the alert hidden.
    EXPECT_EQ(views().activeDialog(), proxy);
    EXPECT_FALSE(beneath->node().activeInHierarchy());

    // Back on the board it was opened over, the dialog is there again.
    views().UnloadActiveScreen();
    Settle();
    EXPECT_EQ(views().activeScreen(), nullptr);
    EXPECT_EQ(views().activeDialog(), beneath.get());
}

TEST_F(ShopViewsTest, MovingToACategoryScrollsItsCellIntoView) {
    Start();
    ShopScreen& shop = OpenShop();
    Node& content = *shop.scrollRectContent;
    const ShopCategoryCell* crates = shop.shopCategoryCellLayout->GetCell("Crates");
    ASSERT_NE(crates, nullptr);

    shop.MoveToShopCategory("Crates");
    Settle();
    // The rows hang below the top of the content, so their y is negative, and the content moves up
    // by that distance less a margin of 30. A category at -500 would put the content at -30 + 500
    // = 470.
    const float cratesY = crates->node().localPosition().y;
    EXPECT_FLOAT_EQ(content.position().y, -30 - cratesY);
    // Guards against a category so near the top that the list would not have to move.
    EXPECT_GT(content.position().y, 0);

    shop.MoveToShopCategory("Nowhere");
    Settle();
    EXPECT_FLOAT_EQ(content.position().y, -30 - cratesY) << "an unknown name leaves the list where it was";

    // The list still stands at "Crates" here, so arriving at 0 proves that it moved.
    shop.MoveToShopCategory("");
    Settle();
    EXPECT_FLOAT_EQ(content.position().y, 0);
}

TEST_F(ShopViewsTest, AKeptShopToldWhereToGoAsItComesBackGoesThereOnceShown) {
    Start();
    // The first visit builds the screen, and unloading leaves it in the cache. What the test is
    // after happens when that kept screen is loaded a second time.
    OpenShop();
    views().UnloadActiveScreen();
    Settle();
    // As a tutorial's step does: it hears of the load before the kept screen is shown again.
    Tracked listener;
    listener.Listen(ViewManager::screenLoadedEvent, [](BaseScreen& screen) {
        if (auto* shop = dynamic_cast<ShopScreen*>(&screen))
            shop->MoveToShopCategory("Crates");
    });
    ShopScreen& shop = OpenShop();
    const float cratesY = shop.shopCategoryCellLayout->GetCell("Crates")->node().localPosition().y;
    // The request came while the screen was still hidden, where a scrolling routine cannot be
    // started. It has to be remembered and carried out once the screen shows: the position proves
    // the second part, the absence of the warning the first.
    EXPECT_FLOAT_EQ(shop.scrollRectContent->position().y, -30 - cratesY);
    EXPECT_THAT(log.TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("Cannot start a routine"))));
}

TEST_F(ShopViewsTest, ADynamicSaleOfExactlyThatKindGetsTheSaleTemplateWhateverItsName) {
    Start();
    const ShopCategoryCellLayout& layout = *OpenShop().shopCategoryCellLayout;
    // The kind of config is looked at before its name. By name alone this sale would get the loot
    // template, as the plain config with the same name does below; a plain config with another
    // name gets the default one.
    DynamicShopCategoryConfig sale;
    sale.name = "CharacterCrates";
    EXPECT_EQ(layout.GetCellPrefab(sale), layout.saleShopCategoryCellPrefab);
    ShopCategoryConfig crates;
    crates.name = "CharacterCrates";
    EXPECT_EQ(layout.GetCellPrefab(crates), layout.lootShopCategoryCellPrefab);
    crates.name = "Warps";
    EXPECT_EQ(layout.GetCellPrefab(crates), layout.cellPrefab);
}

TEST_F(ShopViewsTest, ALimitedItemSaysHowOftenItWasBoughtAndCannotBeBoughtOnceItIsUsedUp) {
    Start();
    // Both are bought before the shop opens, so the cells are drawn for the first time with their
    // limits already used up.
    Buy("Once");
    Buy("Daily");
    ShopScreen& shop = OpenShop();
    ShopCategoryCell& warps = *Ref(shop.shopCategoryCellLayout->GetCell("Warps"));
    LocalizationManager& texts = LocalizationManager::instance();

    // Refills are no condition of the item, so it stays in view until the day is over.
    ShopItemCell& daily = *Ref(warps.shopItemCellLayout->GetCell("Daily"));
    EXPECT_TRUE(daily.node().activeSelf());
    // The text is built with an empty timer and compared as a beginning, so the time left, which
    // changes as the game runs, does not matter. This needs a text that ends with the timer.
    EXPECT_THAT(daily.resetPurchaseLabel->text,
                testing::StartsWith(texts.GetText("ResetRefillTimer", {{"timer", ""}})));
    EXPECT_FALSE(daily.purchaseButton->interactable);

    // Bought up, an item leaves the shop; an interstitial may still show it, forced, but says so instead of a price,
    // and a tap that still reaches it is refused and told.
    ShopItemCell& once = *Ref(warps.shopItemCellLayout->GetCell("Once"));
    EXPECT_FALSE(once.node().activeSelf());
    // The same cell is filled again with its own config; the forced status is the sole difference,
    // and it overrides the hiding but not the limit.
    ShopItemCell::DisplayOptions forced;
    forced.forceActiveStatus = true;
    once.Populate(once.shopItemConfig(), &forced);
    EXPECT_TRUE(once.node().activeSelf());
    EXPECT_EQ(once.resetPurchaseLabel->text, texts.GetText("ResetLimitCount", {{"current", "1"}, {"max", "1"}}));
    EXPECT_FALSE(once.purchaseButton->interactable);
    // The state label takes the place of the price, so the two are checked together.
    EXPECT_FALSE(once.costPanel->activeSelf());
    ASSERT_TRUE(once.stateLabel->node().activeSelf());
    EXPECT_EQ(once.stateLabel->text, texts.GetText("AlertTitle_PurchaseLimitReached"));
    const double premium = ResourceManager::instance().GetResourceAmount("Premium");
    // Called on the cell directly, past the button that no longer reacts. The cell has to check
    // the limit itself: nothing is charged, and an alert opens in place of a confirmation.
    once.OnPurchase();
    Settle();
    EXPECT_EQ(ResourceManager::instance().GetResourceAmount("Premium"), premium);
    ASSERT_NE(views().activeDialog(), nullptr);
    EXPECT_EQ(dynamic_cast<ConfirmDialog*>(views().activeDialog())->options()->messageText,
              texts.GetText("AlertMessage_PurchaseLimitReached"));
}

TEST_F(ShopViewsTest, TheShopButtonOpensTheShopAtWhatItAdvertises) {
    Start();
    auto& button = *Ref(dynamic_cast<ShopNavigationButton*>(views().GetNavigationBar()->shopButton()));
    // The button is given an item, and the shop opens at that item's category: "Sale1" leads to
    // "DynamicSale".
    button.ShowLimitedTimeBundle(Item("Sale1").get());
    EXPECT_EQ(button.displayType, ShopNavigationButton::DisplayType::LimitedBundle);
    button.Select();
    Settle();
    auto& shop = *Ref(dynamic_cast<ShopScreen*>(views().activeScreen()));
    const float saleY = shop.shopCategoryCellLayout->GetCell("DynamicSale")->node().localPosition().y;
    EXPECT_FLOAT_EQ(shop.scrollRectContent->position().y, -30 - saleY);

    // The shop is still open at this point, so the second selection has to scroll it back to the
    // top without loading it anew.
    button.ShowDefaultDisplay();
    button.Select();
    Settle();
    EXPECT_FLOAT_EQ(shop.scrollRectContent->position().y, 0);
}

TEST_F(ShopViewsTest, ALinkToACategoryOpensTheShopThereWhateverTheShopButtonAdvertises) {
    Start();
    auto& button = *Ref(dynamic_cast<ShopNavigationButton*>(views().GetNavigationBar()->shopButton()));
    // The button advertises the sale while the link asks for "Crates". Opening the shop also
    // selects the button, and that must not send the list to the sale instead.
    button.ShowLimitedTimeBundle(Item("Sale1").get());
    // Once as the screen is first built, once as it comes back from the cache.
    for (int visit = 0; visit < 2; ++visit) {
        DeepLinkHelper::LoadShopScreen("Crates");
        Settle();
        auto& shop = *Ref(dynamic_cast<ShopScreen*>(views().activeScreen()));
        // Read again on each visit, after the layout has settled.
        const float cratesY = shop.shopCategoryCellLayout->GetCell("Crates")->node().localPosition().y;
        EXPECT_FLOAT_EQ(shop.scrollRectContent->position().y, -30 - cratesY) << "visit " << visit;
        EXPECT_TRUE(button.isSelected());
        views().UnloadActiveScreen();
        Settle();
    }
}

TEST_F(ShopViewsTest, LeavingTheShopMarksWhenTheSaleWasLastSeen) {
    Start();
    UserManager& user = UserManager::instance();
    OpenShop();
    // Keeps the moment of opening apart from the moment of leaving, so that a mark set on opening
    // would fail the comparison.
    game().Wait(10);
    const int leftAt = TimeManager::instance().GetServerTime();
    views().UnloadActiveScreen();
    Settle();
    const int seen = user.GetTimer(ShopManager::LAST_SEEN_DYNAMIC_SALE_KEY);
    EXPECT_EQ(seen, leftAt);

    // Leaving another screen leaves the mark alone.
    game().Wait(10);
    views().LoadScreenByName("MoreScreen");
    Settle();
    views().UnloadActiveScreen();
    Settle();
    // The clock has moved on by at least ten more seconds, so a mark written again would show a
    // later time.
    EXPECT_EQ(user.GetTimer(ShopManager::LAST_SEEN_DYNAMIC_SALE_KEY), seen);
}

/// The shop as it ships.
class ShippedShopViewsTest : public InterfaceTest {};

TEST_F(ShippedShopViewsTest, AFreeCrateOpensInTheRewardsDialogAndThenSaysWhenItIsFreeAgain) {
    Start();
    views().LoadScreen<ShopScreen>();
    // The shipped screen gets half a second of game time to build its cells before they are looked
    // up.
    game().Wait(0.5);
    auto& shop = *Ref(dynamic_cast<ShopScreen*>(views().activeScreen()));
    ShopItemCell& wooden =
        *Ref(shop.shopCategoryCellLayout->GetCell("CharacterCrates")->shopItemCellLayout->GetCell("Wooden"));
    ASSERT_TRUE(wooden.purchaseButton->interactable);

    wooden.OnPurchase();
    game().Wait(0.5);
    auto* confirmation = dynamic_cast<ConfirmDialog*>(views().activeDialog());
    ASSERT_NE(confirmation, nullptr) << "a crate is confirmed first";
    auto& crate = dynamic_cast<LootCratePurchaseStartDialog&>(*confirmation);
    // A free chest shows the cost panel, where one bought for Premium hides it and has the price
    // on its button.
    EXPECT_TRUE(crate.costPanel->activeInHierarchy()) << "the button opens the chest, and the caption says it is free";
    // Each card of what the chest holds says what it is: bread, cards, and the common cards it holds for sure.
    std::vector<std::string> names;
    // The contents are split over two layouts, resources and workers. A hidden name is recorded as
    // an empty string, so the matcher below rejects it just as it does a missing one.
    for (RewardCellLayout* layout : {crate.resourcesRewardCellLayout.get(), crate.workersRewardCellLayout.get()})
        for (RewardCell* cell : layout->GetCells())
            names.push_back(cell->nameText->node().activeInHierarchy() ? cell->nameText->text : "");
    EXPECT_THAT(names, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Not(testing::IsEmpty()))));
    confirmation->OnAcceptButtonClick();
    game().Wait(0.5);
    const auto* opened = dynamic_cast<RewardsConfirmDialog*>(views().activeDialog());
    ASSERT_NE(opened, nullptr);
    const auto& options = dynamic_cast<const RewardsConfirmDialog::Options&>(*opened->options());
    EXPECT_TRUE(options.chestPrefab);
    // The dialog has to open the same chest that the helper picks for the card's item, not merely
    // some chest.
    EXPECT_EQ(options.chestPrefab, ShopItemUIHelper::GetChestPrefab(wooden.shopItemConfig().get()));
    EXPECT_FALSE(options.rewards.empty());
    views().CloseAllDialogs();
    game().Wait(1.5);

    // Four hours less the seconds waited, in hours and minutes.
    const std::string remaining = LocalizationManager::instance().FormatTime(4 * 3600 - 2, 2);
    EXPECT_EQ(wooden.description->text,
              LocalizationManager::instance().GetText("FreeShopItem_Cooldown", {{"time", remaining}}));
    EXPECT_FALSE(wooden.purchaseButton->interactable);
}

TEST_F(ShippedShopViewsTest, AChestBoughtForGemsOpensAsTheFreeOneDoesAndIsOfferedAgainAfterwards) {
    Start();
    ResourceManager::instance().ModifyResourceAmount("Premium", 1000);
    views().LoadScreen<ShopScreen>();
    game().Wait(0.5);
    auto& shop = *Ref(dynamic_cast<ShopScreen*>(views().activeScreen()));
    ShopItemCell& iron =
        *Ref(shop.shopCategoryCellLayout->GetCell("CharacterCrates")->shopItemCellLayout->GetCell("Iron"));
    iron.OnPurchase();
    game().Wait(0.5);
    auto* confirmation = dynamic_cast<ConfirmDialog*>(views().activeDialog());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->options()->acceptButtonText, "120");
    EXPECT_FALSE(dynamic_cast<LootCratePurchaseStartDialog&>(*confirmation).costPanel->activeInHierarchy())
        << "the price is on the button alone";
    confirmation->OnAcceptButtonClick();
    game().Wait(0.5);
    auto* opened = dynamic_cast<RewardsConfirmDialog*>(views().activeDialog());
    ASSERT_NE(opened, nullptr) << "the chest opens before anything else";
    // A paid chest opens with its own prefab, through the same rewards dialog as the free one.
    EXPECT_EQ(dynamic_cast<const RewardsConfirmDialog::Options&>(*opened->options()).chestPrefab,
              ShopItemUIHelper::GetChestPrefab(iron.shopItemConfig().get()));
    EXPECT_FALSE(dynamic_cast<PurchaseStartConfirmDialog*>(views().activeDialog()));

    // Closing the rewards is what brings the offer. Before that, the check above makes sure that
    // the offer has not come up early.
    opened->OnCloseButtonClick();
    game().Wait(1);
    auto* again = dynamic_cast<PurchaseStartConfirmDialog*>(views().activeDialog());
    ASSERT_NE(again, nullptr) << "then it is offered again";
    EXPECT_EQ(again->options()->titleText, LocalizationManager::instance().GetText("ConfirmTitle_PurchaseAgain"));
    // Nine tenths of the shop's 120, which stands struck beside it.
    EXPECT_EQ(again->options()->acceptButtonText, "108");
    // The icon of the resource stands before the struck price, so only the end of the text is
    // compared.
    EXPECT_THAT(again->basePriceText->text, testing::EndsWith(" <s>120</s>"));
    views().CloseAllDialogs();
    // Takes the warnings logged during this run out of the log without checking them.
    log.TakeWarnings();
}

TEST_F(ShippedShopViewsTest, AnAmountStandsOnceOnACellWhetherInItsCaptionOrItsStrip) {
    Start();
    views().LoadScreen<ShopScreen>();
    game().Wait(0.5);
    auto& shop = *Ref(dynamic_cast<ShopScreen*>(views().activeScreen()));
    const auto cell = [&](const char* category, const char* name) -> ShopItemCell& {
        return *Ref(shop.shopCategoryCellLayout->GetCell(category)->shopItemCellLayout->GetCell(name));
    };
    // Gems and bread say their amount in the caption, and their strip would say it again; a chest's caption says what
    // it holds, its strip how many.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Premium", "GemsPouch", false}, {"Workers", "WorkersSmall", false}, {"CharacterCrates", "Iron", true}};
    for (const auto& [category, name, stripShown] : cases) {
        ShopItemCell& item = cell(category, name);
        EXPECT_TRUE(item.info->node().activeInHierarchy()) << name;
        // The flag is what the strip's visibility should be, and with it the amount label on its
        // first cell.
        EXPECT_EQ(item.applicableRewardCellLayout->node().activeInHierarchy(), stripShown) << item.info->text;
        // The strip has cells even where it is hidden. Without one, `front` below would have
        // nothing to return.
        ASSERT_FALSE(item.applicableRewardCellLayout->GetCells().empty()) << name;
        EXPECT_EQ(item.applicableRewardCellLayout->GetCells().front()->label->node().activeInHierarchy(), stripShown);
    }
}

// The wide screen is low: every card stands whole in the list once scrolled to it, and the limited offer, which heads
// the list, shows whole under its heading as the shop opens.
TEST_F(ShippedShopViewsTest, InLandscapeEveryCardFitsInTheListAndTheFirstOfferShowsWhole) {
    // Has to be set before the launch, which lays the interface out for the wide screen.
    options.game.platform = Platform::Web;
    Start();
    views().LoadScreen<ShopScreen>();
    game().Wait(0.5);
    auto& shop = *Ref(dynamic_cast<ShopScreen*>(views().activeScreen()));
    // The content's parent is the visible window of the list, while the content itself is as long
    // as all its rows.
    const Rect list = Ref(shop.scrollRectContent->parent())->worldBounds();
    const std::vector<ShopItemCell*> cards = shop.node().GetComponentsInChildren<ShopItemCell>();
    // A lower bound on the cards keeps the loop from passing because the shop came up nearly
    // empty.
    ASSERT_GE(cards.size(), 15u);
    for (const ShopItemCell* card : cards) {
        const Rect bounds = card->node().worldBounds();
        // Only sizes are compared, since a card further down is out of view until the list is
        // scrolled. The offer at the head is compared by position, because it has to be visible
        // without scrolling.
        EXPECT_LE(bounds.height, list.height) << card->node().name();
        EXPECT_LE(bounds.width, list.width) << card->node().name();
    }
    const Rect offer =
        Ref(shop.shopCategoryCellLayout->GetCell("DynamicSale")->shopItemCellLayout->GetCell("SaleGildedChest"))
            ->node()
            .worldBounds();
    EXPECT_GE(offer.y, list.y);
    EXPECT_LE(offer.max().y, list.max().y);
}

/// The black market's card of the first common worker, laid in as the market would draw it: the first town has no
/// worker to automate, so its market stays empty.
void LayMarketCard() {
    ShopManager& shop = ShopManager::instance();
    const auto market = std::dynamic_pointer_cast<SmartWorkerCardShopCategoryConfig>(
        shop.GetShopCategoryConfig(ShopCategory::BLACK_MARKET_WORKERS));
    // A failed assertion leaves this function alone, and the calling test goes on without the
    // card.
    ASSERT_TRUE(market);
    const auto workers = WorkerManager::instance().GetWorkerConfigsByRarity(WorkerRarity::Common);
    ASSERT_FALSE(workers.empty());
    auto drawn = std::make_shared<PurchaseCounterShopItemModel>();
    drawn->name = workers.front()->name;
    // The drawn model goes into the player's save first, then the item built from it into the
    // shop. The event comes last, so that whoever listens to it finds both in place.
    UserManager::instance().TryUpdateSmartShopItemModels(ShopCategory::BLACK_MARKET_WORKERS, drawn, true);
    shop.AddShopItemConfig(market->BuildShopItem(drawn.get()));
    ShopManager::categoryResetEvent(ShopCategory::BLACK_MARKET_WORKERS);
}

// Opened at a category, the wide shop shows its heading and its first card whole, and with the warrants their fine
// print and its links, in German, whose words are the longest, too.
TEST_F(ShippedShopViewsTest, InLandscapeACategoryOpensWithItsHeadingAndFirstCardWhole) {
    for (const char* language : {"English", "German"}) {
        // Language and platform are fixed before the launch, and `Quit` at the end of the round
        // lets the next one start with its own.
        options.language = language;
        options.game.platform = Platform::Web;
        Start();
        // Laid in before the screen is loaded, so that the market's category already has a card
        // when the cells are built.
        LayMarketCard();
        views().LoadScreen<ShopScreen>();
        game().Wait(0.5);
        auto& shop = *Ref(dynamic_cast<ShopScreen*>(views().activeScreen()));
        const Rect list = Ref(shop.scrollRectContent->parent())->worldBounds();
        for (const char* category :
             {ShopCategory::BLACK_MARKET_WORKERS, ShopCategory::SUBSCRIPTION, ShopCategory::LOOT_CRATE}) {
            shop.MoveToShopCategory(category);
            Settle();
            const ShopCategoryCell& cell = *Ref(shop.shopCategoryCellLayout->GetCell(category));
            const std::vector<ShopItemCell*> cards = cell.node().GetComponentsInChildren<ShopItemCell>();
            ASSERT_FALSE(cards.empty()) << category;
            // Each rectangle carries a name, so a failure can say which part ran out of the list.
            std::vector<std::pair<std::string, Rect>> shown = {{"heading", cell.titleBackground->node().worldBounds()},
                                                               {"first card", cards.front()->node().worldBounds()}};
            // The category of subscriptions alone has the fine print with its links; for the
            // others the cast gives null and nothing is added.
            if (const auto* warrants = dynamic_cast<const SubscriptionShopCategoryCell*>(&cell))
                shown.emplace_back("fine print", warrants->legalLinksContainer->worldBounds());
            for (const auto& [what, bounds] : shown) {
                // Top and bottom edges are compared, for the low screen is short of height.
                EXPECT_GE(bounds.y, list.y) << language << ' ' << category << ' ' << what;
                EXPECT_LE(bounds.max().y, list.max().y) << language << ' ' << category << ' ' << what;
            }
        }
        Quit();
    }
}

/// Whether a rectangle reaches into the round badge drawn on a node, however the node is turned.
bool ReachesBadge(const Rect& rect, const Node& badge) {
    // Turning a node widens its world bounds but leaves their center in place. The center is
    // therefore taken from the bounds and the radius from the node's own rectangle: a badge of 100
    // by 100 turned by 45 degrees has bounds about 141 wide, yet its radius stays 50.
    const Vec2 center = badge.worldBounds().center();
    const float radius = std::min(badge.rect().width, badge.rect().height) / 2;
    // Clamping the center to the rectangle gives the rectangle's nearest point. For one from (0,
    // 0) to (100, 40) and a badge at (130, 20) that is (100, 20), 30 away: a radius of 40 reaches
    // it, while one of 30 only touches and does not count. A center inside the rectangle gives a
    // distance of 0.
    const Vec2 nearest{std::clamp(center.x, rect.x, rect.max().x), std::clamp(center.y, rect.y, rect.max().y)};
    return std::hypot(nearest.x - center.x, nearest.y - center.y) < radius;
}

/// Where a card draws its goods: its picture, or its icon where it has none; empty when it shows neither.
Rect GoodsOf(const ShopItemCell& card) {
    // A picture that exists but is hidden counts as none, and the icon is tried next.
    if (const Node* picture = card.shopItemPrefab ? card.shopItemPrefab->shopItemPrefab() : nullptr;
        picture && picture->activeInHierarchy())
        return picture->worldBounds();
    if (card.icon && card.icon->node().activeInHierarchy())
        return card.icon->node().worldBounds();
    return {};
}

// The goods are a card's subject: a tenth of the card or more, clear of its title, its texts, its price and its
// badge, whose own texts stay clear of the others; on the tall screen and the wide one, in every language, with every
// text fitting.
TEST_F(ShippedShopViewsTest, EachCardShowsItsGoodsLargeAndClearOfItsTextsAndPrice) {
    // Two platforms and three languages make six launches, each ended by `Quit`.
    for (const Platform platform : {Platform::Android, Platform::Web})
        for (const char* language : {"English", "German", "ChineseSimplified"}) {
            options.language = language;
            options.game.platform = platform;
            Start();
            views().LoadScreen<ShopScreen>();
            game().Wait(0.5);
            // Counts the cards actually measured, as those without goods and the subscriptions are
            // skipped. The minimum of ten after the loop keeps a launch from passing with hardly a
            // card checked.
            int pictured = 0;
            for (const ShopItemCell* card : views().activeScreen()->node().GetComponentsInChildren<ShopItemCell>()) {
                const Rect goods = GoodsOf(*card);
                if (goods.empty() || dynamic_cast<const SubscriptionShopItemCell*>(card))
                    continue;
                ++pictured;
                const std::string where =
                    fmt::format("{} {} {}", language, platform == Platform::Web ? "wide" : "tall", card->node().name());
                const Rect bounds = card->node().worldBounds();
                // Multiplying by ten avoids a division. A card of 200 by 300 has an area of 60000,
                // so its goods need at least 6000, for example 60 by 100.
                EXPECT_GE(goods.width * goods.height * 10, bounds.width * bounds.height) << where;
                EXPECT_FALSE(goods.Overlaps(card->purchaseButton->node().worldBounds())) << where;
                // A hidden badge is treated as no badge, so texts may stand where it would be.
                const Node* badge = card->saleInfoBackground && card->saleInfoBackground->activeInHierarchy()
                                        ? card->saleInfoBackground.get()
                                        : nullptr;
                for (Label* label : card->node().GetComponentsInChildren<Label>()) {
                    if (label->plainText().empty())
                        continue;
                    const std::string text = where + ": " + Sight::LineOf(*label);
                    // Every text with visible content has to fit, the badge's own included. Those
                    // on the badge are then left out of the overlap checks, since they stand on it
                    // by design.
                    EXPECT_FALSE(label->Overflows()) << text;
                    if (badge && label->node().IsWithin(*badge))
                        continue;
                    // Measures the text as drawn, not the label's whole box, which may be larger
                    // and reach over the goods without any letter doing so.
                    const Rect drawn = label->node().worldTransform().Bounds(label->TextRect());
                    EXPECT_FALSE(drawn.Overlaps(goods)) << text;
                    EXPECT_FALSE(badge && ReachesBadge(drawn, *badge)) << text;
                }
            }
            EXPECT_GE(pictured, 10) << language;
            Quit();
        }
}

} // namespace
