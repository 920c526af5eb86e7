/*
 * Plays through the shop's offers as a player meets them: the sale banner on the board, the
 * dialogs that promote or announce a sale, the subscription offer and the time warp dialogs. A
 * test sets its sale and configs first, then calls Start, with a piece of the save where it needs
 * resources or counters, and moves the clock to cross from one sale window into the next. Taps and
 * purchases take effect over a few frames, so most checks follow a short wait. Dialogs stack, and
 * many checks ask which one is on top.
 */
#include "shop/SmartShopTest.h"

#include "content/text/LocalizationManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/session/SessionManager.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/interstitials/ShopCategoryInterstitialDialog.h"
#include "shop/interstitials/SmartCategoryInterstitialDialog.h"
#include "shop/interstitials/SubscriptionCategoryInterstitialDialog.h"
#include "shop/popup/GameboardPopupManager.h"
#include "shop/subscriptions/views/SubscriptionShopCells.h"
#include "shop/timewarp/TimeWarpCompleteNarratorDialog.h"
#include "shop/timewarp/TimeWarpDialog.h"
#include "shop/views/SaleShopItemCell.h"
#include "shop/views/ShopCategoryCell.h"
#include "shop/views/ShopItemUIHelper.h"
#include "shop/views/ShopScreen.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

using namespace testing;

namespace {

/// Sale A is on for 60 minutes and rests 10, then B for as long.
constexpr const char* RUN = R"("dynamicBundleItems": [{"name": "Run", "duration": 86400, "smartShopSaleConfigs": [
    {"$type": "DynamicPriceSmartShopSaleConfig", "name": "A", "rewardSet": "Coins", "resourceNameCost": "Premium",
     "durationTime": 3600, "cooldownTime": 600},
    {"$type": "DynamicPriceSmartShopSaleConfig", "name": "B", "rewardSet": "Coins", "resourceNameCost": "Premium",
     "durationTime": 3600, "cooldownTime": 600}]}])";

/// A time warp of an hour for 10 Premium, which may be bought again at twice the price.
constexpr const char* WARPS = R"({"shopCategoryConfig": {"name": "TimeWarp"}, "shopItemsConfig": {"items": [
    {"$type": "TimeWarpShopItemConfig", "name": "Warp", "category": "TimeWarp", "period": 3600,
     "resourceCostName": "Premium", "resourceCostAmount": 10, "canRebuy": true, "costTierModifiers": [2]},
    {"$type": "TimeWarpShopItemConfig", "name": "Once", "category": "TimeWarp", "period": 3600,
     "resourceCostName": "Premium", "resourceCostAmount": 10}]}})";

// Adds two time warps to the shop and a banner that advertises the sale category. No sale is on
// until a test calls SetSale, which has to come before Start.
class ShopOffersTest : public SmartShopTest {
protected:
    ShopOffersTest() {
        SetConfig("GameboardPopupConfig", R"({"popupCategories": [{"shopCategory": "DynamicSale",
            "backgroundExpandedSprite": "GameboardPopup_DynamicSale_Expanded",
            "backgroundCollapsedSprite": "GameboardPopup_DynamicSale_Collapsed"}]})");
        PatchConfig("ShopConfig", R"({"includedFileNames": {"Sale": false, "Market": false, "Warps": false}})");
        SetConfig("shop_categories/Warps", WARPS);
    }

    static GameboardPopupManager& popups() { return GameboardPopupManager::instance(); }
    static GameboardPopup& banner() { return *::Ref(popups().GetPopup()); }
    /// The banner's title for a category.
    static std::string Title(const std::string& category) {
        return LocalizationManager::instance().GetPrefixedText("ShopCategoryTitle_", category);
    }
    // The banner counts as shown in either form, since a tap collapses it without hiding it.
    static bool BannerShown() { return banner().expandedView->activeSelf() || banner().collapsedView->activeSelf(); }
    static int Showings() { return SessionManager::instance().GetSessionCounter("GameboardPopupsShown"); }
    // Null comes back both when no dialog is open and when the active one is not a ConfirmDialog.
    static ConfirmDialog* Top() { return dynamic_cast<ConfirmDialog*>(ViewManager::instance().activeDialog()); }
};

