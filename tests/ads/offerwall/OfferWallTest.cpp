/*
 * Runs the offer wall against the local ad service, from opening it to the credits that reach the
 * inbox. Opening stores an engagement time with the player, and for a while after it the manager
 * polls the service for credits and posts each as an inbox item. The tests move that time or the
 * clock, let the game run, then read the inbox, the alerts and the events. Several of them quit or
 * kill the game and launch it again, to check what has been saved by then.
 */
#include <algorithm>

#include "ads/offerwall/OfferWallManager.h"
#include "ads/platform/AdPlatformManager.h"
#include "engine/render/Bitmap.h"
#include "framework/time/TimeManager.h"
#include "rewards/ResourceReward.h"
#include "services/inbox/InboxManager.h"
#include "shop/views/ShopScreen.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/links/DeepLinkPanel.h"

using namespace testing;

namespace {

/// The game with a wall of its own: polled every 30 seconds for an hour after an opening, two failure alerts.
class OfferWallTest : public GameTest, public Tracked {
protected:
    OfferWallTest() {
        SetConfig("OfferWallConfig", R"({"maxFailedAlerts": 2, "pollingCheckInterval": 30,
                                         "pollingEngagementInterval": 3600})");
    }

    // The event listened to reports failed polls, so polls stays at 0 while the service answers. A
    // test that counts polls must first set pollsSucceed to false.
    void Start() {
        Launch();
        Listen(AdPlatformManager::offerWallGetCreditsFailedEvent, [this] { ++polls; });
    }

    static OfferWallManager& wall() { return OfferWallManager::instance(); }
    static int Now() { return TimeManager::instance().GetServerTime(); }
    // Moves the stored time of the last opening into the past, which opens or ends the polling
    // window without showing the wall.
    static void EngagedAgo(int seconds) {
        UserManager::instance().SetTimer(OfferWallManager::LAST_OFFERWALL_ENGAGEMENT_TIMESTAMP, Now() - seconds);
    }

    /// The "Premium" and tags of each item of the main inbox.
    static std::vector<std::string> Inbox() {
        std::vector<std::string> items;
        // A missing inbox gives an empty list, and items whose reward is not a resource are left
        // out.
        if (const InboxItems* inbox = InboxManager::instance().GetInbox(InboxType::Default))
            for (const auto& item : *inbox)
                if (const auto* gems = dynamic_cast<const ResourceReward*>(item->reward.get()))
                    items.push_back(fmt::format("{} {} {}", gems->amount, gems->resourceName, item->SummarizeTags()));
        return items;
    }

    /// The messages of the alerts on the stack, oldest first, which it then closes.
    static std::vector<std::string> TakeAlerts() {
        std::vector<std::string> alerts;
        // Each closing uncovers the dialog below, so the newest message comes first and the list
        // is reversed afterwards. The loop ends at the first active dialog that is not a
        // ConfirmDialog. One without options still adds an empty text, so the number of alerts
        // stays right.
        while (auto* dialog = dynamic_cast<ConfirmDialog*>(ViewManager::instance().activeDialog())) {
            alerts.push_back(dialog->options() ? dialog->options()->messageText : "");
            ViewManager::instance().CloseDialog(dialog);
        }
        std::ranges::reverse(alerts);
        return alerts;
    }

    /// A credit as the service sends it, taken in by the next poll.
    void Credit(Json credit) {
        local().ads.AddCredit(std::move(credit));
        // Polls run only within the hour after an opening, so the credit would not be fetched
        // without this.
        EngagedAgo(1);
        // Polls come 31 seconds apart, so 32 seconds are sure to hold one.
        game().Wait(32);
    }

    int polls = 0;
};

