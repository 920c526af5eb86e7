/*
 * Runs the ad hoc offer dialogs on a started game: a board button or a tapped pigeon opens a
 * confirm dialog, and accepting, cancelling or closing it moves resources and may announce that
 * the offer has ended. The fixture installs its own offers and videos, then gathers the announced
 * names in dismissed, which tests compare beside the resource amounts. Dialogs take time to pop in
 * and out, so tests wait after opening one before tapping it, and again before expecting it to be
 * gone. Objects that may disappear on the way are held by Ref, which turns false once its target
 * is destroyed.
 */
#include "ads/adhoc/AdHocGameboardLocators.h"
#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/adhoc/config/AdHocTradeOfferConfig.h"
#include "ads/adhoc/config/AdHocVideoOfferConfig.h"
#include "ads/adhoc/views/AdHocAdGameboardButton.h"
#include "ads/adhoc/views/AdHocSoftCurrencyConfirmDialog.h"
#include "ads/adhoc/views/AdHocTradeConfirmDialog.h"
#include "ads/adhoc/views/AdHocTradeGameboardButton.h"
#include "ads/adhoc/views/AdHocUpgradeCurrencyConfirmDialog.h"
#include "content/pools/AssetPoolManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameModeRecord.h"
#include "progression/ProgressionTest.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialogFrame.h"
#include "ui/doobers/InteractableDoober.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The feature's own conditions never pass, so that no tick shows or dismisses anything behind the test's back.
constexpr const char* OFFERS = R"({"prereqs": [{"$type": "FlagPrerequisite", "key": "Never", "value": true}],
  "offers": [
    {"$type": "AdHocVideoOfferConfig", "name": "AdHocUpgradeCurrencyAd", "rewardVideoName": "Bread", "bonusMultiplier": 1},
    {"$type": "AdHocVideoOfferConfig", "name": "PigeonDouble", "rewardVideoName": "Gems", "bonusMultiplier": 2},
    {"$type": "AdHocVideoOfferConfig", "name": "Unplayable", "rewardVideoName": "Nowhere", "bonusMultiplier": 2},
    {"$type": "WorkerCardsForWorkersAdHocTradeOfferConfig", "name": "TradeWorkerCardsForWorkers",
     "workerCardCount": 5, "workersAmount": 1500}]})";

