/*
 * Turns start times and the current clock into day states, and moves a saved model from course to
 * course. `Update` first builds or reconciles the courses, then has `UpdateCourse` derive the day
 * states from the days elapsed. The transitions write start dates and reset records but do not
 * make today claimable themselves; that waits for the next update. A start date of 0 stands for a
 * course that has not started. Progress is kept in the model passed in, while the object holds
 * just the configuration and the hooks.
 */
#include "meta/expedition/ExpeditionRules.h"

#include <algorithm>
#include <cmath>

#include "framework/time/TimeUtil.h"

namespace {

/// The whole local days since the start of 1970, for a wall clock `offset` seconds ahead of UTC.
int64_t LocalDate(int unixSeconds, int offset) {
    // Widened before the addition, so a time near the limit of int cannot overflow.
    const int64_t local = int64_t(unixSeconds) + offset;
    // Rounds down on both sides of zero, where plain division would put the days around 1970 into
    // one. One second before local midnight gives -((1 + 86399) / 86400) = -1, and midnight itself
    // gives 0.
    return local >= 0 ? local / TimeUtil::SECONDS_PER_DAY
                      : -((-local + TimeUtil::SECONDS_PER_DAY - 1) / TimeUtil::SECONDS_PER_DAY);
}

// A null configuration entry yields a course without days, so indexes still line up with the
// configuration.
std::shared_ptr<CourseModel> BlockedCourse(const Course* course) {
    auto model = std::make_shared<CourseModel>();
    const int days = course ? course->DayCount() : 0;
    for (int i = 0; i < days; ++i)
        model->days.push_back(std::make_shared<DayModel>());
    return model;
}

} // namespace

ExpeditionRules::ExpeditionRules(std::shared_ptr<const ExpeditionConfig> config, Hooks hooks)
    : m_config(std::move(config)), m_hooks(std::move(hooks)) {}

int ExpeditionRules::Now() const {
    return m_hooks.now ? m_hooks.now() : 0;
}

void ExpeditionRules::Report(const std::string& action) const {
    if (m_hooks.courseAction)
        m_hooks.courseAction(action);
}

int ExpeditionRules::ElapsedDays(const CourseModel& course) const {
    const int now = Now();
    if (m_config->useCalendarDays) {
        const int offset = m_hooks.utcOffset ? m_hooks.utcOffset() : 0;
        // From 23:00 to 01:00 the next morning counts as 1 day here, whereas the 24-hour branch
        // sees 7200 seconds and counts 0.
        return int(LocalDate(now, offset) - LocalDate(course.startDate, offset));
    }
    // Whole periods of 24 hours, truncated toward zero.
    const int elapsed = int(TimeUtil::ClampSeconds(int64_t(now) - course.startDate));
    return int(std::trunc(float(elapsed) / 60.0f / 60.0f / 24.0f));
}

int ExpeditionRules::GetCurrentDayIndex(const CourseModel& course) const {
    if (course.startDate == 0)
        return -1;
    // With 5 days and 7 elapsed, this stays at 4. `UpdateCourse` uses the uncapped 7 instead,
    // which is how the last day can become missed as well.
    return std::min(ElapsedDays(course), int(course.days.size()) - 1);
}

std::shared_ptr<DayModel> ExpeditionRules::GetCurrentDay(const CourseModel& course) const {
    return course.GetDay(GetCurrentDayIndex(course));
}

void ExpeditionRules::UpdateCourse(CourseModel& course) const {
    // Taken before any state changes, so the failure is reported on the update that causes it and
    // not again on later ones that already begin at Fail.
    const CourseModel::Score before = course.GetScore();
    if (course.startDate == 0)
        return;
    const int today = ElapsedDays(course);
    const int count = int(course.days.size());
    // With 5 days and today = 2, unclaimed days 0 and 1 become missed, day 2 claimable, and a
    // claimable day 3 or 4 goes back to blocked. A negative today skips the first two steps; one
    // past the end leaves no day claimable.
    for (int i = 0; i < std::min(today, count); ++i) {
        DayModel& day = *course.days[size_t(i)];
        if (day.state == DayState::Blocked || day.state == DayState::Claimable)
            day.state = DayState::Missed;
    }
    if (today >= 0 && today < count && course.days[size_t(today)]->state != DayState::Claimed)
        course.days[size_t(today)]->state = DayState::Claimable;
    // Behind a clock set back, a day that was today is ahead again: nothing can claim it until its date comes, so it
    // waits as the days ahead do, rather than showing as claimable beside today.
    for (int i = std::max(today + 1, 0); i < count; ++i)
        if (DayModel& day = *course.days[size_t(i)]; day.state == DayState::Claimable)
            day.state = DayState::Blocked;
    if (course.GetScore() == CourseModel::Score::Fail && before != CourseModel::Score::Fail)
        Report("CourseFailed");
}

