#include "meta/expedition/ExpeditionClaims.h"

void ExpeditionClaims::ClaimTodaysRewards() {}
bool ExpeditionClaims::ClaimDayReward(const std::shared_ptr<Day>&, const std::shared_ptr<DayModel>&,
                                      const Continuation&) {
    return false;
}
void ExpeditionClaims::OnDayBought(const std::shared_ptr<Day>&, const std::shared_ptr<DayModel>&) {}
void ExpeditionClaims::OnMilestoneRewardClaimed(const std::shared_ptr<Course>&, const std::shared_ptr<CourseModel>&) {}
void ExpeditionClaims::OnNextCourse() {}
void ExpeditionClaims::OnCourseRestart() {}
void ExpeditionClaims::OnPremiumButtonClicked() {}
void ExpeditionClaims::ActivatePremium() {}
void ExpeditionClaims::AdvanceOneDay() {}
void ExpeditionClaims::CompleteCurrentCourse() {}
