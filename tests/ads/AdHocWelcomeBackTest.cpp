/*
 * Puts the welcome-back dialog up for a made-up absence and checks what its two multiplier buttons
 * grant, cost and leave on offer. The constructor sets the offers and the video, and Greet then
 * starts the game and hands the earnings straight to the idle manager instead of letting time
 * pass. The tests press the buttons through their handlers, wait for the result, and read it from
 * the resources, the ad-hoc offers and the dialog's widgets. Showing the dialog adds no earnings,
 * so the amounts checked here are only what a multiplier adds.
 */
#include "ads/adhoc/AdHocRewardManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "production/idle/IdleManager.h"
#include "production/idle/dialogs/ResourceConsumptionConfirmationDialog.h"
#include "production/idle/dialogs/WelcomeBackDialog.h"
#include "progression/ProgressionTest.h"
#include "rewards/costs/ResourceCost.h"
#include "ui/core/ViewManager.h"

using namespace testing;

/// An absence of an hour earned 100 Workers: a video doubles them, and 20 Premium triple them.
class AdHocWelcomeBackTest : public ProgressionTest {
protected:
    // Half of the 7200 seconds that the price curve spans, so the price lies midway between its
    // two points: 10 + (30 - 10) * 3600 / 7200 = 20.
    static constexpr int AWAY = 3600;

    AdHocWelcomeBackTest() {
        SetConfig("AdHocRewardConfig", R"({"offers": [
            {"$type": "AdHocVideoOfferConfig", "name": "ReturnFromOffline2X", "rewardVideoName": "Double",
             "placementName": "Back", "bonusMultiplier": 2, "offerPeriod": 600, "cooldownPeriod": 3600},
            {"$type": "AdHocExchangeOfferConfig", "name": "ReturnFromOffline3X", "resource": "Premium",
             "bonusMultiplier": 3, "offerPeriod": 600, "cooldownPeriod": 3600, "segments": [[0, 10], [7200, 30]]}]})");
        // The video has no rewards of its own, so Workers gained after it come from the offer's
        // bonusMultiplier.
        SetConfig("RewardVideosConfig", R"({"rewardVideos": [{"name": "Double", "rewards": []}]})");
    }

    // Use this only where the dialog is sure to come up, as the result is dereferenced. The wait
    // has to precede the lookup, which takes whatever dialog is active at that moment.
    WelcomeBackDialog& Greet(double premium, double earned = 100) {
        Start(R"("resources": {"Premium": )" + std::to_string(premium) + "}");
        IdleManager::instance().TryDisplayWelcomeBackDialog({{"Workers", earned}}, AWAY);
        game().Wait(1);
        return *Top<WelcomeBackDialog>();
    }

    // Gives null both when no dialog is active and when the active one is of another type, so a
    // test can assert on the type it expects.
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(ViewManager::instance().activeDialog());
    }
    static bool Offered(const std::string& name) { return AdHocRewardManager::instance().IsOfferActive(name); }
    static bool Claimed(WelcomeBackDialog& dialog) { return dialog.claimedMultiplierContainer->activeSelf(); }
};

TEST_F(AdHocWelcomeBackTest, AWatchedVideoDoublesTheEarningsAndEndsBothOffers) {
    WelcomeBackDialog& dialog = Greet(0);
    ASSERT_TRUE(dialog.firstProductionMultiplierButton->node().activeSelf());
    local().ads.answer = VideoAnswer::Watch;
    dialog.OnFirstProductionMultiplierButtonClick();
    game().Wait(2);
    EXPECT_THAT(local().ads.shown(), ElementsAre("video Back"));
    // The multiplier 2 adds 100 * (2 - 1) = 100, the part above the single earnings.
    EXPECT_EQ(Amount("Workers"), 100);
    EXPECT_TRUE(Claimed(dialog));
    // Taking one multiplier ends the other's offer too, so one absence is not multiplied twice.
    EXPECT_FALSE(Offered("ReturnFromOffline2X") || Offered("ReturnFromOffline3X"));
    EXPECT_FALSE(dialog.firstProductionMultiplierButton->node().activeSelf());
}

TEST_F(AdHocWelcomeBackTest, AVideoClosedBeforeItsRewardGrantsNothingAndLeavesTheOffers) {
    WelcomeBackDialog& dialog = Greet(0);
    local().ads.answer = VideoAnswer::Close;
    dialog.OnFirstProductionMultiplierButtonClick();
    game().Wait(2);
    EXPECT_EQ(Amount("Workers"), 0);
    EXPECT_FALSE(Claimed(dialog));
    // An unrewarded view uses up neither offer, whereas a watched one ends both.
    EXPECT_TRUE(Offered("ReturnFromOffline2X") && Offered("ReturnFromOffline3X"));
}

