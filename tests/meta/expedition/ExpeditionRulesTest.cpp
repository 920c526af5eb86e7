/*
 * Tests the rules that turn a clock into the state of an expedition: which day is today, which
 * days are claimable, missed or blocked, how a course scores, and what a restart, a course change
 * or a changed configuration does to a saved model. No game is launched. A fixture hands the rules
 * functions for the time, the time zone offset and the on/off switch, and collects the actions
 * they report. Most tests move the fixture's time, call the rules on a model and then read its
 * days, because states change in such a call and not by the passing of time itself.
 */
#include "meta/expedition/ExpeditionRules.h"

#include "engine/core/Tracked.h"
#include "framework/time/TimeUtil.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr int DAY = TimeUtil::SECONDS_PER_DAY;
// Any start other than 0 would do for most tests: a start date of 0 stands for a course that has
// not begun.
constexpr int START = 1'700'000'000;

/// Courses of days that carry nothing: the rules look only at how many there are.
std::shared_ptr<ExpeditionConfig> Config(std::vector<int> dayCounts, int saves = 2, bool calendar = false) {
    // One number per course, so {7, 3} gives a course of seven days and one of three.
    auto config = std::make_shared<ExpeditionConfig>();
    config->saves = saves;
    config->useCalendarDays = calendar;
    for (int count : dayCounts) {
        auto course = std::make_shared<Course>();
        for (int i = 0; i < count; ++i)
            course->days.push_back(std::make_shared<Day>());
        config->courses.push_back(course);
    }
    return config;
}

/// Rules on a clock that the test moves, with the actions they report.
struct Fixture {
    explicit Fixture(std::shared_ptr<ExpeditionConfig> config, int offset = 0)
        : rules(std::move(config), {[this] { return now; }, [offset] { return offset; }, [this] { return enabled; },
                                    [this](const std::string& action) { actions.push_back(action); }}) {}

    /// A model built and started at `START`.
    ExpeditionModel Started() {
        // Update on an empty model builds the courses and starts the first one at the current
        // time, so `now` is set back to START beforehand.
        ExpeditionModel model;
        now = START;
        rules.Update(model);
        return model;
    }

    std::vector<DayState> States(const CourseModel& course) const {
        std::vector<DayState> states;
        for (const auto& day : course.days)
            states.push_back(day->state);
        return states;
    }

    int now = START;
    bool enabled = true;
    std::vector<std::string> actions;
    ExpeditionRules rules;
};

using enum DayState;

// Compares the two ways of counting: whole periods of 86,400 seconds since the start, and changes
// of date on the player's clock.
TEST(ExpeditionRulesTest, TheDayIndexCountsWholePeriodsOrCalendarDatesAndStopsAtTheLastDay) {
    struct Case {
        int started;
        int elapsed;
        bool calendar;
        int offset;
        int index;
    };
    // 23:50 UTC one day, and an hour ahead of UTC for the player.
    const int lateEvening = START - START % DAY + DAY - 600;
    // From 23:50, 900 seconds lead to 00:05: a new date but no whole period, so 1 by calendar and
    // 0 without. Two days less 1200 seconds end at 23:30 on the second date after, index 2. One
    // second before the start still gives 0, and more than a day before gives -1. Forty days stop
    // at 6, the last of seven.
    const std::vector<Case> cases = {
        {START, 0, false, 0, 0},
        {START, DAY - 1, false, 0, 0},
        {START, DAY, false, 0, 1},
        {START, 3 * DAY + 5, false, 0, 3},
        {START, 40 * DAY, false, 0, 6},
        {START, -1, false, 0, 0},
        {START, -DAY - 1, false, 0, -1},
        {lateEvening, 900, true, 0, 1},
        {lateEvening, 900, false, 0, 0},
        {lateEvening, 300, true, 0, 0},
        {lateEvening - 3600, 900, true, 3600, 1},
        {lateEvening - 3600, 900, true, 0, 0},
        {lateEvening, 2 * DAY - 1200, true, 0, 2},
    };
    for (const Case& c : cases) {
        Fixture fixture(Config({7}, 2, c.calendar), c.offset);
        CourseModel course;
        // The days are null pointers here. That is enough because the index needs their number and
        // not their contents.
        course.days.resize(7);
        course.startDate = c.started;
        fixture.now = c.started + c.elapsed;
        EXPECT_EQ(fixture.rules.GetCurrentDayIndex(course), c.index)
            << "started " << c.started << ", " << c.elapsed << " s later, calendar " << c.calendar << ", offset "
            << c.offset;
    }
    Fixture fixture(Config({7}));
    // Without a start date there is no current day: the index is -1 and the day null, which
    // callers have to allow for.
    CourseModel notStarted;
    notStarted.days.resize(7);
    EXPECT_EQ(fixture.rules.GetCurrentDayIndex(notStarted), -1);
    EXPECT_EQ(fixture.rules.GetCurrentDay(notStarted), nullptr);
}