// Offers find their video here by rewardVideoName. No entry is called Nowhere, and that gap is
// what makes the offer Unplayable fail, so don't add one under that name.
constexpr const char* VIDEOS = R"({"rewardVideos": [
  {"name": "Bread", "rewards": [{"$type": "ResourceReward", "resourceName": "Workers", "amount": 150}]},
  {"name": "Gems", "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 5}]}]})";

class AdHocDialogsTest : public ProgressionTest {
protected:
    // The configs go in before Start so that the game comes up with them. Dialogs opened by the
    // start itself are closed and given a second to leave, or they could be taken for the dialog
    // under test. Listening begins last, so dismissed holds only what the test itself causes.
    AdHocDialogsTest() {
        SetConfig("AdHocRewardConfig", OFFERS);
        SetConfig("RewardVideosConfig", VIDEOS);
        Start();
        views().CloseAllDialogs();
        game().Wait(1);
        listener.Listen(AdHocRewardManager::onActiveAdHocRewardStatusChange,
                        [this](const std::string& name) { dismissed.push_back(name); });
    }

    static ViewManager& views() { return ViewManager::instance(); }
    static AdHocRewardManager& offers() { return AdHocRewardManager::instance(); }
    // Yields null when the offer's config is not a T. T may be a base type: the card trade is
    // fetched as AdHocTradeOfferConfig.
    template <class T>
    static std::shared_ptr<T> Offer(const std::string& name) {
        return std::dynamic_pointer_cast<T>(offers().GetOffer(name));
    }
    // Looks at the active dialog only. Null therefore also means that a dialog of another type is
    // on top, which lets a null check prove the kind of dialog that opened.
    template <class T>
    static T* Dialog() {
        return dynamic_cast<T*>(views().activeDialog());
    }
    // Sets the active flag directly, without a purchase, on each subscription in the SkipAds
    // group, so it doesn't matter which of them the game asks about.
    static void HoldSkipAds(bool held) {
        SubscriptionManager& subscriptions = SubscriptionManager::instance();
        for (const auto& config : subscriptions.GetSubscriptionConfigs())
            if (config->subscriptionGroup == "SkipAds")
                subscriptions.GetSubscription(*config, true)->isActive = held;
    }
    /// The first on the board.
    template <class T>
    T& First() {
        // Inactive nodes must be searched too, since a board button stays inactive until its place
        // has an offer to show.
        T* found = game().scene().root().GetComponentInChildren<T>(Include::Inactive);
        // Throwing lets the method return a reference that callers use without a check; GoogleTest
        // reports the exception as a failure of that test.
        if (!found)
            throw std::runtime_error("nothing of that kind on the board");
        return *found;
    }

    /// Opens the dialog that follows a tap on the pigeon, with its loot granted as the tap grants it.
    AdHocSoftCurrencyConfirmDialog& OpenPigeonDialog(const std::string& videoOffer,
                                                     InteractableDoober* pigeon = nullptr) {
        // The 100 Points are paid here, before the dialog exists. A test that compares Points must
        // count them even when the dialog is refused or cancelled.
        const Rewards loot = {std::make_shared<ResourceReward>("Points", 100)};
        RewardHelper::ApplyRewards(loot);
        auto options = std::make_shared<AdHocSoftCurrencyConfirmDialog::Options>();
        options->closeButtonVisible = true;
        options->cancelButtonVisible = true;
        auto* dialog = views().StackDialog<AdHocSoftCurrencyConfirmDialog>(true);
        dialog->Populate(options, loot, Offer<AdHocVideoOfferConfig>(videoOffer), pigeon);
        game().Wait(0.5);
        return *dialog;
    }

    // One entry for each announcement, in order, so an offer that ends twice appears twice.
    std::vector<std::string> dismissed;
};

// Takes a video place and a trade place through having no offer, then gives the video place a real
// offer, clicks its button and switches the place off again.
TEST_F(AdHocDialogsTest, ABoardButtonShowsOnlyWithAnOfferAndOpensItsDialog) {
    AdHocAdGameboardLocator& videoPlace = First<AdHocAdGameboardLocator>();
    AdHocTradeGameboardLocator& tradePlace = First<AdHocTradeGameboardLocator>();
    tradePlace.Deactivate();
    EXPECT_FALSE(tradePlace.button->node().activeSelf());
    EXPECT_EQ(tradePlace.decoration(), nullptr);
    // A trade place without an offer gets no decoration at all, unlike the video place below.
    tradePlace.Populate(nullptr);
    EXPECT_EQ(tradePlace.decoration(), nullptr);

    // A video place takes its decoration even without an offer, but shows no button.
    videoPlace.Populate(nullptr);
    const Ref<Node> decoration = videoPlace.decoration();
    ASSERT_TRUE(decoration);
    EXPECT_FALSE(videoPlace.button->node().activeSelf());
    videoPlace.Deactivate();
    // The decoration is checked after one step, so its removal need not be complete when
    // Deactivate returns.
    game().Step();
    EXPECT_FALSE(decoration);

    videoPlace.Populate(Offer<AdHocVideoOfferConfig>("AdHocUpgradeCurrencyAd"));
    ASSERT_TRUE(videoPlace.button->node().activeSelf());
    std::vector<AdHocAdGameboardButton*> clicked;
    // The event hands over the button itself, so the test can compare pointers and show that the
    // click was reported once, by this button.
    listener.Listen(videoPlace.button->onAdHocAdButtonClickEvent,
                    [&](AdHocAdGameboardButton& button) { clicked.push_back(&button); });
    videoPlace.button->OnClick();
    const auto* dialog = Dialog<AdHocUpgradeCurrencyConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(clicked, ElementsAre(videoPlace.button.get()));
    EXPECT_EQ(dialog->frame()->titleText->text, "THE BAKER'S SHOW");
    // The amount comes from the video, not from the offer: Bread pays 150 Workers.
    EXPECT_EQ(dialog->rewardText->text, "+150");
    EXPECT_EQ(dialog->acceptButtonText->text, "Watch");
    videoPlace.Deactivate();
    EXPECT_FALSE(videoPlace.button->node().activeSelf());
}

// Opens the same kind of dialog under a user event and with a video that pays no Workers, so both
// the wording and the missing amount are seen at once.
TEST_F(AdHocDialogsTest, InALiveEventTheVideoButtonSpeaksOfTheEventAndCountsOnlyWorkers) {
    AdHocAdGameboardButton& button = First<AdHocAdGameboardButton>();
    // This video gives gems, not workers: there is no amount to tell.
    button.Populate(Offer<AdHocVideoOfferConfig>("PigeonDouble"));
    // The mode is changed only around the click and is back to Default before the texts are read.
    // The dialog must therefore settle its wording while it opens.
    GameModeRecord::current().gameMode = GameMode::UserEvent;
    button.OnClick();
    GameModeRecord::current().gameMode = GameMode::Default;
    const auto* dialog = Dialog<AdHocUpgradeCurrencyConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->frame()->titleText->text, "THE FESTIVAL SHOW");
    EXPECT_THAT(dialog->messageText->text, testing::HasSubstr("festival's baker"));
    // Looks for any digit rather than an exact text, so the label may say anything that names no
    // number.
    EXPECT_EQ(dialog->rewardText->text.find_first_of("0123456789"), std::string::npos) << dialog->rewardText->text;
}