TEST_F(OfferWallTest, PollsEveryIntervalAndASecondWhileThePlayerEngagedWithinTheHourAndTheWallIsClosed) {
    Start();
    local().ads.pollsSucceed = false; // so that each poll is heard
    SetConfig("OfferWallConfig", "{}");
    // Short frames keep each poll close to its due second, so that the count below is exact.
    game().SetFrameSeconds(0.25);

    EngagedAgo(600);
    game().Wait(100);
    // A fifth poll would be due at 124 seconds, after the wait has ended.
    EXPECT_EQ(polls, 4) << "at once, then 31, 62 and 93 seconds later";
    // Failed polls raise alerts, which would otherwise still lie on the stack when the wall opens.
    TakeAlerts();

    polls = 0;
    // The opening renews the engagement time, so the silence that follows comes from the open wall
    // and not from a window that has run out.
    wall().DisplayOfferWall("Test");
    game().Wait(100);
    ASSERT_TRUE(AdPlatformManager::instance().isOfferWallOpened());
    EXPECT_EQ(polls, 0) << "not while the wall is open";
    game().Tap("LocalOfferWall/Close");
    game().Wait(1);
    TakeAlerts();

    // Counted anew from here, so that a poll made in the second after the closing is left out.
    polls = 0;
    EngagedAgo(7200);
    game().Wait(100);
    EXPECT_EQ(polls, 0) << "two hours after the last opening";

    UserManager::instance().SetTimer(OfferWallManager::LAST_OFFERWALL_ENGAGEMENT_TIMESTAMP, 0);
    game().Wait(100);
    EXPECT_EQ(polls, 0) << "a player who never opened the wall";
}

TEST_F(OfferWallTest, OpeningTheWallStartsTheWindowAndItOutlastsARestart) {
    Start();
    // Read before the wall opens, because the clock moves on during the wait.
    const int openedAt = Now();
    ASSERT_TRUE(wall().IsOfferWallAvailable());
    wall().DisplayOfferWall("ShopDialog");
    game().Wait(1);
    EXPECT_EQ(UserManager::instance().GetTimer(OfferWallManager::LAST_OFFERWALL_ENGAGEMENT_TIMESTAMP), openedAt);
    EXPECT_FALSE(ViewManager::instance().IsMainCameraActive()) << "the wall covers the game";
    // and is drawn in its place: the middle row of the screen crosses its panel, not only the bare background.
    const Bitmap picture = game().Picture();
    // The row's first pixel serves as the background colour; one pixel that differs from it shows
    // that something is drawn across the middle.
    const std::span<uint32_t> middle = picture.Row(picture.height() / 2);
    EXPECT_TRUE(std::ranges::any_of(middle, [&](uint32_t pixel) { return pixel != middle.front(); }))
        << "the wall is not drawn while the game's camera is off";
    EXPECT_THAT(AnalyticsEvents("nav_actions"), Contains(Truly([](const Json& event) {
                    return event["origin"].StringOr() == "ShopDialog" &&
                           event["nav_element_name"].StringOr() == "Offerwall";
                })));
    game().Tap("LocalOfferWall/Close");
    game().Wait(1);
    EXPECT_TRUE(ViewManager::instance().IsMainCameraActive());
    EXPECT_THAT(TakeAlerts(), ElementsAre(HasSubstr("little while"))) << "nothing came yet";

    Quit();
    // The listener added by Start goes on counting after this launch. The one poll within two
    // seconds can only come from an engagement time read back from the save, as nothing opens the
    // wall again.
    Launch();
    local().ads.pollsSucceed = false;
    game().Wait(2);
    EXPECT_EQ(polls, 1) << "the opening is saved with the player";
}

TEST_F(OfferWallTest, ACreditReachesTheInboxOnceAsPremiumAndOutlastsAKill) {
    Start();
    // Left waiting at the service, so that the next poll brings two credits at once and their
    // order can be checked.
    local().ads.AddCredit(Json::MakeObject({{"credits", 10}}));
    Credit(Json::MakeObject({{"credits", 25}}));
    EXPECT_THAT(Inbox(), ElementsAre("10 Premium OfferWallCreditReward", "25 Premium OfferWallCreditReward"))
        << "in the order earned";
    EXPECT_EQ(AnalyticsEvents("economy_transactions").back()["type"].StringOr(), "OfferWall");
    const auto events = PlayerEvents("player_credited_offerwall");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["Rewards"].items().at(0)["reward"]["amount"].DoubleOr(0), 25);

    // Gives the game time to save before it is killed. The 40 seconds after the launch then span a
    // whole polling interval, in which a credit delivered twice would show.
    game().Wait(3);
    Kill();
    Launch();
    game().Wait(40);
    EXPECT_THAT(Inbox(), ElementsAre("10 Premium OfferWallCreditReward", "25 Premium OfferWallCreditReward"))
        << "neither lost nor granted again";
}