TEST_F(ShopOffersTest, TheBannerOpensOnceForEachWindowOfTheSaleAndHidesWhenTheWindowEnds) {
    SetSale(RUN);
    Start();
    game().Wait(0.5);
    ASSERT_TRUE(banner().expandedView->activeSelf());
    EXPECT_EQ(banner().title->text, Title(SALE));
    EXPECT_FALSE(banner().timerTextExpanded->text.empty());
    EXPECT_EQ(Showings(), 1);
    // Choosing again within the same window must not count as a second showing.
    popups().UpdatePopup();
    game().Wait(0.5);
    EXPECT_EQ(Showings(), 1);

    // Minute 61 is past A's 60 minutes and inside the 10 minutes of rest, so there is no sale to
    // advertise.
    AwayMinutes(61);
    EXPECT_FALSE(BannerShown());
    AwayMinutes(10); // B's window has opened, but nothing has chosen again yet
    EXPECT_FALSE(BannerShown());
    // B opens at minute 70 and the clock stands at 71, yet the banner returns only with this call.
    // The new window is then counted as a second showing.
    popups().UpdatePopup();
    game().Wait(0.5);
    EXPECT_TRUE(banner().expandedView->activeSelf());
    EXPECT_EQ(Showings(), 2);
}

TEST_F(ShopOffersTest, TheBannersCountdownMovesOnWithEachSecondLeft) {
    SetSale(RUN);
    Start();
    game().Wait(0.5);
    std::vector<std::string> shown{banner().timerTextExpanded->text};
    for (int second = 0; second < 3; ++second) {
        game().Wait(1);
        shown.push_back(banner().timerTextExpanded->text);
    }
    // The hour's window has just opened: the texts are those of four seconds in a row from near its start.
    const auto text = [](int seconds) { return LocalizationManager::instance().FormatTime(seconds, 2); };
    // The first text may be read a little after the window opens, so its second is searched for
    // from 3600 downwards. The bound of 3590 ends the search when no text matches, and the
    // comparison below then fails.
    int first = 3600;
    while (first > 3590 && text(first) != shown[0])
        --first;
    // One second passes between readings, so each text must be that of one second less. If the
    // first reads as 3599, the others must read as 3598, 3597 and 3596.
    for (int i = 0; i < std::ssize(shown); ++i)
        EXPECT_EQ(shown[i], text(first - i)) << i;
}

TEST_F(ShopOffersTest, ARealMoneyCategoryIsAdvertisedUntilOneOfItsBundlesIsBought) {
    PatchConfig("IAPConfig", R"({"bundlesFileNames": {"Test": false}})");
    SetConfig("iap_bundles/Test", R"({"bundles": [{"name": "Gems", "type": "Consumable", "androidProductId": "gems",
        "realMoneyValue": 499, "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 100}]}]})");
    SetConfig("shop_categories/Gems", R"({"shopCategoryConfig": {"name": "Premium"}, "shopItemsConfig": {"items": [
        {"$type": "IAPRewardShopItemConfig", "name": "GemsPouch", "category": "Premium",
         "overrideIAPBundleName": "Gems"}]}})");
    PatchConfig("ShopConfig", R"({"includedFileNames": {"Gems": false}})");
    // Premium stands first in the list while the sale is on as well, so the banner has two
    // candidates. A purchase of the bundle must hand it over to the sale.
    SetConfig("GameboardPopupConfig",
              R"({"popupCategories": [{"shopCategory": "Premium"}, {"shopCategory": "DynamicSale"}]})");
    SetSale(RUN);
    for (const int bought : {0, 1}) {
        SCOPED_TRACE(bought);
        // Doubled braces come out of the formatting as single ones, and the lone pair takes the
        // number. The second pass thus starts with "counters": {"IAPPurchase_Gems": 1}.
        Start(fmt::format(R"("counters": {{"IAPPurchase_Gems": {}}})", bought));
        game().Wait(0.5);
        EXPECT_EQ(banner().title->text, Title(bought ? SALE : "Premium"));
        EXPECT_EQ(popups().GetCategoryPurchasesCounter("Premium"), bought);
        // The game is ended within the loop so that the next pass starts from its own counter.
        Quit();
    }
}

