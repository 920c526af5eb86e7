/*
 * Launches a game with events scheduled around `NOW`, moves the server clock, and checks what the
 * navigation bar's event button shows, opens and puts forward. The tests call `SetSchedules`
 * before `Launch`, then either refresh the button by hand or let frames run after a clock change.
 * The timer of when the event was last seen links the tests of opening the info dialog to those of
 * highlighting.
 */
#include "events/views/EventNavigationButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "events/leaderboards/ProgressionLeaderboardHelper.h"
#include "events/leaderboards/views/TieredLeaderboardDialog.h"
#include "events/views/EventViewsFixture.h"
#include "events/views/UserEventInfoDialog.h"
#include "events/views/UserEventMilestonesDialog.h"
#include "state/user/UserManager.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/progress/ProgressBarBehaviour.h"

using namespace testing;

namespace {

using Answer = BaseNavigationButton::Highlight;

class EventNavigationTest : public EventViewsTest {
protected:
    // Uses `EXPECT_TRUE` because gtest's `ASSERT_` macros return without a value and cannot stand
    // in a function that returns a reference. After `Enter` the tests call this again and don't
    // reuse an earlier reference.
    EventNavigationButton& button() const {
        NavigationBar* bar = ViewManager::instance().GetNavigationBar();
        EXPECT_TRUE(bar);
        auto* event = bar ? dynamic_cast<EventNavigationButton*>(bar->eventButton()) : nullptr;
        EXPECT_TRUE(event);
        return *event;
    }
    // Reads the timer kept under `GameMode::Default`, the same entry that the cooldown test writes
    // by hand.
    static int LastSeen() {
        return UserManager::instance().GetTimer("NavigationButtonHighlightEventLastSeen", GameMode::Default);
    }
};

TEST_F(EventNavigationTest, TheButtonOffersTheRunningEventThenTheNextOneAndOpensItsInfo) {
    // Leaves a gap from 2 to 3 days in which neither event runs, and nothing at all from day 4 on.
    SetSchedules({Schedule(FAIR, -DAY, 2 * DAY), Schedule(LATER, 3 * DAY, 4 * DAY)});
    Launch();
    EventNavigationButton& event = button();
    EXPECT_TRUE(event.IsOffered());
    event.RefreshEvent();
    EXPECT_TRUE(event.isEventActive);
    ASSERT_TRUE(event.eventScheduleToUse);
    EXPECT_EQ(event.eventScheduleToUse->name, FAIR);
    EXPECT_TRUE(event.timerText->node().activeSelf());
    EXPECT_TRUE(event.banner->activeSelf());
    // The end is at `2 * DAY`, so once a second has passed since `NOW` only one whole day is left,
    // and the hours are dropped.
    EXPECT_EQ(event.timerText->text, "1d") << "one unit, abbreviated";

    event.Select();
    auto* info = Top<UserEventInfoDialog>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isEventActive);
    EXPECT_TRUE(info->goToEventButton->node().activeSelf());
    // Kept for the second half of the test, where opening the info of a coming event must leave
    // the timer at this same value.
    const int seen = LastSeen();
    EXPECT_EQ(seen, Clock()) << "seeing the running event silences the highlight";
    EXPECT_FALSE(event.isSelected());
    // The first info dialog has to be gone before the next `Select`, or `Top` could find it again
    // and the later checks would read the wrong event.
    ViewManager::instance().CloseAllDialogs();
    game().Step();

    // Between the two events the next one is shown, counting down to its start, and it cannot be entered yet.
    SetClock(2 * DAY + 1);
    // The clock stands one second past the end of `FAIR`. No frame has run since it moved, so the
    // refresh is called directly.
    event.RefreshEvent();
    EXPECT_FALSE(event.isEventActive);
    EXPECT_EQ(event.eventScheduleToUse->name, LATER);
    EXPECT_FALSE(event.timerText->node().activeSelf()) << "the countdown shows only while an event runs";
    EXPECT_FALSE(event.banner->activeSelf()) << "nor its badge, empty";
    event.Select();
    info = Top<UserEventInfoDialog>();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->isEventActive);
    EXPECT_EQ(info->eventScheduleConfig->name, LATER);
    EXPECT_FALSE(info->goToEventButton->node().activeSelf());
    EXPECT_EQ(info->timerProgressBar->maxValue(), 1);
    EXPECT_EQ(info->timerProgressBar->currentValue(), 0);
    EXPECT_EQ(LastSeen(), seen) << "an event to come is not a running one";
    ViewManager::instance().CloseAllDialogs();
    game().Step();

    // `LATER` ended at `4 * DAY`. There is no `RefreshEvent` here, so `IsOffered` has to follow
    // the clock by itself.
    SetClock(5 * DAY);
    EXPECT_FALSE(event.IsOffered()) << "nothing to show, and no tiered leaderboard";
}

TEST_F(EventNavigationTest, InsideTheEventTheButtonOpensTheMilestones) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    // The switch has finished when `Enter` returns, so the button is looked up in the event's own
    // mode.
    Enter(FAIR);
    button().Select();
    EXPECT_TRUE(Top<UserEventMilestonesDialog>());
}