// The Fail rows have more missed days than saves: three against two, one against none, two against
// one. The Perfect rows have no missed and no blocked day, which includes a course without days.
// Two missed days that the saves cover read as Caution with 2 saves as with 5, while three missed
// with 5 saves read as Good.
TEST(ExpeditionRulesTest, TheScoreWeighsMissedDaysAgainstTheSavesLeft) {
    struct Case {
        std::vector<DayState> days;
        int saves;
        CourseScore score;
    };
    const std::vector<Case> cases = {
        {{Claimed, Claimable, Blocked, Blocked}, 2, CourseScore::Good},
        {{Claimed, Claimed, Claimed, Claimable}, 2, CourseScore::Perfect},
        {{}, 0, CourseScore::Perfect},
        {{Missed, Claimable, Blocked, Blocked}, 2, CourseScore::Good},
        {{Missed, Missed, Claimable, Blocked}, 2, CourseScore::Caution},
        {{Missed, Missed, Missed, Claimable}, 2, CourseScore::Fail},
        {{Missed, Missed, Missed, Claimable, Blocked}, 5, CourseScore::Good},
        {{Missed, Missed, Claimable, Blocked, Blocked}, 5, CourseScore::Caution},
        {{Missed, Claimable}, 0, CourseScore::Fail},
        // A day bought back: one save spent and the day claimed leave the difference as it was.
        {{Claimed, Missed, Claimable, Blocked}, 1, CourseScore::Good},
        {{Claimed, Missed, Missed, Claimable}, 1, CourseScore::Fail},
    };
    for (const Case& c : cases) {
        // The score is worked out from the course's own days and saves, so neither rules nor a
        // clock are needed.
        CourseModel course;
        course.saves = c.saves;
        for (DayState state : c.days) {
            course.days.push_back(std::make_shared<DayModel>());
            course.days.back()->state = state;
        }
        EXPECT_EQ(course.GetScore(), c.score) << testing::PrintToString(c.days) << " with " << c.saves << " saves";
    }
}

// Takes one model through a return after four days, the end of the course, a clock set back and a
// spell with the expedition switched off.
TEST(ExpeditionRulesTest, ANewModelStartsTheFirstCourseAndAReturnMissesTheDaysBetween) {
    Fixture fixture(Config({7, 3}));
    ExpeditionModel model = fixture.Started();
    ASSERT_EQ(model.courses.size(), 2u);
    EXPECT_EQ(model.courses[0]->startDate, START);
    EXPECT_EQ(model.courses[1]->startDate, 0);
    EXPECT_EQ(model.courses[0]->saves, 2);
    EXPECT_EQ(model.courses[0]->restarts, 0) << "a start from nothing is no restart";
    EXPECT_THAT(fixture.States(*model.courses[0]),
                ElementsAre(Claimable, Blocked, Blocked, Blocked, Blocked, Blocked, Blocked));
    EXPECT_THAT(fixture.States(*model.courses[1]), Each(Blocked));

    int raised = 0;
    // Listens only after Started, so the update that built the model is not counted.
    Tracked listener;
    listener.Listen(model.modelUpdatedEvent, [&](ExpeditionModel&) { ++raised; });
    model.courses[0]->days[0]->ClaimReward(false);
    // Four whole days and a minute make index 4 today. Day 0 was claimed and stays so, and days 1
    // to 3 turn from blocked to missed without having been claimable in between.
    fixture.now = START + 4 * DAY + 60;
    fixture.rules.Update(model);
    EXPECT_THAT(fixture.States(*model.courses[0]),
                ElementsAre(Claimed, Missed, Missed, Missed, Claimable, Blocked, Blocked));
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(fixture.actions, ElementsAre("CourseFailed")) << "three missed days with two saves";
    fixture.rules.Update(model);
    EXPECT_THAT(fixture.actions, SizeIs(1)) << "reported when the score turns, not while it stays";

    // Past the last day nothing is claimable, and today stays the last day.
    fixture.now = START + 30 * DAY;
    fixture.rules.Update(model);
    EXPECT_THAT(fixture.States(*model.courses[0]),
                ElementsAre(Claimed, Missed, Missed, Missed, Missed, Missed, Missed));
    EXPECT_EQ(fixture.rules.GetCurrentDayIndex(*model.courses[0]), 6);

    // A clock set back makes a missed day claimable again; while the expedition is off nothing moves.
    fixture.now = START + 2 * DAY;
    // The clock moves back to day 2 while the expedition is off, so day 2 must stay missed until
    // the update after it is switched on again.
    fixture.enabled = false;
    fixture.rules.Update(model);
    EXPECT_EQ(model.courses[0]->days[2]->state, Missed);
    fixture.enabled = true;
    fixture.rules.Update(model);
    EXPECT_EQ(model.courses[0]->days[2]->state, Claimable);
    // One update after the absence, one repeated, one past the end, one while switched off and one
    // after that make five.
    EXPECT_EQ(raised, 5) << "every update raises it, also one while the expedition is off";
}

