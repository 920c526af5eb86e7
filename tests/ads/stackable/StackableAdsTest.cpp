/*
 * Follows a timed bonus that grows with each video watched, through the dialog that offers it, the
 * button on the board and the effect on production. Accepting in the dialog plays a video, whose
 * reward extends an ability; the messages, timers and buttons are then checked against the
 * ability's remaining time. The first fixture replaces the video and ability configs with small
 * ones, while the second keeps the shipped ones and loads a late save.
 */
#include "ads/stackable/AdButton.h"
#include "ads/stackable/StackableAdsDialog.h"
#include "ads/videos/RewardVideoManager.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "production/boosts/AbilityManager.h"
#include "production/investments/InvestmentManager.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "shop/views/ShopScreen.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// The configs below spell this name out in their raw strings, so all of them must change together.
constexpr const char* BONUS = "AdInvestmentBonus";

/// A bonus of an hour a view, at most three hours, whose video may be watched five times a day.
class StackableAdsTest : public GameTest {
protected:
    // Three views of 3600 seconds fill the maximum of 10800. That is below the five videos a day,
    // so the full bonus and not the daily count is what stops further views here. The empty
    // effects leave production as it is.
    StackableAdsTest() {
        SetConfig("RewardVideosConfig", R"({"rewardVideos": [{"name": "StackableAdVideoReward",
            "prereqs": [{"$type": "IntervalCounterPrerequisite", "key": "Stackable", "interval": 86400, "count": 5}],
            "rewards": [{"$type": "AbilityReward", "abilityName": "AdInvestmentBonus", "duration": 3600}]}]})");
        SetConfig("AbilitiesConfig", R"({"abilities": [{"name": "AdInvestmentBonus", "stack": "Duration",
            "maxDuration": 10800, "maxDurationResetWindow": 10800, "effects": []}]})");
    }

    // Null when another dialog or none is on top. Message reads through the result without a
    // check, so a test must have the dialog open before it calls that.
    static StackableAdsDialog* Dialog() {
        return dynamic_cast<StackableAdsDialog*>(ViewManager::instance().activeDialog());
    }
    static std::string Message() { return Dialog()->messageText->text; }
    // A button counts as shown only if its parents are active too; an unset reference counts as
    // hidden.
    static bool Shown(const Ref<Button>& button) { return button && button->node().activeInHierarchy(); }
    static int Left() { return AbilityManager::instance().GetDurationRemaining(BONUS); }
    /// Any subscription that spares its holder the videos.
    static void SkipAds() {
        SubscriptionManager& subscriptions = SubscriptionManager::instance();
        subscriptions.StartSubscription(subscriptions.GetSubscriptionConfigsInGroup("SkipAds")->front()->name);
    }

    /// Accepts in the open dialog, and plays on past the video and its wait.
    void Accept(VideoAnswer answer = VideoAnswer::Watch) {
        // Set before the tap, because the tap starts the video that reads it. The answer stays
        // with the service, so each call sets it anew.
        local().ads.answer = answer;
        game().Tap("StackableAdsDialog/AcceptButton");
        game().Wait(1);
    }
};

TEST_F(StackableAdsTest, TheBonusStacksViewAfterViewUntilItsMaximumAndRunsOut) {
    Launch();
    StackableAdsDialog* opened = DialogHelper::DisplayStackableAdsDialog(false, true);
    ASSERT_TRUE(opened);
    game().Wait(1);
    EXPECT_THAT(Message(), HasSubstr("3 more fit"));
    for (int view = 1; view <= 3; ++view) {
        Accept();
        // The margin of 5 seconds covers the time that runs off while the game waits after each
        // view.
        EXPECT_NEAR(Left(), 3600 * view, 5) << view;
        ASSERT_EQ(Dialog(), opened) << "the same dialog is refilled";
        EXPECT_THAT(Message(), view < 3 ? HasSubstr(fmt::format("{} more fit", 3 - view)) : HasSubstr("hoarse"));
    }
    EXPECT_THAT(local().ads.shown(), ElementsAre("video Stackable_ads", "video Stackable_ads", "video Stackable_ads"));
    EXPECT_FALSE(Shown(Dialog()->acceptButton)) << "with no view left, no video can start from here";
    EXPECT_FALSE(Shown(Dialog()->cancelButton));
    ASSERT_TRUE(Shown(Dialog()->continueButton));
    EXPECT_EQ(AnalyticsEvents("economy_transactions").back()["context_of_offer"].StringOr(), "StackableAd");

    // A failed video is no view: the dialog shows the count unchanged.
    game().Tap("StackableAdsDialog/ContinueButton");
    game().Wait(1);
    // One hour of the full three runs out, which leaves about 7200 seconds and room for exactly
    // one more view.
    game().Away(3600);
    ASSERT_TRUE(DialogHelper::DisplayStackableAdsDialog(false, true));
    game().Wait(1);
    EXPECT_THAT(Message(), HasSubstr("1 more fit")) << "an hour has run out";
    Accept(VideoAnswer::Close);
    EXPECT_THAT(Message(), HasSubstr("1 more fit"));
    // An upper bound is enough: had the closed video counted, the time left would be near 10800.
    EXPECT_LE(Left(), 7200);
}

