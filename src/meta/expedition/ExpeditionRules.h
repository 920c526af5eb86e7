#pragma once

#include <functional>
#include <memory>
#include <string>

#include "meta/expedition/ExpeditionConfig.h"
#include "state/models/ExpeditionModel.h"

/// The day arithmetic, the day states and the course transitions of the expedition: the operations of the saved
/// records that need the configuration and the clock. `ExpeditionManager::Rules` binds them to the loaded
/// configuration, the server clock with time travel and the analytics; a test binds them to a fixture.
class ExpeditionRules {
public:
    /// What the rules read and report beyond the model and the configuration.
    struct Hooks {
        /// Unix seconds.
        std::function<int()> now;
        /// Seconds that the player's wall clock is ahead of UTC, for calendar days; none is UTC.
        std::function<int()> utcOffset;
        /// The expedition's conditions pass; none passes.
        std::function<bool()> enabled;
        /// A course action for the analytics: "CourseFailed", "CourseRestarted".
        std::function<void(const std::string& action)> courseAction;
    };

    ExpeditionRules(std::shared_ptr<const ExpeditionConfig> config, Hooks hooks);

    const ExpeditionConfig& config() const { return *m_config; }
    int Now() const;

    // A course.
    /// Today's index, -1 before the start, capped at the last day; negative for a start in the future.
    int GetCurrentDayIndex(const CourseModel& course) const;
    /// Null before the start or without days.
    std::shared_ptr<DayModel> GetCurrentDay(const CourseModel& course) const;
    /// Days before today that were not claimed become missed, and today claimable unless claimed. Reports
    /// "CourseFailed" when the score turns to Fail.
    void UpdateCourse(CourseModel& course) const;
    /// Starts the course again at `startTime`: saves refilled, flags cleared, days blocked (premium marks kept). A
    /// start other than 0 counts as a restart.
    void ResetCourse(CourseModel& course, int startTime) const;

    // The whole model.
    /// Brings a saved model in line with the configuration: a missing course or day is added blocked, extras are
    /// dropped and the current course is kept in the list. Whether it changed anything.
    bool Reconcile(ExpeditionModel& model) const;
    /// Builds the courses when there are none (the first course starts now), else reconciles them; then, while the
    /// expedition is enabled, moves every started course to today. Raises `modelUpdatedEvent`.
    void Update(ExpeditionModel& model) const;
    /// The next course starts now; it counts one course of the boost, and after the last course everything starts
    /// again from the first.
    void StartNextCourse(ExpeditionModel& model) const;
    /// The current course starts again now. Reports "CourseRestarted".
    void RestartCurrentCourse(ExpeditionModel& model) const;
    /// Every course back to not started, then the first starts now. Restart counts and the boost stay.
    void Reset(ExpeditionModel& model) const;

private:
    /// Days since the start, without the cap.
    int ElapsedDays(const CourseModel& course) const;
    void Report(const std::string& action) const;

    std::shared_ptr<const ExpeditionConfig> m_config;
    Hooks m_hooks;
};