TEST_F(AdHocDialogsTest, ASkipAdsHolderTakesTheVideosRewardsWithoutAVideo) {
    HoldSkipAds(true);
    AdHocAdGameboardLocator& place = First<AdHocAdGameboardLocator>();
    place.Populate(Offer<AdHocVideoOfferConfig>("AdHocUpgradeCurrencyAd"));
    place.button->OnClick();
    ASSERT_NE(Dialog<AdHocUpgradeCurrencyConfirmDialog>(), nullptr);
    // The button says Claim here, where a player without the subscription reads Watch, and the
    // button that leads to the subscriptions is hidden.
    EXPECT_EQ(Dialog<AdHocUpgradeCurrencyConfirmDialog>()->acceptButtonText->text, "Claim");
    EXPECT_FALSE(Dialog<AdHocUpgradeCurrencyConfirmDialog>()->goVIPButton->node().activeSelf());

    // Closing leaves the offer for later.
    game().Wait(0.5);
    game().Tap("CloseButton");
    game().Wait(0.5);
    EXPECT_TRUE(dismissed.empty());

    const double workers = Amount("Workers");
    // The same button opens the dialog again without a new Populate, because the place still has
    // its offer.
    place.button->OnClick();
    game().Wait(0.5);
    game().Tap("AcceptButton");
    // Read straight after the tap: with no video to wait for, the 150 Workers are granted within
    // the tap itself.
    EXPECT_EQ(Amount("Workers"), workers + 150);
    EXPECT_THAT(dismissed, ElementsAre("AdHocUpgradeCurrencyAd"));
    // No video was shown at all, so the reward can't have come from a view.
    EXPECT_THAT(local().ads.shown(), IsEmpty());
    game().Wait(0.5);
    EXPECT_EQ(TopDialog(), "");
}

