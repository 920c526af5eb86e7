#pragma once

#include "meta/expedition/ExpeditionClaims.h"
#include "meta/expedition/views/CourseCell.h"
#include "ui/cells/BaseCellLayoutDialog.h"
#include "ui/dialogs/DialogHelper.h"

class PageScroller;

/// The expedition: one page for each course, with its days, its milestone and its buttons. It offers today's reward
/// as soon as it is built, and follows the saved expedition while it is open.
class ExpeditionDialog : public BaseCellLayoutDialog<CourseCellLayout> {
public:
    void Populate();
    /// Rests on the page of the current course.
    void ShowCurrentCoursePage();
    void UpdatePremiumUI();
    void OnModelUpdated();
    void OnStreakInfoClick();

    // What the player does here.

    /// Opens the claim of today's day when it waits.
    void ClaimTodaysRewards();
    void OnDayBought(DayCell& cell);
    void OnMilestoneRewardClaimed(CourseCell& cell);
    void OnNextCourse(CourseCell& cell);
    void OnCourseRestart(CourseCell& cell);
    void OnPremiumButtonClicked();

    // Shown in development mode only.

    void ActivatePremium();
    void AdvanceOneDay();
    void CompleteCurrentCourse();

    /// The boost offer, while there is no boost.
    Ref<Node> premiumButton;
    /// While the boost lasts.
    Ref<Node> premiumDecoration;
    Ref<PageScroller> pageScroller;
    /// The chest that the rewards come out of.
    Template chestPrefab;
    /// The controls of the developer.
    Ref<Node> developerControls;

    /// What the player's actions do.
    ExpeditionClaims claims;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnOpened() override;

private:
    Routine ShowCurrentCoursePageAtEndOfFrame();
    /// Joins the cells' events, each once.
    void JoinCells();
    /// Each cell knows whether its course is the current one.
    void MarkCurrentCourse();
    /// Rewards shown together, in the chest of the expedition.
    void ShowRewards(const Rewards& rewards);
    void ShowClaimDialog(std::function<void()> accept);
    /// The current course and its current day.
    static std::pair<int, int> TodaysDay();
    /// The developer's completion: each day of the current course that can be claimed is.
    void ClaimCurrentCourseDays();
};