TEST_F(ShopOffersTest, ATapOnTheBannerPromotesTheSaleWhichClosesWhenItsOwnItemIsBought) {
    SetSale(RUN);
    Start(R"("resources": {"Premium": 1000})");
    game().Wait(0.5);
    const auto sale = OnlyItem(SALE);
    game().Tap("GameboardPopup/Expanded");
    auto* promotion = dynamic_cast<ShopCategoryInterstitialDialog*>(Top());
    ASSERT_NE(promotion, nullptr);
    ASSERT_NE(promotion->shopItemCell(), nullptr);
    EXPECT_EQ(promotion->shopItemCell()->shopItemConfig(), sale);
    // The tap opens the promotion and also folds the banner, which stays on the board in its small
    // form.
    EXPECT_TRUE(banner().collapsedView->activeSelf());

    // Buying something else comes first, to show that the promotion closes on the purchase of its
    // own item and not on just any purchase.
    Buy(shop().GetShopItemConfig("Warp"));
    game().Wait(0.5);
    EXPECT_EQ(Top(), promotion);
    Buy(sale);
    game().Wait(0.5);
    EXPECT_EQ(Top(), nullptr);
    // Bought once, the sale is not advertised again while its count stays.
    EXPECT_FALSE(BannerShown());
    // Minute 71 lies in B's window, which opens at 70. The banner's absence is therefore due to
    // the purchase and not to a rest between sales.
    AwayMinutes(71);
    popups().UpdatePopup();
    game().Wait(0.5);
    EXPECT_FALSE(BannerShown());
}

// The banner's promotion and the sale's announcement close as their item is bought, which is before the purchase
// reports: the sale's chest is opened all the same, once, and paid once.
TEST_F(ShopOffersTest, ASaleBoughtFromEitherOfItsDialogsOpensItsChestOnce) {
    SetSale(RUN);
    // The two passes reach an offer for the same item by different ways: first the banner's
    // promotion, then the announcement dialog.
    for (const bool announced : {false, true}) {
        SCOPED_TRACE(announced);
        Start(R"("resources": {"Premium": 1000})");
        game().Wait(0.5);
        const auto sale = OnlyItem(SALE);
        if (announced)
            DialogHelper::DisplaySmartCategoryInterstitialDialog(sale, "Brand new", "new_bundle");
        else
            game().Tap("GameboardPopup/Expanded");
        game().Wait(0.5);
        auto* offer = dynamic_cast<ShopItemInterstitialDialog*>(Top());
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(offer->shopItemCell(), nullptr);
        // Both amounts are read before the purchase begins, so a payment or a grant made too early
        // would show in the checks below.
        const double premium = Amount("Premium");
        const double points = Amount("Points");
        offer->shopItemCell()->OnPurchase();
        game().Wait(0.5);
        ASSERT_NE(Top(), nullptr);
        // A different dialog must now be on top, because the cell's purchase asks for confirmation
        // before it takes the price.
        ASSERT_NE(Top(), offer) << "the price is confirmed first";
        Top()->OnAcceptButtonClick();
        game().Wait(0.5);
        auto* opened = dynamic_cast<RewardsConfirmDialog*>(Top());
        ASSERT_NE(opened, nullptr) << "the chest opens in front of the player";
        // The cast to a reference throws if the options are of another type, so the test cannot go
        // on to read the wrong ones.
        const auto& options = dynamic_cast<const RewardsConfirmDialog::Options&>(*opened->options());
        EXPECT_EQ(options.chestPrefab, ShopItemUIHelper::GetChestPrefab(sale.get()));
        EXPECT_FALSE(options.rewards.empty());
        EXPECT_LT(Amount("Premium"), premium);
        EXPECT_EQ(Amount("Points"), points + 1000);
        // What is left after paying is kept for the check after the chest closes. A second charge
        // would lower it, and a second grant would raise the points above the 1000 already given.
        const double paid = Amount("Premium");

        opened->OnCloseButtonClick();
        game().Wait(1);
        EXPECT_EQ(Top(), nullptr) << "nothing else opens, the offer's dialog stays closed";
        EXPECT_EQ(Amount("Premium"), paid);
        EXPECT_EQ(Amount("Points"), points + 1000);
        Quit();
    }
}