TEST_F(AdHocDialogsTest, AWatchedVideoPaysTheOfferOnceAndAnUnfinishedOneLeavesIt) {
    AdHocAdGameboardLocator& place = First<AdHocAdGameboardLocator>();
    place.Populate(Offer<AdHocVideoOfferConfig>("AdHocUpgradeCurrencyAd"));
    const double workers = Amount("Workers");

    // The answer decides how the next video ends, so it has to be set before Accept starts one.
    local().ads.answer = VideoAnswer::Close;
    place.button->OnClick();
    game().Wait(0.5);
    game().Tap("AcceptButton");
    // Three seconds leave room for the video to end, its result to arrive and the dialog to pop
    // out.
    game().Wait(3);
    EXPECT_EQ(TopDialog(), "");
    EXPECT_EQ(Amount("Workers"), workers);
    EXPECT_TRUE(dismissed.empty());

    local().ads.answer = VideoAnswer::Watch;
    place.button->OnClick();
    game().Wait(0.5);
    game().Tap("AcceptButton");
    game().Wait(3);
    EXPECT_EQ(TopDialog(), "");
    // The amount was read before the first attempt, so a total of exactly 150 more also shows that
    // the closed video paid nothing.
    EXPECT_EQ(Amount("Workers"), workers + 150);
    EXPECT_THAT(dismissed, ElementsAre("AdHocUpgradeCurrencyAd"));
    // The latest transaction names the offer as its context, which ties the payment to the offer
    // and not just to the video.
    EXPECT_EQ(AnalyticsEvents("economy_transactions").back().Find("context_of_offer")->AsString(),
              "AdHocUpgradeCurrencyAd");
}

// Covers both dialogs that can start a video. Accept is called directly on each, and the result is
// checked without a wait.
TEST_F(AdHocDialogsTest, ADialogWhoseVideoIsRefusedClosesAtOnceAndGrantsNothing) {
    const double workers = Amount("Workers");
    const double points = Amount("Points");
    // No video is configured under the offer's name, so the platform never gets to play one.
    First<AdHocAdGameboardLocator>().Populate(Offer<AdHocVideoOfferConfig>("Unplayable"));
    First<AdHocAdGameboardButton>().OnClick();
    game().Wait(0.5);
    const Ref<AdHocUpgradeCurrencyConfirmDialog> video = Dialog<AdHocUpgradeCurrencyConfirmDialog>();
    video->OnAcceptButtonClick();
    // Accept may already have destroyed the dialog, so an empty Ref passes as well as one that is
    // still closing.
    EXPECT_TRUE(!video || video->closing());

    const Ref<AdHocSoftCurrencyConfirmDialog> pigeon = &OpenPigeonDialog("Unplayable");
    pigeon->OnAcceptButtonClick();
    EXPECT_TRUE(!pigeon || pigeon->closing());
    game().Wait(3);
    EXPECT_EQ(TopDialog(), "");
    EXPECT_EQ(Amount("Workers"), workers);
    // The 100 Points are the loot granted by OpenPigeonDialog; the refused video adds nothing to
    // them.
    EXPECT_EQ(Amount("Points"), points + 100);
    EXPECT_TRUE(dismissed.empty());
}

