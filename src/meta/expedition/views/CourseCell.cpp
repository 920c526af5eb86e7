/*
 * Fills one page of the expedition from a course and its saved model: the title, a cell for each
 * day, the milestone's rewards and progress, and the restart and next-course buttons. Populate
 * builds the day cells and ends in SetState; Refresh later reruns SetState and redraws the day
 * cells over the same shared models without rebuilding them. Clicks change no model here: they
 * raise events that carry the cell, and the listener acts on them. Whether the course is the
 * current one is handed in through the cell data, so it must be right before a refresh.
 */
#include "meta/expedition/views/CourseCell.h"

#include <fmt/core.h>

#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteEffects.h"
#include "meta/expedition/ExpeditionClaims.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/expedition/views/DailyRewardInfoDialogs.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(CourseCell, BaseBehaviour, cellAlpha, title, dayCellLayout, titleBackground, titleBackgroundDisabled,
         streakReward, milestoneRewardText, milestonePremiumRewardText, milestoneRewardIcon, milestonePremiumRewardIcon,
         milestoneRewardButton, shinyReflect, milestoneRewardAnimator, milestoneProgressBar, currentValueProgressBar,
         restartCourse, nextCourse, overlay, OnMilestoneRewardClick, OnRestartCourseClick, OnNexttCourseClick);
DESCRIBE(CourseCellLayout, AnyCellLayout);

void CourseCell::Populate(std::shared_ptr<CourseCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (!data || !data->course || !data->courseModel)
        return;
    SetText(title, data->course->title, true);

    LocalizationManager& texts = LocalizationManager::instance();
    const auto& days = data->course->days;
    const auto& dayModels = data->courseModel->days;
    // Buy-backs go to the first missed days, one each, while the course has any left.
    int buyBacksLeft = data->courseModel->saves;
    DayCellLayout::DataList cells;
    // Configured and saved days are paired by index, and the shorter list ends the walk.
    for (size_t j = 0; j < days.size() && j < dayModels.size(); ++j) {
        if (!days[j] || !dayModels[j])
            continue;
        // The name is written into the shared Day, where DayCell::SetState reads it, so it must be
        // set before the day cells are populated. Index 0 is named day 1.
        days[j]->name = texts.GetText("Expedition_Day", {{"day", std::to_string(j + 1)}});
        auto cell = std::make_shared<DayCellData>();
        cell->day = days[j];
        cell->dayModel = dayModels[j];
        cell->isCurrentDay = IsCurrentDay(int(j));
        // With two saves left and days 2, 4 and 5 for sale, days 2 and 4 can be bought and day 5
        // cannot.
        cell->canBeBought = ExpeditionClaims::IsForSale(days[j], dayModels[j]) && buyBacksLeft > 0;
        if (cell->canBeBought)
            --buyBacksLeft;
        cells.push_back(std::move(cell));
    }
    if (dayCellLayout)
        dayCellLayout->PopulateCells(cells, false);
    else
        Log::Warning("Cannot populate the days; dayCellLayout is null.");

    SetActive(streakReward, false, true);
    DayCell::SetRewardButtons(data->course->milestoneReward, milestoneRewardIcon, milestoneRewardText);
    DayCell::SetRewardButtons(data->course->premiumMilestoneReward, milestonePremiumRewardIcon,
                              milestonePremiumRewardText);
    SetState();
}

bool CourseCell::IsCurrentDay(int dayIndex) const {
    return data && data->isCurrentCourse && data->courseModel &&
           dayIndex == ExpeditionManager::instance().GetCurrentDayIndex(*data->courseModel);
}

bool CourseCell::IsMilestoneClaimed() const {
    return data && data->courseModel && data->courseModel->claimedMilestoneReward;
}

// Sets the flag and redraws nothing; the page shows it at the next SetState or Refresh.
void CourseCell::SetCurrentCourse(bool isCurrent) {
    if (data)
        data->isCurrentCourse = isCurrent;
}

void CourseCell::SetState() {
    if (!data || !data->courseModel)
        return;
    const CourseModel& model = *data->courseModel;
    const bool current = data->isCurrentCourse;
    const bool perfect = model.GetScore() == CourseModel::Score::Perfect;
    const bool claimed = model.claimedMilestoneReward;
    // Day indexes start at 0: in a course of 7 days the last has index 6, and 6 + 1 equals the
    // size.
    const bool lastDay = ExpeditionManager::instance().GetCurrentDayIndex(model) + 1 == int(model.days.size());

    SetActive(titleBackground, current, true);
    SetActive(titleBackgroundDisabled, !current, true);
    node().GetOrAddComponent<CanvasGroup>().alpha = current ? 1.0f : cellAlpha;

    // Restart and next course never show together, since one needs an imperfect score and the
    // other a perfect one. A perfect course shines until its milestone is claimed, and only then
    // offers the next course.
    SetActive(restartCourse, !perfect && lastDay && current, true);
    SetActive(nextCourse, perfect && current && claimed, true);
    const bool shine = perfect && current && !claimed;
    SetEnabled(shinyReflect, shine, true);
    SetEnabled(milestoneRewardAnimator, shine, true);
    // Stays enabled while the course is not yet perfect, because a click then opens the
    // explanation of the milestone.
    SetEnabled(milestoneRewardButton, !claimed, true);
    SetActive(overlay, claimed, true);
    RefreshMilestoneProgressBar();
}

void CourseCell::RefreshMilestoneProgressBar() {
    if (!milestoneProgressBar || !data || !data->courseModel)
        return;
    const int dayCount = int(data->courseModel->days.size());
    // Under the chest, which a course of claimed days opens: the days claimed, not those gone by, missed or not.
    const int reached = static_cast<int>(std::ranges::count_if(
        data->courseModel->days, [](const auto& day) { return day && day->state == DayState::Claimed; }));
    // With 7 days, 3 of them claimed and 2 missed, the bar stands at 3 of 7. The two labels share
    // the text: one gets "3 / " and the other "7".
    milestoneProgressBar->SetMaxValue(dayCount);
    milestoneProgressBar->SetCurrentValue(reached);
    SetText(milestoneProgressBar->maxValueText, std::to_string(dayCount), true);
    SetText(currentValueProgressBar, std::to_string(reached) + " / ", true);
}

std::vector<DayCell*> CourseCell::GetDayCells() const {
    return dayCellLayout ? dayCellLayout->GetCells() : std::vector<DayCell*>();
}

void CourseCell::Refresh() {
    SetState();
    const std::vector<DayCell*> days = GetDayCells();
    for (size_t j = 0; j < days.size(); ++j) {
        // Worked out again because the current day or course may have moved since Populate, and
        // set before the day's Refresh, which picks its label, colours and size from it.
        if (days[j]->data)
            days[j]->data->isCurrentDay = IsCurrentDay(int(j));
        days[j]->Refresh();
    }
}

void CourseCell::OnMilestoneRewardClick() {
    if (!data || !data->courseModel)
        return;
    if (data->courseModel->GetScore() != CourseModel::Score::Perfect)
        DialogHelper::DisplayMilestoneInfoDialog(true);
    else if (!IsMilestoneClaimed())
        onMilestoneRewardClaimedEvent.Raise(*this);
}

void CourseCell::OnRestartCourseClick() {
    onRestartCourseEvent.Raise(*this);
}

void CourseCell::OnNexttCourseClick() {
    onNextCourseEvent.Raise(*this);
    // Follows the event, so that the page is drawn from what the listeners left in the model and
    // in the current-course flag.
    Refresh();
}