// Nothing claims a day ahead of the clock, so a clock set back leaves one claimable day at most, and none before the
// course's start; the day is claimable again once its date comes back.
TEST(ExpeditionRulesTest, AClockSetBackLeavesNoClaimableDayAheadOfIt) {
    Fixture fixture(Config({7}));
    ExpeditionModel model = fixture.Started();
    CourseModel& course = *model.courses[0];
    // Goes straight to day 4, the state of a save made before the clock was set back.
    fixture.now = START + 4 * DAY;
    fixture.rules.Update(model);
    ASSERT_EQ(course.days[4]->state, Claimable);

    fixture.now = START + 3 * DAY;
    fixture.rules.Update(model);
    // Day 3 goes from missed to claimable, and day 4 from claimable back to blocked, so two days
    // are not open at once.
    EXPECT_THAT(fixture.States(course), ElementsAre(Missed, Missed, Missed, Claimable, Blocked, Blocked, Blocked));

    // Before the start, as in a save from a clock ahead of this device's.
    fixture.now = START - 3 * DAY;
    fixture.rules.Update(model);
    EXPECT_LT(fixture.rules.GetCurrentDayIndex(course), 0);
    // Ahead of the start no day is today. Day 3 loses its claim and is blocked, while the days
    // already missed keep their state.
    EXPECT_THAT(fixture.States(course), ElementsAre(Missed, Missed, Missed, Blocked, Blocked, Blocked, Blocked));

    fixture.now = START + 4 * DAY;
    fixture.rules.Update(model);
    EXPECT_EQ(course.days[4]->state, Claimable);
}

TEST(ExpeditionRulesTest, RestartsCountButAFullResetDoesNotAndBothKeepThePremiumMarks) {
    Fixture fixture(Config({3, 3}));
    ExpeditionModel model = fixture.Started();
    CourseModel& first = *model.courses[0];
    // `true` also claims the premium reward, which sets the mark that has to outlast the restart.
    first.days[0]->ClaimReward(true);
    // Saves and milestone are set by hand to values that a restart has to replace, so the checks
    // below cannot pass on untouched data.
    first.saves = 0;
    first.claimedMilestoneReward = true;
    fixture.now = START + 2 * DAY;
    fixture.rules.RestartCurrentCourse(model);
    EXPECT_EQ(first.restarts, 1);
    // The restarted course begins at the clock's present time, not at its old start.
    EXPECT_EQ(first.startDate, START + 2 * DAY);
    EXPECT_EQ(first.saves, 2);
    EXPECT_FALSE(first.claimedMilestoneReward);
    EXPECT_FALSE(first.days[0]->claimedReward);
    EXPECT_TRUE(first.days[0]->claimedPremiumReward) << "one premium reward a day for the whole boost";
    EXPECT_THAT(fixture.actions, ElementsAre("CourseRestarted"));

    // A full reset goes through the same course again, yet the count stays at the 1 that the
    // restart left.
    fixture.rules.Reset(model);
    EXPECT_EQ(first.restarts, 1);
    EXPECT_TRUE(first.days[0]->claimedPremiumReward);
    // The marks are cleared by this call, which neither of the two resets above has the effect of.
    model.ResetPremiumRewards();
    EXPECT_FALSE(first.days[0]->claimedPremiumReward);
}