// With a loot of 100 and a multiplier of 2, the tap pays 100 and the accepted offer pays 200 more,
// 300 in all. The subscription is held so that Accept pays without a video.
TEST_F(AdHocDialogsTest, ThePigeonsLootIsMultipliedOnceOnTopOfTheFirstGrant) {
    HoldSkipAds(true);
    const double points = Amount("Points");
    const double gems = Amount("Premium");
    AdHocSoftCurrencyConfirmDialog& dialog = OpenPigeonDialog("PigeonDouble");
    EXPECT_EQ(dialog.initialRewardText->text, "100");
    EXPECT_EQ(dialog.multipliedRewardText->text, "200");
    EXPECT_TRUE(dialog.acceptButton->node().activeSelf());
    // The accept button and the reward display take turns: the display stays hidden until the
    // offer is paid, then replaces the button.
    EXPECT_FALSE(dialog.rewardDisplay->activeSelf());

    game().Tap("AcceptButton");
    EXPECT_EQ(Amount("Points"), points + 300);
    EXPECT_EQ(Amount("Premium"), gems + 5) << "the video's own rewards";
    EXPECT_THAT(dismissed, ElementsAre("PigeonDouble"));
    EXPECT_FALSE(dialog.acceptButton->node().activeSelf());
    EXPECT_TRUE(dialog.rewardDisplay->activeSelf());
    EXPECT_EQ(dialog.multiplierText->text, "2x");
    // The shown amount starts at the loot of 100 and counts up to 200 within 0.3 seconds, although
    // the full payment has already been made.
    EXPECT_EQ(dialog.currentAmount(), 100);
    game().Wait(0.3);
    EXPECT_EQ(dialog.currentAmount(), 200);
    EXPECT_EQ(dialog.rewardText->text, "200");

    // Back from the subscriptions, a paid dialog stays paid.
    dialog.Refresh();
    EXPECT_FALSE(dialog.acceptButton->node().activeSelf());
    // A hidden button can't be tapped, so the handler is called directly to show that a second
    // accept pays nothing.
    dialog.OnAcceptButtonClick();
    EXPECT_EQ(Amount("Points"), points + 300);
    EXPECT_EQ(Amount("Premium"), gems + 5);

    dialog.OnCancelButtonClick();
    game().Wait(0.5);
    EXPECT_EQ(TopDialog(), "");
}

// Follows one pigeon and its copy through opening, a visit to the subscriptions and closing.
TEST_F(AdHocDialogsTest, ThePigeonsDialogHoldsAStillCopyOfItAndGivesItBackOnClosing) {
    views().AddFlyoverDoobers("AdHoc_Pigeon", 1, nullptr);
    // The pigeon needs time to arrive, so the test waits for it, for at most 2 seconds.
    ASSERT_TRUE(game().WaitUntil([] { return views().GetNumInteractableDoobersOnScreen() == 1; }, 2));
    const Ref<InteractableDoober> pigeon =
        views().canvasPanel()->node().GetComponentInChildren<InteractableDoober>(Include::Inactive);
    ASSERT_TRUE(pigeon);
    std::vector<InteractableDoober*> clicks;
    // Hears a click on any doober, so the empty list at the end shows that neither the pigeon nor
    // its copy was clicked along the way.
    listener.Listen(InteractableDoober::dooberClicked, [&](InteractableDoober& tapped) { clicks.push_back(&tapped); });

    AdHocSoftCurrencyConfirmDialog& dialog = OpenPigeonDialog("PigeonDouble", pigeon.get());
    // Searches the container afresh on each call, so a second copy added after the return would be
    // counted.
    const auto copies = [&] { return dialog.dooberContainer->GetComponentsInChildren<InteractableDoober>(); };
    ASSERT_EQ(copies().size(), 1u);
    const Ref<InteractableDoober> copy = copies()[0];
    EXPECT_NE(copy.get(), pigeon.get());
    // The copy keeps the pigeon's node name, and the pool count further down is looked up by that
    // name.
    EXPECT_EQ(copy->node().name(), pigeon->node().name());
    // Drawn with the dialog, not on a layer of its own, and only a picture.
    EXPECT_FALSE(copy->node().GetComponent<Canvas>()->overrideSorting);
    EXPECT_FALSE(copy->button->interactable);
    EXPECT_EQ(views().GetNumInteractableDoobersOnScreen(), 1) << "the copy is no pigeon on the board";

    // Back from the subscriptions, the dialog keeps the one copy it has, still drawn with the dialog.
    dialog.OnGoVIPButtonClick();
    game().Wait(1);
    ASSERT_NE(views().activeDialog(), &dialog);
    views().activeDialog()->OnCloseButtonClick();
    game().Wait(1);
    // The very same dialog must come back on top, not a new one, since the reference is used again
    // below.
    ASSERT_EQ(views().activeDialog(), &dialog);
    EXPECT_EQ(copies().size(), 1u);
    EXPECT_FALSE(copy->node().GetComponent<Canvas>()->overrideSorting);

    // Counted while the dialog still holds the copy, so that handing it back raises the count by
    // exactly one.
    const int parked = AssetPoolManager::instance().GetPoolCount(copy->node().name());
    dialog.OnCancelButtonClick();
    game().Wait(1);
    EXPECT_EQ(TopDialog(), "");
    ASSERT_TRUE(copy) << "parked, not destroyed";
    EXPECT_EQ(AssetPoolManager::instance().GetPoolCount(copy->node().name()), parked + 1);
    EXPECT_TRUE(clicks.empty());
}