void ExpeditionRules::ResetCourse(CourseModel& course, int startTime) const {
    course.startDate = startTime;
    course.saves = m_config->saves;
    course.claimedMilestoneReward = false;
    course.claimedMilestonePremiumReward = false;
    course.claimedStreakReward = false;
    course.claimedStreakPremiumReward = false;
    for (const auto& day : course.days)
        day->Reset();
    // `Reset` passes 0 and so leaves the count alone; `RestartCurrentCourse` passes the current
    // time and raises it.
    if (startTime != 0)
        ++course.restarts;
}

bool ExpeditionRules::Reconcile(ExpeditionModel& model) const {
    bool changed = false;
    const int courses = m_config->CourseCount();
    if (int(model.courses.size()) > courses) {
        model.courses.resize(size_t(courses));
        changed = true;
    }
    for (int i = 0; i < courses; ++i) {
        const Course* course = m_config->courses[size_t(i)].get();
        // Earlier passes have filled each gap below `i`, so a course appended here lands exactly
        // at index `i`.
        if (i >= int(model.courses.size()) || !model.courses[size_t(i)]) {
            auto added = BlockedCourse(course);
            // `ResetCourse` does not run for a course added to an existing model, so its saves are
            // filled here.
            added->saves = m_config->saves;
            if (i < int(model.courses.size()))
                model.courses[size_t(i)] = added;
            else
                model.courses.push_back(added);
            changed = true;
            continue;
        }
        auto& days = model.courses[size_t(i)]->days;
        const int wanted = course ? course->DayCount() : 0;
        if (int(days.size()) != wanted) {
            // Days are matched by position: the first ones keep their state, extras fall off the
            // end, and added slots are null until the loop below fills them.
            days.resize(size_t(wanted));
            changed = true;
        }
        for (auto& day : days)
            if (!day) {
                day = std::make_shared<DayModel>();
                changed = true;
            }
    }
    // The inner maximum keeps the upper bound from dropping to -1 without courses, since
    // `std::clamp` requires bounds in order.
    const int clamped = std::clamp(model.currentCourse, 0, std::max(courses - 1, 0));
    if (clamped != model.currentCourse) {
        model.currentCourse = clamped;
        changed = true;
    }
    return changed;
}

void ExpeditionRules::Update(ExpeditionModel& model) const {
    // Without courses the expedition is off, and a save keeps what it has for a configuration that brings them back.
    if (m_config->courses.empty())
        return;
    if (model.courses.empty()) {
        for (const auto& course : m_config->courses)
            model.courses.push_back(BlockedCourse(course.get()));
        // Fills the saves of the newly built courses and starts the first one, which the update
        // below can then move to today.
        Reset(model);
    } else {
        Reconcile(model);
    }
    // Only the day states wait for the conditions; the structure above is brought in line even
    // while they fail, and the event below is raised either way.
    if (!m_hooks.enabled || m_hooks.enabled()) {
        for (const auto& course : model.courses)
            UpdateCourse(*course);
    }
    model.modelUpdatedEvent.Raise(model);
}

void ExpeditionRules::StartNextCourse(ExpeditionModel& model) const {
    const int count = int(model.courses.size());
    if (count == 0)
        return;
    ++model.currentCourse;
    // A boost of 4 survives three calls, with elapsed going 1, 2, 3, and ends on the fourth.
    // Without a boost, the short circuit leaves the elapsed count untouched.
    if (model.boostDuration > 0 && ++model.boostElapsedCourses >= model.boostDuration) {
        model.boostElapsedCourses = 0;
        model.boostDuration = 0;
        model.ResetPremiumRewards();
    }
    // With 3 courses, moving on from index 2 gives 3, which wraps to 0 and leads to the full reset
    // below. Adding `count` also brings a negative remainder into range.
    model.currentCourse = ((model.currentCourse % count) + count) % count;
    model.courses[size_t(model.currentCourse)]->startDate = Now();
    if (model.currentCourse == 0)
        Reset(model);
}

void ExpeditionRules::RestartCurrentCourse(ExpeditionModel& model) const {
    const auto course = model.GetCurrentCourse();
    if (!course)
        return;
    // Runs before the report so that analytics, which read the restart count from the model,
    // include this restart.
    ResetCourse(*course, Now());
    Report("CourseRestarted");
}

void ExpeditionRules::Reset(ExpeditionModel& model) const {
    for (const auto& course : model.courses)
        ResetCourse(*course, 0);
    model.currentCourse = 0;
    // Sets the date directly instead of passing it to `ResetCourse`, so a new round does not count
    // as a restart of the first course.
    if (!model.courses.empty())
        model.courses.front()->startDate = Now();
    model.courseStreakCount = 0;
}