TEST(ExpeditionRulesTest, TheBoostCountsCourseChangesAndTheLastCourseWrapsToAFreshFirst) {
    Fixture fixture(Config({2, 2, 2}));
    ExpeditionModel model = fixture.Started();
    // Set by hand with no courses elapsed, as for a boost that begins in course 0.
    model.boostDuration = 4;
    model.courses[0]->days[0]->ClaimReward(true);
    // Emptied so that the refill at the wrap can be seen.
    model.courses[1]->saves = 0;

    // The boost runs while fewer courses have elapsed than its duration, and a duration of 0 means
    // that there is none.
    const auto isPremium = [&] { return model.boostDuration != 0 && model.boostElapsedCourses < model.boostDuration; };
    std::vector<int> current;
    std::vector<bool> premium;
    // One change a day: to course 1, to 2, back to 0 and to 1 again. The fourth makes the elapsed
    // courses equal to the duration of 4, which ends the boost.
    for (int change = 1; change <= 4; ++change) {
        fixture.now = START + change * DAY;
        fixture.rules.StartNextCourse(model);
        current.push_back(model.currentCourse);
        premium.push_back(isPremium());
    }
    // Started in course 0: it, and the next three, are boosted; the fourth change ends the boost.
    EXPECT_THAT(current, ElementsAre(1, 2, 0, 1));
    EXPECT_THAT(premium, ElementsAre(true, true, true, false));
    EXPECT_EQ(model.boostDuration, 0);
    EXPECT_FALSE(model.courses[0]->days[0]->claimedPremiumReward) << "the marks go when the boost ends";

    // The wrap to course 0 refilled every course's saves and started the first course then.
    EXPECT_EQ(model.courses[1]->saves, 2);
    EXPECT_EQ(model.courses[0]->startDate, START + 3 * DAY);
    EXPECT_EQ(model.courses[1]->startDate, START + 4 * DAY);
    // Course 2 was started at the second change, and the wrap at the third cleared that date.
    EXPECT_EQ(model.courses[2]->startDate, 0);
}

// Damages a started model in several ways at once and expects an update to repair it without
// losing the claimed day.
TEST(ExpeditionRulesTest, ASaveUnlikeTheConfigurationIsBroughtInLine) {
    Fixture fixture(Config({3, 2}));
    ExpeditionModel model = fixture.Started();
    model.courses[0]->days[0]->ClaimReward(false);
    model.courses[0]->days.pop_back();
    // The number of days is right again, but the last one is null. Comparing counts would not find
    // it, so it has to be replaced by a blocked day.
    model.courses[0]->days.push_back(nullptr);
    // The same day object goes in twice, and the course then has four days where the configuration
    // has two. The surplus is cut.
    auto extra = std::make_shared<DayModel>();
    model.courses[1]->days.push_back(extra);
    model.courses[1]->days.push_back(extra);
    model.courses.push_back(std::make_shared<CourseModel>());
    // Points at the surplus third course. Once that is removed the index has to move to the last
    // course left, which is 1.
    model.currentCourse = 2;

    fixture.rules.Update(model);
    ASSERT_EQ(model.courses.size(), 2u);
    EXPECT_EQ(model.currentCourse, 1);
    EXPECT_THAT(fixture.States(*model.courses[0]), ElementsAre(Claimed, Blocked, Blocked)) << "progress is kept";
    EXPECT_EQ(model.courses[1]->days.size(), 2u);

    // A configuration that grew adds blocked courses and days, not started; a model without the courses builds them.
    Fixture grown(Config({4, 2, 3}));
    grown.now = START + DAY;
    // The result tells whether anything was changed, so a second call on the same model has to
    // return false.
    EXPECT_TRUE(grown.rules.Reconcile(model));
    EXPECT_FALSE(grown.rules.Reconcile(model));
    ASSERT_EQ(model.courses.size(), 3u);
    EXPECT_EQ(model.courses[0]->days.size(), 4u);
    EXPECT_EQ(model.courses[0]->days[3]->state, Blocked);
    EXPECT_EQ(model.courses[2]->startDate, 0);
    EXPECT_EQ(model.courses[2]->saves, 2);
    EXPECT_THAT(grown.States(*model.courses[2]), Each(Blocked));

    // Without courses the expedition is off: the save keeps what it has.
    Fixture none(Config({}));
    // With no courses configured the three saved ones must stay. Trimming to the configuration
    // would wipe the player's progress.
    none.rules.Update(model);
    EXPECT_EQ(model.courses.size(), 3u);
    ExpeditionModel fresh;
    // An empty model is not filled either, since there is nothing to build it from.
    none.rules.Update(fresh);
    EXPECT_TRUE(fresh.courses.empty());
}

} // namespace
