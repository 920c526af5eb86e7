/*
 * Records claims on days and courses and rates a course by the states of its days. These methods
 * set fields only: they do not check whether a claim is due, pay a reward or raise
 * modelUpdatedEvent.
 */
#include "state/models/ExpeditionModel.h"

#include <algorithm>

void DayModel::ClaimReward(bool premium) {
    claimedReward = true;
    if (premium)
        claimedPremiumReward = true;
    state = State::Claimed;
}

void DayModel::Reset() {
    state = State::Blocked;
    claimedReward = false;
}

std::shared_ptr<DayModel> CourseModel::GetDay(int index) const {
    // An index in range can still give null, since the list may hold null entries.
    return index >= 0 && index < int(days.size()) ? days[size_t(index)] : nullptr;
}

CourseModel::Score CourseModel::GetScore() const {
    int missed = 0;
    int blocked = 0;
    int reached = 0;
    for (const auto& day : days) {
        if (!day)
            continue;
        switch (day->state) {
        case DayState::Missed:
            ++missed;
            break;
        case DayState::Blocked:
            ++blocked;
            break;
        case DayState::Claimable:
        case DayState::Claimed:
            ++reached;
            break;
        }
    }
    // Null days are in this count but in none of the tallies, so they weigh like missed days in
    // the test for Fail: of 7 days with 2 blocked and 2 reached, 3 remain, and 2 saves give Fail.
    const int count = int(days.size());
    if (reached == count)
        return Score::Perfect;
    // More days missed than saves left; written so that no number of saves overflows the sum.
    if (saves < count - blocked - reached)
        return Score::Fail;
    if (missed == 2)
        return Score::Caution;
    return Score::Good;
}

void CourseModel::ResetPremiumRewards() {
    for (const auto& day : days)
        if (day)
            day->claimedPremiumReward = false;
}

void CourseModel::ClaimMilestoneReward(bool premium) {
    claimedMilestoneReward = true;
    if (premium)
        claimedMilestonePremiumReward = true;
}

std::shared_ptr<CourseModel> ExpeditionModel::GetCurrentCourse() const {
    return GetCourse(currentCourse);
}

std::shared_ptr<CourseModel> ExpeditionModel::GetCourse(int index) const {
    return index >= 0 && index < int(courses.size()) ? courses[size_t(index)] : nullptr;
}

void ExpeditionModel::ResetPremiumRewards() {
    for (const auto& course : courses)
        if (course)
            course->ResetPremiumRewards();
}