// Bought, the sale's one offer leaves the shop, and its heading with it, while the window still runs.
TEST_F(ShopOffersTest, TheShopShowsNoHeadingOverASaleWhoseOfferIsBought) {
    SetSale(RUN);
    Start(R"("resources": {"Premium": 1000})");
    ViewManager::instance().LoadScreen<ShopScreen>();
    game().Wait(1);
    auto& screen = *::Ref(dynamic_cast<ShopScreen*>(ViewManager::instance().activeScreen()));
    // The heading's cell is held by reference across the purchase, so the test counts on the shop
    // hiding that cell rather than destroying it.
    ShopCategoryCell& sale = *::Ref(screen.shopCategoryCellLayout->GetCell(SALE));
    EXPECT_TRUE(sale.node().activeSelf());
    Buy(OnlyItem(SALE));
    game().Wait(1);
    EXPECT_FALSE(sale.node().activeSelf());
    // The category is still active, so the heading has to depend on whether an offer is left to
    // show and not on the sale's window.
    EXPECT_TRUE(shop().IsActiveShopCategory(SALE)) << "the window runs on";
}

TEST_F(ShopOffersTest, ASaleAnnouncedKeepsShowingItsItemPastItsEndButSaysItEndedAndSellsNothing) {
    SetSale(RUN);
    Start(R"("resources": {"Premium": 1000})");
    const auto sale = OnlyItem(SALE);
    auto* notice = DialogHelper::DisplaySmartCategoryInterstitialDialog(sale, "Brand new", "new_bundle");
    ASSERT_NE(notice, nullptr);
    game().Wait(0.5);
    const auto* cell = dynamic_cast<SaleShopItemCell*>(notice->shopItemCell());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->shopItemConfig(), sale);
    EXPECT_EQ(cell->bannerText->text, "Brand new");
    EXPECT_TRUE(cell->purchaseButton->interactable);
    // Without an item there is nothing to announce, so no dialog is made and the caller gets null.
    EXPECT_EQ(DialogHelper::DisplaySmartCategoryInterstitialDialog(nullptr, "Brand new", "new_bundle"), nullptr);
    Buy(shop().GetShopItemConfig("Warp"));
    game().Wait(0.5);
    EXPECT_EQ(Top(), notice) << "another item's purchase leaves it open";

    // Past its window the offer says it ended, in place of its price, and a purchase that still reaches it takes
    // nothing, grants nothing and says why.
    AwayMinutes(61);
    // The dialog outlives the window it announces. The cell read below is therefore the one
    // fetched before the sale ended, now with new contents.
    ASSERT_EQ(Top(), notice);
    LocalizationManager& texts = LocalizationManager::instance();
    EXPECT_EQ(cell->timer->text, texts.GetText("ShopItemTimer_Expired"));
    EXPECT_FALSE(cell->costPanel->activeSelf());
    EXPECT_EQ(cell->stateLabel->text, texts.GetText("AlertTitle_SaleEnded"));
    EXPECT_FALSE(cell->purchaseButton->interactable);
    const double premium = Amount("Premium");
    const double workers = Amount("Workers");
    bool bought = false;
    // The purchase is asked of the shop directly, past the disabled button, so the refusal has to
    // come from the shop itself. The callback would set the flag if the purchase went through.
    shop().PurchaseShopItem(sale, [&](const auto&, const Rewards&) { bought = true; }, "test", false);
    game().Wait(0.5);
    EXPECT_FALSE(bought);
    EXPECT_EQ(Amount("Premium"), premium);
    EXPECT_EQ(Amount("Workers"), workers);
    ASSERT_NE(Top(), notice);
    EXPECT_EQ(Top()->options()->messageText, texts.GetText("AlertMessage_SaleEnded"));
    // Closing the message uncovers the announcement beneath it, which must still be open.
    Top()->Close(true);
    game().Wait(0.5);
    EXPECT_EQ(Top(), notice);
    notice->Close(true);
    game().Wait(0.5);

    // Its buttons only close it, and report the item and where the dialog came from.
    DialogHelper::DisplaySmartCategoryInterstitialDialog(sale, "Last chance", "expired_bundle");
    game().Wait(0.5);
    game().Tap("CancelButton");
    game().Wait(0.5);
    EXPECT_EQ(Top(), nullptr);
    const auto events = AnalyticsEvents("nav_actions");
    // Other navigation may have been recorded as well, so one matching event is enough. Its
    // content joins the item's name and the source given to the dialog with a colon.
    EXPECT_TRUE(std::ranges::any_of(events, [&](const Json& event) {
        return event["nav_element_content"].StringOr() == sale->GetName() + ":expired_bundle";
    }));
}

