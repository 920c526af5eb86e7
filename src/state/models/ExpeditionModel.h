#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/reflect/Enum.h"
#include "framework/BaseModel.h"

// The saves write these by name, so a value keeps its name.
enum class DayState { Blocked = 0, Claimable = 1, Claimed = 2, Missed = 3 };
DESCRIBE_ENUM(DayState, Blocked, Claimable, Claimed, Missed);

enum class CourseScore { Perfect = 0, Good = 1, Caution = 2, Fail = 3 };
DESCRIBE_ENUM(CourseScore, Perfect, Good, Caution, Fail);

/// One day of a course. What moves it with the clock is in `ExpeditionRules`.
class DayModel : public BaseModel {
public:
    using State = DayState;

    /// Claimed; the premium mark too while the boost lasts.
    void ClaimReward(bool premium);
    /// Blocked and unclaimed; the premium mark stays.
    void Reset();

    bool claimedReward = false;
    bool claimedPremiumReward = false;
    State state = State::Blocked;
};

/// One course of days, started at `startDate` (0 is not started).
class CourseModel : public BaseModel {
public:
    using Score = CourseScore;

    /// Null outside the list.
    std::shared_ptr<DayModel> GetDay(int index) const;
    /// Perfect while no day is missed; Fail once more days are missed than saves are left; Caution at exactly two
    /// missed days; Good otherwise.
    Score GetScore() const;
    void ResetPremiumRewards();
    /// The premium mark too while the boost lasts.
    void ClaimMilestoneReward(bool premium);
    void ClaimStreakReward() { claimedStreakReward = true; }
    void ClaimPremiumStreakReward() { claimedStreakPremiumReward = true; }

    int startDate = 0;
    std::vector<std::shared_ptr<DayModel>> days;
    int saves = 0;
    bool claimedMilestoneReward = false;
    bool claimedMilestonePremiumReward = false;
    bool claimedStreakReward = false;
    bool claimedStreakPremiumReward = false;
    int restarts = 0;
};

/// The daily rewards: courses of days, and the premium boost counted in courses.
class ExpeditionModel : public BaseModel {
public:
    /// Null without courses or outside the list.
    std::shared_ptr<CourseModel> GetCurrentCourse() const;
    std::shared_ptr<CourseModel> GetCourse(int index) const;
    void ResetPremiumRewards();

    int currentCourse = 0;
    int courseStreakCount = 0;
    int lastLogin = 0;
    int boostElapsedCourses = 0;
    int boostDuration = 0;
    std::vector<std::shared_ptr<CourseModel>> courses;

    /// After every update of the model; not saved.
    Event<ExpeditionModel&> modelUpdatedEvent;
};