TEST_F(EventNavigationTest, TheButtonChoosesAgainWhenItsEventRunsOut) {
    SetSchedules({Schedule(FAIR, -DAY, 100), Schedule(LATER, 200, DAY)});
    Launch();
    EventNavigationButton& event = button();
    event.RefreshEvent();
    ASSERT_EQ(event.eventScheduleToUse->name, FAIR);

    // 150 lies between the end of `FAIR` at 100 and the start of `LATER` at 200. The test calls no
    // refresh of its own after this; waiting lets the game's frames do it.
    SetClock(150);
    game().Wait(1.5);
    EXPECT_FALSE(event.isEventActive);
    ASSERT_TRUE(event.eventScheduleToUse);
    EXPECT_EQ(event.eventScheduleToUse->name, LATER) << "the frame's refresh chose the next event";
}

TEST_F(EventNavigationTest, TheRunningEventIsPutForwardOnceItsCooldownHasPassedSinceItWasSeen) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)}, R"("navigationButtonHighlightCooldownPeriod": 3600)");
    Launch();
    EventNavigationButton& event = button();
    EXPECT_EQ(event.TryHighlight(), Answer::Mine) << "never seen";
    EXPECT_EQ(event.GetDisplayName(), "NewEvent");
    EXPECT_TRUE(event.IsDynamicDisplayLinkEnabled());

    // Sets the clock back to exactly `NOW` to make the sums exact: 3599 seconds since the event
    // was seen is one short of 3600, and `SetClock(1)` makes it 3600, which is enough.
    SetClock(0);
    UserManager::instance().SetTimer("NavigationButtonHighlightEventLastSeen", NOW - 3599, GameMode::Default);
    EXPECT_EQ(event.TryHighlight(), Answer::NotMine);
    EXPECT_FALSE(event.IsDynamicDisplayLinkEnabled());
    SetClock(1);
    EXPECT_EQ(event.TryHighlight(), Answer::Mine) << "exactly the cooldown";

    // The cooldown has passed and `FAIR` still runs, so only the change of mode can turn the
    // answer to `NotMine`.
    Enter(FAIR);
    EXPECT_EQ(button().TryHighlight(), Answer::NotMine) << "not inside the event";
}

TEST_F(EventNavigationTest, WithoutACooldownOrARunningEventNothingIsPutForward) {
    SetSchedules({Schedule(FAIR, DAY, 2 * DAY)}, R"("navigationButtonHighlightCooldownPeriod": 3600)");
    Launch();
    EXPECT_EQ(button().TryHighlight(), Answer::NotMine) << "an event to come";
    // The clock is on the event's first second, which already counts as running.
    SetClock(DAY);
    EXPECT_EQ(button().TryHighlight(), Answer::Mine);

    // Leaving out `members` drops the cooldown from the configuration. The event runs this time,
    // so the missing cooldown alone decides the answer.
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    EXPECT_EQ(button().TryHighlight(), Answer::NotMine) << "a cooldown of 0 is never";
}

TEST_F(EventNavigationTest, AfterATieredEventWithNoneToComeTheButtonLeadsToItsLeaderboard) {
    const std::string tiered = Schedule(FAIR, -3 * DAY, -DAY);
    // `Schedule` gives the text of a JSON object. Cutting its last character, the closing brace,
    // makes room for one more member before the brace is put back.
    SetSchedules({tiered.substr(0, tiered.size() - 1) + R"(, "useLeaderboardTiers": true})"}, {}, true);
    // The tiers come from the backend's title data and not from a configuration file, so they are
    // set through the callback given to `Launch`.
    Launch([this] {
        local().backend.titleData["tieredLeaderboardData"] = R"({"tiers": [{"percent": 1.0}, {"players": 3}]})";
    });
    EventNavigationButton& event = button();
    ASSERT_TRUE(EventNavigationButton::ShouldShowLeaderboardButton());
    EXPECT_TRUE(event.IsOffered());
    event.RefreshEvent();
    EXPECT_FALSE(event.isEventActive);
    EXPECT_FALSE(event.eventScheduleToUse);
    EXPECT_EQ(event.icon->sprite, event.leaderboardIconSprite);

    // `Select` waits for the leaderboard model, since the dialog is expected straight after it.
    ASSERT_TRUE(game().WaitUntil([] { return ProgressionLeaderboardHelper::GetLeaderboardModelForTier() != nullptr; }));
    event.Select();
    EXPECT_TRUE(Top<TieredLeaderboardDialog>());
    EXPECT_FALSE(event.isSelected());
}

TEST_F(EventNavigationTest, ALockedButtonSaysAtWhichTownTheEventsOpen) {
    // The event is running, so the unlock level is all that holds the button back, and its number
    // must appear in the text.
    SetSchedules({Schedule(FAIR, -DAY, DAY)}, R"("unlockLevel": 4)");
    Launch();
    EventNavigationButton& event = button();
    EXPECT_FALSE(event.CanSelect());
    EXPECT_TRUE(event.disabledContainer->activeSelf());
    EXPECT_THAT(event.GetDisabledText(), HasSubstr("4"));
    EXPECT_FALSE(event.banner->activeSelf());
}

} // namespace