TEST_F(AdHocWelcomeBackTest, ThePaidMultiplierIsPricedByTheTimeAwayAndTriplesOnlyWhenPaid) {
    // 19 is one short of the price and 25 covers it with 5 to spare.
    for (const double premium : {19.0, 25.0}) {
        WelcomeBackDialog& dialog = Greet(premium);
        ASSERT_TRUE(dialog.secondProductionMultiplierButton->node().activeSelf());
        EXPECT_EQ(dialog.secondProductionMultiplierButton->text->text, "20");
        dialog.OnSecondProductionMultiplierButtonClick();
        game().Wait(1);
        // The click spends nothing yet: it opens this confirmation, with 19 Premium as well as
        // with 25, and the payment is tried when it is accepted.
        auto* confirmation = Top<ResourceConsumptionConfirmationDialog>();
        ASSERT_TRUE(confirmation);
        confirmation->OnAcceptButtonClick();
        game().Wait(1);
        const bool paid = premium >= 20;
        EXPECT_EQ(Amount("Premium"), paid ? premium - 20 : premium) << premium;
        // A paid triple adds 100 * (3 - 1) = 200; a failed payment moves neither resource and
        // leaves the offer active.
        EXPECT_EQ(Amount("Workers"), paid ? 200 : 0) << premium;
        EXPECT_EQ(Offered("ReturnFromOffline3X"), !paid) << premium;
        ViewManager::instance().CloseAllDialogs();
    }
}

TEST_F(AdHocWelcomeBackTest, APriceCurveOfFewerThanTwoPointsWithholdsThePaidMultiplier) {
    for (const char* segments : {"[]", "[[0, 10]]"}) {
        // Doubled braces are fmt's escape for literal ones, and the single pair takes the
        // segments. This replaces the constructor's configuration, so it has to come before Greet
        // starts the game.
        SetConfig("AdHocRewardConfig", fmt::format(R"({{"offers": [
            {{"$type": "AdHocVideoOfferConfig", "name": "ReturnFromOffline2X", "rewardVideoName": "Double",
             "placementName": "Back", "bonusMultiplier": 2, "offerPeriod": 600, "cooldownPeriod": 3600}},
            {{"$type": "AdHocExchangeOfferConfig", "name": "ReturnFromOffline3X", "resource": "Premium",
             "bonusMultiplier": 3, "offerPeriod": 600, "cooldownPeriod": 3600, "segments": {}}}]}})",
                                                   segments));
        WelcomeBackDialog& dialog = Greet(25);
        EXPECT_FALSE(dialog.secondProductionMultiplierButton->node().activeSelf()) << segments << " is no price";
        EXPECT_TRUE(dialog.firstProductionMultiplierButton->node().activeSelf()) << segments;
        EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("no price curve"))) << segments;
        ViewManager::instance().CloseAllDialogs();
    }
}

TEST_F(AdHocWelcomeBackTest, AnAbsenceThatEarnedNothingOffersNoMultiplierAndSellsNone) {
    WelcomeBackDialog& dialog = Greet(25, 0);
    EXPECT_FALSE(dialog.firstProductionMultiplierButton->node().activeSelf());
    EXPECT_FALSE(dialog.secondProductionMultiplierButton->node().activeSelf());
    EXPECT_TRUE(dialog.continueButton->node().activeSelf());
    EXPECT_FALSE(AdHocRewardManager::instance().GetAdHocVideRewardOfferViewed("ReturnFromOffline3X"))
        << "the offer's time waits for an absence that pays";

    // The manager is called directly here, past the hidden buttons. Earnings of 0 are refused
    // before the price is taken; earnings of 10 add 10 * (3 - 1) = 20 Workers and leave 25 - 20 =
    // 5 Premium.
    const auto price = std::make_shared<ResourceCost>("Premium", 20);
    EXPECT_FALSE(IdleManager::instance().TryMultiplyWelcomeBackDialogResources({{"Workers", 0}}, 3, price, AWAY));
    EXPECT_EQ(Amount("Premium"), 25) << "no price for a multiple of nothing";
    EXPECT_TRUE(IdleManager::instance().TryMultiplyWelcomeBackDialogResources({{"Workers", 10}}, 3, price, AWAY));
    EXPECT_EQ(Amount("Premium"), 5);
    EXPECT_EQ(Amount("Workers"), 20);
}
