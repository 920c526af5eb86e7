// The expedition over the shipped courses: a fresh course, a week of every kind of day, a perfect course with its
// milestone, the boost, the claim of today and the two explanations.
#include "framework/time/TimeManager.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/expedition/views/DailyRewardInfoDialogs.h"
#include "meta/expedition/views/ExpeditionDialog.h"
#include "playtest/gallery/Gallery.h"

namespace {

constexpr int DAY = 86'400;

/// The first course started `dayIndex` days ago, its days as `days` says: "C" claimed, "M" missed, anything else not
/// reached; the days up to today take their states from the clock.
void SetCourse(int dayIndex, std::string_view days, bool milestoneClaimed = false, int boostCourses = 0) {
    ExpeditionManager& expedition = ExpeditionManager::instance();
    if (!expedition.IsEnabled())
        throw PlaytestError("the gallery shows the expedition once it is on");
    expedition.UpdateModel();
    const auto model = expedition.GetExpeditionModel();
    const auto config = expedition.GetConfig();
    if (!model || !config || model->courses.empty())
        throw PlaytestError("the expedition has no course");
    model->currentCourse = 0;
    model->boostDuration = boostCourses;
    model->boostElapsedCourses = 0;
    CourseModel& course = *model->courses.front();
    course.startDate = TimeManager::instance().GetServerTime() - dayIndex * DAY - 60;
    course.saves = config->saves;
    course.claimedMilestoneReward = course.claimedMilestonePremiumReward = milestoneClaimed;
    for (size_t day = 0; day < course.days.size(); ++day) {
        DayModel& model = *course.days[day];
        const char state = day < days.size() ? days[day] : ' ';
        model.state = state == 'C' ? DayState::Claimed : state == 'M' ? DayState::Missed : DayState::Blocked;
        model.claimedReward = state == 'C';
        model.claimedPremiumReward = state == 'C' && boostCourses > 0;
    }
    expedition.UpdateModel();
}

void Open(Playtest& game) {
    if (!DialogHelper::DisplayExpeditionDialog(false))
        throw PlaytestError("the expedition did not open");
    game.Wait(1);
}

/// Every later entry finds a fresh course whose first day is claimed.
void Settle(Playtest&) {
    SetCourse(0, "C");
}

const GalleryEntry FRESH(
    "ExpeditionDialog",
    [](Playtest& game) {
        SetCourse(0, "C");
        Open(game);
    },
    Settle);

const GalleryEntry WEEK(
    "ExpeditionDialog_Week",
    [](Playtest& game) {
        // Claimed, three missed of which two can be bought back, today claimed and a day ahead.
        SetCourse(5, "CMCMMC");
        Open(game);
    },
    Settle);

const GalleryEntry PERFECT(
    "ExpeditionDialog_Perfect",
    [](Playtest& game) {
        SetCourse(6, "CCCCCCC");
        Open(game);
    },
    Settle);

const GalleryEntry BOOST(
    "ExpeditionDialog_Boost",
    [](Playtest& game) {
        SetCourse(3, "CCCC", false, 4);
        Open(game);
    },
    Settle);

const GalleryEntry CLAIM(
    "ClaimDailyRewardDialog",
    [](Playtest& game) {
        SetCourse(2, "CC");
        Open(game);
    },
    Settle);

const GalleryEntry MILESTONE_INFO("DailyRewardMilestoneInfoDialog",
                                  [](Playtest&) { DialogHelper::DisplayMilestoneInfoDialog(); });

const GalleryEntry STREAK_INFO("DailyRewardStreakInfoDialog",
                               [](Playtest&) { DialogHelper::DisplayStreakInfoDialog(); });

} // namespace
