#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Enum.h"
#include "framework/BaseModel.h"

enum class DayState { Blocked, Claimable, Claimed, Missed };
DESCRIBE_ENUM(DayState, Blocked, Claimable, Claimed, Missed);

class DayModel : public BaseModel {
public:
    bool claimedReward = false;
    bool claimedPremiumReward = false;
    DayState state = DayState::Blocked;
};

class CourseModel : public BaseModel {
public:
    int startDate = 0;
    std::vector<std::shared_ptr<DayModel>> days;
    int saves = 0;
    bool claimedMilestoneReward = false;
    bool claimedMilestonePremiumReward = false;
    bool claimedStreakReward = false;
    bool claimedStreakPremiumReward = false;
    int restarts = 0;
};

/// The daily rewards: courses of days.
class ExpeditionModel : public BaseModel {
public:
    int currentCourse = 0;
    int courseStreakCount = 0;
    int lastLogin = 0;
    int boostElapsedCourses = 0;
    int boostDuration = 0;
    std::vector<std::shared_ptr<CourseModel>> courses;
};