TEST_F(StackableAdsTest, TheCrierCallsOnlyWhileABoostRuns) {
    Launch();
    ASSERT_TRUE(DialogHelper::DisplayStackableAdsDialog(false, true));
    game().Wait(1);
    // The first video is closed early on purpose, so that the message is seen before any boost has
    // started.
    Accept(VideoAnswer::Close);
    EXPECT_EQ(Left(), 0);
    EXPECT_THAT(Message(), HasSubstr("Each short video")) << "a video closed early starts no boost";
    EXPECT_THAT(Message(), Not(HasSubstr("calling")));
    Accept();
    EXPECT_THAT(Message(), HasSubstr("calling"));
    Accept(VideoAnswer::Close);
    EXPECT_THAT(Message(), HasSubstr("calling")) << "the boost of the first view still runs";
}

TEST_F(StackableAdsTest, TheTimerShowsThreeUnitsTheButtonTwoAndBothGoBackAtTheEnd) {
    Launch();
    // 3903 seconds are 1h 5m 3s. One counted second later the dialog shows 1h 5m 2s, and the
    // button drops the seconds.
    AbilityManager::instance().ActivateAbility(BONUS, 3903);
    ASSERT_TRUE(DialogHelper::DisplayStackableAdsDialog(false, true));
    game().Wait(1.5);
    StackableAdsDialog& dialog = *Dialog();
    EXPECT_EQ(dialog.timerText->text, "Time left: 1h 5m 2s");
    EXPECT_EQ(dialog.rewardText->color, Color(14 / 255.f, 241 / 255.f, 6 / 255.f, 1));
    EXPECT_TRUE(dialog.animator->GetBool("AdActivated"));

    AdButton* button = game().scene().FindComponent<AdButton>();
    ASSERT_NE(button, nullptr) << "on the board";
    EXPECT_EQ(button->adButtonText->text, "1h 5m");
    EXPECT_TRUE(button->animator->GetBool("AdActivated"));

    // Longer than the 3903 seconds, so the bonus ends while the dialog stays open. The short wait
    // after it lets both texts catch up.
    game().Away(4000);
    game().Wait(1.5);
    // The empty bar says what it can hold.
    EXPECT_EQ(dialog.timerText->text, "0h of 3h");
    EXPECT_EQ(dialog.rewardText->color, Color::White());
    EXPECT_EQ(button->adButtonText->text, "Watch");
    EXPECT_FALSE(button->animator->GetBool("AdActivated"));
}

TEST_F(StackableAdsTest, ASkipAdsSubscriberGetsTheBonusAtOnceWithoutAVideoOrACooldown) {
    Launch();
    SkipAds();
    ASSERT_TRUE(DialogHelper::DisplayStackableAdsDialog(false, true));
    game().Wait(1);
    EXPECT_EQ(Dialog()->acceptButtonText->text, "Claim");
    EXPECT_FALSE(Shown(Dialog()->goVIPButton));
    // Launching and subscribing may report events of their own, so the number is taken just before
    // the claim.
    const size_t economyEvents = AnalyticsEvents("economy_transactions").size();
    Accept();
    EXPECT_NEAR(Left(), 3600, 5);
    EXPECT_THAT(local().ads.shown(), IsEmpty());
    EXPECT_THAT(Message(), HasSubstr("2 more fit")) << "refilled as after a view";
    // The daily count of videos is untouched, so claims do not use up the five views.
    EXPECT_EQ(UserManager::instance().GetCounter("Stackable"), 0);
    EXPECT_EQ(AnalyticsEvents("economy_transactions").size(), economyEvents) << "no video, no report of one";
}