TEST_F(ShopOffersTest, TheBannerWaitsForItsPrerequisitesBeforeItOpensOnAnItem) {
    PatchConfig("GameboardPopupConfig",
                R"({"prereqs": [{"$type": "FlagPrerequisite", "key": "Banner", "value": true}]})");
    SetSale(RUN);
    Start();
    game().Wait(0.5);
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(Showings(), 0);
    // Setting the flag is enough to open the banner. Unlike the start of a new sale window, it
    // needs no call to UpdatePopup.
    UserManager::instance().SetFlag("Banner", true);
    game().Wait(0.5);
    EXPECT_TRUE(banner().expandedView->activeSelf());
    EXPECT_EQ(Showings(), 1);
    // Once open on its item, the banner stays, whatever its prerequisites say.
    UserManager::instance().SetFlag("Banner", false);
    game().Wait(0.5);
    EXPECT_TRUE(banner().expandedView->activeSelf());
    EXPECT_EQ(Showings(), 1);
}

TEST_F(ShopOffersTest, TheSubscriptionOfferListsItsGroupsAndClosesOnceNoneOfTheirOffersIsLeft) {
    // The shipped subscriptions, both of the group "SkipAds", offered until the flag "Held" is set.
    SetConfig("shop_categories/Subscription", R"({"shopCategoryConfig": {"name": "Subscription"}, "shopItemsConfig": {
        "commonValues": {"$type": "IAPRewardShopItemConfig", "category": "Subscription",
                         "prereqs": [{"$type": "FlagPrerequisite", "key": "Held", "value": false}]},
        "items": [{"$type": "IAPRewardShopItemConfig", "name": "VipWeekly", "overrideIAPBundleName": "VipWeekly"},
                  {"$type": "IAPRewardShopItemConfig", "name": "VipMonthly", "overrideIAPBundleName": "VipMonthly"}]}})");
    PatchConfig("ShopConfig", R"({"includedFileNames": {"Subscription": false}})");
    Start();
    // Both shipped subscriptions are in "SkipAds", so "Other" is a group with nothing to offer. It
    // goes first, and its dialog must have closed itself before the next one opens.
    for (const auto& groups : {std::vector<std::string>{"Other"}, std::vector<std::string>{"SkipAds"}}) {
        auto* offer = DialogHelper::DisplaySubscriptionCategoryInterstitialDialog("Test", {}, false, groups);
        ASSERT_NE(offer, nullptr);
        // The wait is kept short because a dialog with no offers soon closes by itself, and its
        // cell has to be read before that.
        game().Wait(0.1);
        const auto* cell = offer->shopItemContainer->GetComponentInChildren<SubscriptionShopCategoryCell>();
        ASSERT_NE(cell, nullptr);
        const auto shown = cell->subscriptionGroupCellLayout->GetCellIds();
        EXPECT_EQ(shown, groups.front() == "SkipAds" ? groups : std::vector<std::string>{});
        // An offer of no group on sale is gone at once.
        game().Wait(1);
        EXPECT_EQ(Top() != nullptr, !shown.empty());
    }

    // The flag makes the prerequisite shared by both items fail, so the group loses its last
    // offers and the open dialog has to notice.
    UserManager::instance().SetFlag("Held", true);
    game().Wait(0.6);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(ShopOffersTest, TheTimeWarpDialogStaysOpenUntilThePurchaseSucceeds) {
    // Five Premium is less than the warp's price of 10, so the first attempt to buy must fail.
    Start(R"("resources": {"Premium": 5})");
    const auto open = [this](const std::string& item) {
        auto options = std::make_shared<TimeWarpDialog::Options>();
        options->titleText = "Caller's title";
        options->acceptButtonVisible = false;
        options->timeWarpShopItemName = item;
        TimeWarpDialog* dialog =
            DialogHelper::Display<TimeWarpDialog>(false, std::shared_ptr<ConfirmDialog::Options>(options));
        game().Wait(0.5);
        return dialog;
    };

    // An item that is no time warp: only the caller's texts, and nothing to buy.
    TimeWarpDialog* nothing = open("Nowhere");
    ASSERT_NE(nothing, nullptr);
    // The accept button is visible even though the options asked for it to be hidden.
    EXPECT_TRUE(nothing->acceptButton->node().activeSelf());
    game().Tap("AcceptButton");
    game().Wait(0.5);
    EXPECT_EQ(Top(), nothing) << "nothing to buy, so nothing says the player is short";
    nothing->Close(true);
    game().Wait(0.5);

    TimeWarpDialog* warp = open("Warp");
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->acceptButtonText->text, "10") << "the warp's price";
    game().Tap("AcceptButton");
    game().Wait(0.5);
    EXPECT_EQ(Amount("Premium"), 5);
    // Whatever opened above the warp dialog is closed one by one. The loop also ends when no
    // dialog is left, and the check after it then reports that the warp dialog was lost.
    while (ViewManager::instance().activeDialog() != warp && ViewManager::instance().activeDialog())
        ViewManager::instance().activeDialog()->Close(true), game().Wait(0.5); // what says the player is short
    ASSERT_EQ(Top(), warp);

    // With 5 + 15 = 20 the price of 10 can be paid, which leaves 10 and lets the dialog close.
    Give("Premium", 15);
    game().Tap("AcceptButton");
    game().Wait(0.5);
    EXPECT_EQ(Amount("Premium"), 10);
    EXPECT_NE(Top(), warp);
}

