#pragma once

#include "meta/expedition/views/DayCell.h"
#include "ui/cells/CellLayoutHolder.h"

class Animator;
class ProgressBarBehaviour;
class ShineEffect;

/// What a course cell shows. It has no id.
struct CourseCellData : ICellData {
    std::shared_ptr<Course> course;
    std::shared_ptr<CourseModel> courseModel;
    bool isCurrentCourse = false;

    std::string GetId() const override { return {}; }
};

/// One course as a page: its row of days, its milestone reward with the progress towards it, and the restart and
/// next-course buttons.
class CourseCell : public BaseCell<CourseCellData> {
public:
    void Populate(std::shared_ptr<CourseCellData> cellData) override;
    void Refresh() override;
    void SetState();
    void RefreshMilestoneProgressBar();
    /// The day cells, in the order of the course's days.
    std::vector<DayCell*> GetDayCells() const;
    void SetCurrentCourse(bool isCurrent);

    void OnMilestoneRewardClick();
    void OnRestartCourseClick();
    void OnNexttCourseClick();

    /// With the cell.
    Event<CourseCell&> onMilestoneRewardClaimedEvent;
    Event<CourseCell&> onRestartCourseEvent;
    Event<CourseCell&> onNextCourseEvent;

    /// The alpha of a course that is not the current one.
    float cellAlpha = 0.3f;
    Ref<Label> title;
    Ref<class DayCellLayout> dayCellLayout;
    Ref<Node> titleBackground;
    Ref<Node> titleBackgroundDisabled;
    Ref<Node> streakReward;
    Ref<Label> milestoneRewardText;
    Ref<Label> milestonePremiumRewardText;
    Ref<Image> milestoneRewardIcon;
    Ref<Image> milestonePremiumRewardIcon;
    Ref<Button> milestoneRewardButton;
    Ref<ShineEffect> shinyReflect;
    Ref<Animator> milestoneRewardAnimator;
    Ref<ProgressBarBehaviour> milestoneProgressBar;
    Ref<Label> currentValueProgressBar;
    Ref<Node> restartCourse;
    Ref<Node> nextCourse;
    Ref<Node> overlay;

private:
    /// Today's cell is only on the current course.
    bool IsCurrentDay(int dayIndex) const;
    bool IsMilestoneClaimed() const;
};

class CourseCellLayout : public BaseCellLayout<CourseCell> {};