TEST_F(StackableAdsTest, ClosingTheSubscriptionOfferRefreshesTheAcceptButton) {
    Launch();
    ASSERT_TRUE(DialogHelper::DisplayStackableAdsDialog(false, true));
    game().Wait(1);
    StackableAdsDialog* dialog = Dialog();
    EXPECT_EQ(dialog->acceptButtonText->text, "Watch");
    // The subscription starts while the dialog is already open, so its button still says "Watch"
    // until Refresh reads the new state.
    SkipAds();
    dialog->Refresh();
    EXPECT_EQ(dialog->acceptButtonText->text, "Claim");
    EXPECT_FALSE(Shown(dialog->goVIPButton));
}

TEST_F(StackableAdsTest, TheShopOpenedFromTheCrierLeadsBackToIt) {
    Launch();
    ASSERT_TRUE(DialogHelper::DisplayStackableAdsDialog(false, true));
    game().Wait(1);
    game().Tap("StackableAdsDialog/StoreButton");
    game().Wait(1);
    ASSERT_NE(dynamic_cast<ShopScreen*>(ViewManager::instance().activeScreen()), nullptr);
    game().PressBack();
    game().Wait(1);
    EXPECT_EQ(ViewManager::instance().activeScreen(), nullptr);
    ASSERT_NE(Dialog(), nullptr) << "back from the shop is back at the crier";
    // A dialog can be the active one and still be hidden, so its visibility is checked as well.
    EXPECT_TRUE(Dialog()->node().activeInHierarchy());
}

TEST_F(StackableAdsTest, WithoutAnAbilityRewardNothingOpens) {
    // Set before the launch so that the game loads it. The video now pays a resource, and without
    // an ability there is no duration for the dialog to show.
    SetConfig("RewardVideosConfig", R"({"rewardVideos": [{"name": "StackableAdVideoReward",
        "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 1}]}]})");
    Launch();
    EXPECT_EQ(DialogHelper::DisplayStackableAdsDialog(false, true), nullptr);
}

/// The shipped bonus, on the late save's running town.
class ShippedStackableAdsTest : public GameTest {
protected:
    // Built from the program's folder, so the save is found from whatever folder the tests are
    // started in.
    ShippedStackableAdsTest() { options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json"; }
};

// Each view doubles the speed of every investment for an hour, and four views fill it.
TEST_F(ShippedStackableAdsTest, EachViewDoublesInvestmentSpeedForAnHourUntilFourHoursAreFull) {
    Launch();
    InvestmentManager& investments = InvestmentManager::instance();
    const std::vector<std::string> running = investments.GetActiveInvestmentNames();
    ASSERT_FALSE(running.empty());
    // Reads the speeds in the fixed order of running, so that the lists taken before, during and
    // after the bonus can be compared index by index.
    const auto speeds = [&] {
        std::vector<double> all;
        for (const std::string& name : running)
            all.push_back(investments.GetInvestmentCurrentProductionSpeed(name));
        return all;
    };
    const std::vector<double> before = speeds();
    // A speed of zero would pass the doubling check below without showing anything.
    ASSERT_GT(before.front(), 0);

    AbilityManager& abilities = AbilityManager::instance();
    // Grants the video's reward directly, without the dialog or a video, so this test covers only
    // the bonus and its effect.
    for (int view = 1; view <= 4; ++view)
        RewardVideoManager::instance().GrantVideoRewards(StackableAdsDialog::AD_VIDEO_NAME);
    game().Wait(1);
    EXPECT_NEAR(abilities.GetDurationRemaining(BONUS), 4 * 3600, 5);
    // Four hours are the maximum, so not one more hour fits.
    EXPECT_EQ(abilities.GetRemainingActivations(BONUS, 3600), 0);
    const std::vector<double> boosted = speeds();
    for (size_t index = 0; index < running.size(); ++index)
        EXPECT_DOUBLE_EQ(boosted[index], 2 * before[index]) << running[index] << ": doubled once, however many views";

    // Ten seconds past the four hours, so that the bonus has surely ended.
    game().Away(4 * 3600 + 10);
    game().Wait(1);
    EXPECT_EQ(abilities.GetDurationRemaining(BONUS), 0);
    EXPECT_EQ(speeds(), before) << "and back once it has run out";
}

} // namespace