TEST_F(ShopOffersTest, TheSummaryOfATimeWarpOffersItAgainOnlyWhenItCanBeBoughtAgain) {
    Start(R"("resources": {"Premium": 100})");
    const auto warp = std::dynamic_pointer_cast<TimeWarpShopItemConfig>(shop().GetShopItemConfig("Warp"));
    const auto once = std::dynamic_pointer_cast<TimeWarpShopItemConfig>(shop().GetShopItemConfig("Once"));
    ASSERT_TRUE(warp && once);

    auto* plain =
        DialogHelper::Display<TimeWarpCompleteNarratorDialog>(false, 3600, ResourceAmounts{{"Points", 5}}, once);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->acceptButton->node().activeSelf());
    EXPECT_FALSE(plain->rebuyText->node().activeSelf());
    game().Wait(0.5);
    // The hidden button cannot be tapped, so its handler is called directly to show that it buys
    // nothing by itself.
    plain->OnAcceptButtonClick();
    game().Wait(0.5);
    EXPECT_EQ(Amount("Premium"), 100) << "nothing is offered again, so nothing is bought";

    // The first purchase costs 10 and moves the warp to its next tier, where the modifier of 2
    // makes the price 20. Buying again from the summary therefore takes 90 down to 70.
    Buy(warp);
    EXPECT_EQ(Amount("Premium"), 90);
    auto* rebuy =
        DialogHelper::Display<TimeWarpCompleteNarratorDialog>(false, 3600, ResourceAmounts{{"Points", 5}}, warp);
    ASSERT_NE(rebuy, nullptr);
    EXPECT_TRUE(rebuy->acceptButton->node().activeSelf());
    EXPECT_TRUE(rebuy->rebuyText->node().activeSelf());
    EXPECT_EQ(rebuy->acceptButtonText->text, warp->LocalizeCost());
    game().Wait(0.5);
    game().Tap("AcceptButton");
    game().Wait(0.5);
    EXPECT_EQ(Amount("Premium"), 70); // at the second tier's price

    // Declining returns the price to the first tier.
    rebuy = DialogHelper::Display<TimeWarpCompleteNarratorDialog>(false, 3600, ResourceAmounts{{"Points", 5}}, warp);
    ASSERT_NE(rebuy, nullptr);
    rebuy->OnCancelButtonClick();
    EXPECT_EQ(warp->GetCostTier(), 0);
}

} // namespace