TEST_F(OfferWallTest, ACreditOutlastsAKillBeforeItsSaveAndIsPostedOnceAgain) {
    Start();
    local().ads.AddCredit(Json::MakeObject({{"credits", 25}}));
    EngagedAgo(1);
    // Stops as soon as the item is in the inbox, so that the kill comes before the save.
    ASSERT_TRUE(game().WaitUntil([] { return !Inbox().empty(); }));
    Kill(); // before the save, which the service's one sending cannot wait for
    Launch();
    game().Step(2);
    EXPECT_THAT(Inbox(), ElementsAre("25 Premium OfferWallCreditReward"));

    Kill(); // and again before the save of the posting
    Launch();
    // This time the wait lets the posting be saved. The last launch then shows that the credit is
    // no longer held for posting: a second item would appear if it were.
    game().Wait(3);
    EXPECT_THAT(Inbox(), ElementsAre("25 Premium OfferWallCreditReward"));
    Kill();
    Launch();
    game().Wait(3);
    EXPECT_THAT(Inbox(), ElementsAre("25 Premium OfferWallCreditReward")) << "once saved, not posted again";
}

TEST_F(OfferWallTest, ACreditThatCannotBeGrantedIsRefusedWithAnErrorAndOneWithNoWholeCreditIsDropped) {
    Start();
    // Both carry a value that cannot become a count of credits: 1 << 32 is 4294967296, beyond a
    // 32-bit integer, and true is not a number. Each must be reported as an error.
    const Json unreadable[] = {
        Json::MakeObject({{"credits", std::int64_t(1) << 32}}),
        Json::MakeObject({{"credits", true}}),
    };
    // None of these holds one whole credit: the count is missing, zero, negative, not numeric or
    // below 1. They are dropped without an error, whether the value comes as a number or as text.
    const Json empty[] = {
        Json(),
        Json::MakeObject(),
        Json::MakeObject({{"credits", 0}}),
        Json::MakeObject({{"credits", -5}}),
        Json::MakeObject({{"credits", "-5"}}),
        Json::MakeObject({{"credits", "ten"}}),
        Json::MakeObject({{"credits", 0.5}}),
        Json::MakeObject({{"credits", "0.5"}}),
    };
    for (const Json& credit : unreadable) {
        wall().ProcessOfferWallCredit(credit);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Refused an offer wall credit"))) << credit.Dump();
    }
    for (const Json& credit : empty) {
        wall().ProcessOfferWallCredit(credit);
        EXPECT_THAT(log.TakeErrors(), IsEmpty()) << credit.Dump() << " earns nothing, and that is no fault";
    }
    // Sent by the service: one without a whole credit is dropped on its way in, one that cannot be granted refused.
    for (const Json& credit : unreadable)
        local().ads.AddCredit(credit);
    for (const Json& credit : empty)
        local().ads.AddCredit(credit);
    // One poll takes in all ten credits. Exactly two errors mean that the other eight stayed
    // silent and that a refused credit does not hold up those after it.
    EngagedAgo(1);
    game().Wait(32);
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("Refused an offer wall credit"))));
    EXPECT_THAT(Inbox(), IsEmpty());
    EXPECT_THAT(PlayerEvents("player_credited_offerwall"), IsEmpty());

    wall().ProcessOfferWallCredit(Json::MakeObject({{"credits", "7"}}));
    EXPECT_THAT(Inbox(), ElementsAre("7 Premium OfferWallCreditReward")) << "a count sent as its decimal text";
    // A fraction of one credit or more is the whole credits it holds, as an integer's conversion gives.
    wall().ProcessOfferWallCredit(Json::MakeObject({{"credits", 2.5}}));
    wall().ProcessOfferWallCredit(Json::MakeObject({{"credits", "3.9"}}));
    // Fractions are cut off and not rounded: 2.5 gives 2 and 3.9 gives 3.
    EXPECT_THAT(Inbox(), ElementsAre("7 Premium OfferWallCreditReward", "2 Premium OfferWallCreditReward",
                                     "3 Premium OfferWallCreditReward"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(OfferWallTest, FailureAlertsStopAtTheCapAndTheCameraComesBackEachTime) {
    Start();
    LocalAdService& ads = local().ads;
    ads.offerWallShows = false;
    // One attempt more than the cap of two, so the third must fail without an alert and still give
    // the camera back.
    for (int attempt = 0; attempt < 3; ++attempt) {
        wall().DisplayOfferWall("Test");
        game().Wait(1);
        EXPECT_TRUE(ViewManager::instance().IsMainCameraActive()) << attempt;
    }
    EXPECT_THAT(TakeAlerts(), ElementsAre(HasSubstr("no offers"), HasSubstr("no offers"))) << "two at most";

    ads.pollsSucceed = false;
    // The polls now run and fail, but the two alerts already shown have used up the cap.
    EngagedAgo(1);
    game().Wait(32);
    EXPECT_THAT(TakeAlerts(), IsEmpty()) << "the cap is shared by both failures";
}

TEST_F(OfferWallTest, TheShopsLinkOpensTheWallOrSaysThatItIsUnavailable) {
    const auto tapTheLink = [this] {
        ViewManager::instance().LoadScreen<ShopScreen>(
            [](BaseScreen& screen) { static_cast<ShopScreen&>(screen).MoveToShopCategory({}); });
        game().Wait(2);
        // The cast to a reference throws if the shop is not the active screen, so the test fails
        // here and does not go on with a null pointer.
        dynamic_cast<ShopScreen&>(*ViewManager::instance().activeScreen()).offerWallLinkPanel->OnLinkButtonClick();
        game().Wait(1);
    };
    Start();
    tapTheLink();
    EXPECT_THAT(local().ads.shown(), ElementsAre("offer wall"));
    EXPECT_THAT(TakeAlerts(), IsEmpty());
    game().Tap("LocalOfferWall/Close");
    game().Wait(1);
    // Closing the wall raises an alert of its own, which is dropped so that the last check sees
    // only the one from the link.
    TakeAlerts();

    // Closed to this player by its conditions.
    PatchConfig("OfferWallConfig", R"({"enablePrereqs": [{"$type": "DisabledPrerequisite", "disabled": true}]})");
    Quit();
    Start();
    EXPECT_FALSE(wall().IsOfferWallAvailable());
    tapTheLink();
    EXPECT_THAT(local().ads.shown(), IsEmpty());
    EXPECT_THAT(TakeAlerts(), ElementsAre(HasSubstr("no offers")));
}

TEST_F(OfferWallTest, APromotionRunsWhileItHasABonusAndItsConditionsPassAndCountsDownToItsEnd) {
    // A day after the start.
    PatchConfig("OfferWallConfig", R"({"promoBonus": 20,
        "promoPrereqs": [{"$type": "EndPrerequisite", "date": "2027-01-16T08:00:00Z"}]})");
    Start();
    EXPECT_TRUE(wall().IsPromoActive());
    EXPECT_NEAR(wall().GetPromoTimeLeft(), 86400, 10);
    // Two days away from an end one day ahead leave about -86400 seconds.
    game().Away(2 * 86400);
    EXPECT_FALSE(wall().IsPromoActive());
    EXPECT_LT(wall().GetPromoTimeLeft(), 0) << "negative once passed";

    // With no conditions there is no end to count to, so the time left is 0 and not negative. The
    // zero bonus alone turns the promotion off.
    PatchConfig("OfferWallConfig", R"({"promoBonus": 0, "promoPrereqs": null})");
    Quit();
    Start();
    EXPECT_FALSE(wall().IsPromoActive()) << "no bonus, no promotion";
    EXPECT_EQ(wall().GetPromoTimeLeft(), 0) << "no end date";

    // Without the file the wall is off and its limits are endless.
    SetConfig("OfferWallConfig", "[]");
    Quit();
    Start();
    // Discards the errors logged while loading, since only the warning is checked.
    log.TakeErrors();
    EXPECT_THAT(log.TakeWarnings(), Contains("Unable to load offer wall config."));
    EXPECT_FALSE(wall().IsOfferWallAvailable());
    // At the largest integer the next poll never comes due in practice.
    EXPECT_EQ(wall().GetPollingCheckInterval(), std::numeric_limits<int>::max());
    EXPECT_EQ(wall().GetEnablePrerequisites(), nullptr);
}

} // namespace