// The name is expected right after the tap, without a wait for the dialog to pop out.
TEST_F(AdHocDialogsTest, CancellingThePigeonsDialogEndsItsVideoOffer) {
    OpenPigeonDialog("PigeonDouble");
    game().Tap("CancelButton");
    EXPECT_THAT(dismissed, ElementsAre("PigeonDouble"));
}

// Runs one table over the three dialogs, leaving each once by its cancel handler and once by its
// close handler.
TEST_F(AdHocDialogsTest, LeavingAnOfferByCancelOrCloseEndsItAsEachDialogSays) {
    workers().SetWorkerLevel("Bram", 1);
    workers().SetWorkerCards("Bram", 400);
    First<AdHocAdGameboardLocator>().Populate(Offer<AdHocVideoOfferConfig>("AdHocUpgradeCurrencyAd"));
    First<AdHocTradeGameboardLocator>().Populate(Offer<AdHocTradeOfferConfig>("TradeWorkerCardsForWorkers"));
    // The three openers return the common base type, so that one loop can treat the dialogs alike.
    const auto video = [&] {
        First<AdHocAdGameboardButton>().OnClick();
        return Ref<BaseDialog>(Dialog<AdHocUpgradeCurrencyConfirmDialog>());
    };
    const auto trade = [&] {
        First<AdHocTradeGameboardButton>().OnClick();
        return Ref<BaseDialog>(Dialog<AdHocTradeConfirmDialog>());
    };
    const auto pigeon = [&] { return Ref<BaseDialog>(&OpenPigeonDialog("PigeonDouble")); };
    // When cancel is false the dialog is left through OnCloseButtonClick; dismissed lists the
    // names that row must announce.
    struct Case {
        std::function<Ref<BaseDialog>()> open;
        bool cancel;
        std::vector<std::string> dismissed;
    };
    // The dialogs differ on purpose in what is expected: OnCloseButtonClick ends the video and
    // trade offers while OnCancelButtonClick keeps them, and for the pigeon it is the other way
    // round.
    const std::vector<Case> cases = {{video, true, {}},   {video, false, {"AdHocUpgradeCurrencyAd"}},
                                     {trade, true, {}},   {trade, false, {"TradeWorkerCardsForWorkers"}},
                                     {pigeon, false, {}}, {pigeon, true, {"PigeonDouble"}}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The list belongs to the fixture and would otherwise carry names over from the row
        // before.
        dismissed.clear();
        const Ref<BaseDialog> dialog = cases[i].open();
        ASSERT_TRUE(dialog);
        game().Wait(0.5);
        auto* confirm = dynamic_cast<ConfirmDialog*>(dialog.get());
        cases[i].cancel ? confirm->OnCancelButtonClick() : confirm->OnCloseButtonClick();
        EXPECT_EQ(dismissed, cases[i].dismissed);
        // Straight after the click the dialog must still exist and be closing; a second later its
        // Ref must be empty.
        EXPECT_TRUE(dialog && dialog->closing()) << "it pops out";
        game().Wait(1);
        EXPECT_FALSE(dialog);
    }
}

// Accepts the same trade twice, first with plenty of cards and then with none.
TEST_F(AdHocDialogsTest, ATradeIsPaidWhenAWorkerHasTheCardsToSpare) {
    workers().SetWorkerLevel("Bram", 1);
    workers().SetWorkerCards("Bram", 400);
    const auto offer = Offer<AdHocTradeOfferConfig>("TradeWorkerCardsForWorkers");
    AdHocTradeGameboardLocator& place = First<AdHocTradeGameboardLocator>();
    place.Populate(offer);
    place.button->OnClick();
    game().Wait(0.5);
    ASSERT_NE(Dialog<AdHocTradeConfirmDialog>(), nullptr);
    EXPECT_EQ(Dialog<AdHocTradeConfirmDialog>()->rewardText->text, "1,500");
    EXPECT_TRUE(Dialog<AdHocTradeConfirmDialog>()->costPrefabContainer->activeSelf());

    const double workersBefore = Amount("Workers");
    game().Tap("AcceptButton");
    // The trade takes its 5 cards from Bram's 400, which leaves 395.
    EXPECT_EQ(workers().GetWorkerCards("Bram"), 395);
    EXPECT_EQ(Amount("Workers"), workersBefore + 1500);
    EXPECT_THAT(dismissed, ElementsAre("TradeWorkerCardsForWorkers"));
    game().Wait(1);
    EXPECT_EQ(TopDialog(), "");

    // With no card to spare the trade pays nothing, and still ends; the player is told why.
    workers().SetWorkerCards("Bram", 0);
    place.button->OnClick();
    game().Wait(0.5);
    // With no worker able to pay there is no cost to draw, so its container is hidden.
    EXPECT_FALSE(Dialog<AdHocTradeConfirmDialog>()->costPrefabContainer->activeSelf());
    // Query gives the reason for the refusal before the tap, so the expected message can be built
    // from the same key and replacements.
    const std::optional<Refusal> refusal = offers().TradeTransaction(offer).Query();
    ASSERT_TRUE(refusal);
    game().Tap("AcceptButton");
    EXPECT_EQ(Amount("Workers"), workersBefore + 1500);
    EXPECT_EQ(workers().GetWorkerCards("Bram"), 0);
    // The second entry comes from the refused trade, which ends the offer just as the paid one
    // did.
    EXPECT_THAT(dismissed, ElementsAre("TradeWorkerCardsForWorkers", "TradeWorkerCardsForWorkers"));
    game().Wait(1);
    // By now the trade dialog has gone, and the active dialog is the one that explains the
    // refusal.
    const auto* told = dynamic_cast<const ConfirmDialog*>(ViewManager::instance().activeDialog());
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->messageText->text,
              LocalizationManager::instance().GetText("AlertMessage_" + refusal->key, refusal->replacements));
}

} // namespace

namespace {

// Here offers and pigeons are started by typed commands instead of the board, and each command's
// result is checked by its return value and its output.
TEST_F(AdHocDialogsTest, AScriptSendsThePigeonAndMakesANamedOfferActive) {
    EXPECT_TRUE(game().Run("pigeon white"));
    EXPECT_EQ(views().GetNumInteractableDoobersOnScreen(), 1);
    EXPECT_TRUE(game().Run("adhoc show TradeWorkerCardsForWorkers"));
    EXPECT_TRUE(offers().IsOfferActive("TradeWorkerCardsForWorkers"));
    // The output is compared before the two commands that must fail, so their output plays no part
    // in it.
    EXPECT_EQ(output.str(), "sent AdHoc_Pigeon_White without an offer\nshown TradeWorkerCardsForWorkers\n");
    EXPECT_FALSE(game().Run("adhoc show Nothing"));
    EXPECT_FALSE(game().Run("pigeon grey"));
    // The two commands above are meant to fail; the logged errors are taken here without being
    // compared.
    log.TakeErrors();
}

} // namespace
