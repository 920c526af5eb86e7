/*
 * Shows the expedition as one page for each course and passes the player's actions on to claims.
 * OnCreate gives claims the callbacks through which it shows the offer, the rewards and the
 * current page, so it must run before Populate. Populate updates the model, builds the cells,
 * joins their events, listens to the model and then offers today's reward. After that a cell's
 * event goes through the dialog to claims, and each update event of the model redraws the existing
 * cells through OnModelUpdated.
 */
#include "meta/expedition/views/ExpeditionDialog.h"

#include <fmt/core.h>

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/PageScroller.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/time/TimeManager.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/expedition/views/ClaimDailyRewardDialog.h"
#include "meta/expedition/views/DailyRewardInfoDialogs.h"
#include "rewards/views/RewardsConfirmDialog.h"

DESCRIBE(ExpeditionDialog, BaseDialog, cellLayout, premiumButton, premiumDecoration, pageScroller, chestPrefab,
         developerControls, OnStreakInfoClick, OnPremiumButtonClicked, ActivatePremium, AdvanceOneDay,
         CompleteCurrentCourse);

namespace {

// The cast is dynamic, so a dialog derived from T counts too, and with no active dialog the answer
// is false.
template <class T>
bool IsOnTop() {
    return dynamic_cast<const T*>(ViewManager::instance().activeDialog()) != nullptr;
}

} // namespace

ExpeditionDialog* DialogHelper::DisplayExpeditionDialog(bool hideCurrentDialog) {
    // The claim dialog lies over the expedition, so either one in front means that the expedition
    // is already open. Callers must expect null then.
    if (IsOnTop<ExpeditionDialog>() || IsOnTop<ClaimDailyRewardDialog>())
        return nullptr;
    return Display<ExpeditionDialog>(hideCurrentDialog);
}

void ExpeditionDialog::Populate() {
    ExpeditionManager& expedition = ExpeditionManager::instance();
    // Comes before every read below, so that the pages and today's offer are built from the
    // updated model.
    expedition.UpdateModel();
    SetDefaultTitleText();
    SetActive(developerControls, EnvironmentManager::instance().developmentMode(), true);

    const auto& courses = expedition.GetCourses();
    const auto& models = expedition.GetCourseModels();
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string courseText = texts.GetText("Expedition_Course");
    const int current = expedition.GetCurrentCourseIndex();
    CourseCellLayout::DataList cells;
    for (size_t i = 0; i < courses.size() && i < models.size(); ++i) {
        if (!courses[i] || !models[i])
            continue;
        // Chinese sets the number against the word, as it writes its days.
        courses[i]->title =
            texts.HasText("Expedition_CourseTitle")
                ? texts.GetText("Expedition_CourseTitle", {{"course", courseText}, {"number", std::to_string(i + 1)}})
                : fmt::format("{} {}", courseText, i + 1);
        // The cell shares the course and its saved model, so later changes to them show on a
        // refresh without new cells. The title set above reaches the page through the same shared
        // course.
        auto cell = std::make_shared<CourseCellData>();
        cell->course = courses[i];
        cell->courseModel = models[i];
        cell->isCurrentCourse = int(i) == current;
        cells.push_back(std::move(cell));
    }
    PopulateCells(cells);
    // Must follow PopulateCells, which makes the course cells and, through them, the day cells
    // whose events are joined.
    JoinCells();

    if (const auto model = expedition.GetExpeditionModel()) {
        // Populate can run again on the same dialog; dropping the earlier listener first keeps one
        // update from refreshing the pages twice.
        StopListening(model->modelUpdatedEvent);
        Listen(model->modelUpdatedEvent, &ExpeditionDialog::OnModelUpdated);
    }
    StartRoutine(ShowCurrentCoursePageAtEndOfFrame());
    // Comes once the cells and listeners are in place, since a claim changes the model that they
    // show.
    ClaimTodaysRewards();
    UpdatePremiumUI();
}

void ExpeditionDialog::JoinCells() {
    for (CourseCell* course : GetCells()) {
        StopListening(course->onRestartCourseEvent);
        StopListening(course->onMilestoneRewardClaimedEvent);
        StopListening(course->onNextCourseEvent);
        Listen(course->onRestartCourseEvent, &ExpeditionDialog::OnCourseRestart);
        Listen(course->onMilestoneRewardClaimedEvent, &ExpeditionDialog::OnMilestoneRewardClaimed);
        Listen(course->onNextCourseEvent, &ExpeditionDialog::OnNextCourse);
        for (DayCell* day : course->GetDayCells()) {
            // Of a day's events only the purchase is joined, because today's reward is claimed
            // through the claim dialog.
            StopListening(day->onDayBoughtEvent);
            Listen(day->onDayBoughtEvent, &ExpeditionDialog::OnDayBought);
        }
    }
    MarkCurrentCourse();
}

void ExpeditionDialog::MarkCurrentCourse() {
    const int current = ExpeditionManager::instance().GetCurrentCourseIndex();
    const std::vector<CourseCell*> courses = GetCells();
    for (size_t i = 0; i < courses.size(); ++i)
        courses[i]->SetCurrentCourse(int(i) == current);
}

void ExpeditionDialog::OnEnable() {
    BaseDialog::OnEnable();
    // A dialog can be enabled again without being populated again, and it must still come back to
    // the current course's page.
    StartRoutine(ShowCurrentCoursePageAtEndOfFrame());
}

void ExpeditionDialog::OnOpened() {
    BaseDialog::OnOpened();
    // The visit is stamped with the server's time, not the device's.
    if (const auto model = ExpeditionManager::instance().GetExpeditionModel())
        model->lastLogin = TimeManager::instance().GetServerTime();
}

Routine ExpeditionDialog::ShowCurrentCoursePageAtEndOfFrame() {
    // Waits so that pages built earlier in the frame are in place when the scroller moves.
    co_await EndOfFrame();
    ShowCurrentCoursePage();
}

void ExpeditionDialog::ShowCurrentCoursePage() {
    // The index of the course serves as the page number.
    if (pageScroller)
        pageScroller->GoToPage(ExpeditionManager::instance().GetCurrentCourseIndex());
}

void ExpeditionDialog::UpdatePremiumUI() {
    const bool premium = ExpeditionManager::instance().IsPremium();
    SetActive(premiumButton, !premium, true);
    SetActive(premiumDecoration, premium, true);
}

void ExpeditionDialog::OnModelUpdated() {
    // Marked before the refresh, because each page takes its dimming, its buttons and today's day
    // from that flag.
    MarkCurrentCourse();
    for (CourseCell* course : GetCells())
        course->Refresh();
    UpdatePremiumUI();
}

void ExpeditionDialog::OnStreakInfoClick() {
    DialogHelper::DisplayStreakInfoDialog(true);
}

void ExpeditionDialog::OnCreate() {
    BaseCellLayoutDialog::OnCreate();
    // The offer is the same for each day: it ignores the day it is handed and keeps only the
    // function that accepts it.
    claims.display.claimDialog = Guard(
        [this](const std::shared_ptr<Day>&, std::function<void()> accept) { ShowClaimDialog(std::move(accept)); });
    claims.display.rewards = Guard(&ExpeditionDialog::ShowRewards);
    // The index passed in is ignored. Both calls ask the manager for the current course, so it
    // must have changed there before this runs.
    claims.display.currentCourse = Guard([this](int) {
        MarkCurrentCourse();
        ShowCurrentCoursePage();
    });
    // Completing a course needs the day cells, which the dialog holds, so claims gets this way
    // back to them.
    claims.display.completeDayCells = Guard(&ExpeditionDialog::ClaimCurrentCourseDays);
}

void ExpeditionDialog::ClaimTodaysRewards() {
    claims.ClaimTodaysRewards();
}

void ExpeditionDialog::ShowClaimDialog(std::function<void()> accept) {
    LocalizationManager& texts = LocalizationManager::instance();
    auto options = std::make_shared<ConfirmDialog::Options>();
    options->titleText = texts.GetText("Expedition_Claim_Reward_Dialog_Title");
    options->messageText = texts.GetText("Expedition_Claim_Reward_Dialog_Message");
    options->acceptButtonText = texts.GetText("Expedition_Claim_Reward_Dialog_Button");
    options->forceClose = true;
    // The offer may outlive its day when the player comes back to it later; its answer then claims nothing, and
    // the day that waits now is offered in its place.
    options->acceptButtonCallback = Guard([this, accept = std::move(accept), offered = TodaysDay()] {
        // The offered pair was taken when the dialog was built, say {1, 2}. If the current day has
        // moved to index 3 by the time the player accepts, {1, 3} differs and today's claim is
        // asked for again; equal pairs end it here.
        accept();
        if (TodaysDay() != offered)
            ClaimTodaysRewards();
    });
    DialogHelper::DisplayClaimDailyRewardDialog(options);
}

std::pair<int, int> ExpeditionDialog::TodaysDay() {
    const ExpeditionManager& expedition = ExpeditionManager::instance();
    const auto course = expedition.GetCurrentCourse();
    // Both numbers are needed, as the first days of two courses differ only in the course index.
    // Without a current course the day is -1, which matches no day's index.
    return {expedition.GetCurrentCourseIndex(), course ? expedition.GetCurrentDayIndex(*course) : -1};
}

void ExpeditionDialog::ShowRewards(const Rewards& rewards) {
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = rewards;
    options->chestPrefab = chestPrefab;
    DialogHelper::DisplayRewardConfirmDialog(options);
}

void ExpeditionDialog::OnDayBought(DayCell& cell) {
    if (cell.data)
        claims.OnDayBought(cell.data->day, cell.data->dayModel);
}

void ExpeditionDialog::OnMilestoneRewardClaimed(CourseCell& cell) {
    if (cell.data)
        claims.OnMilestoneRewardClaimed(cell.data->course, cell.data->courseModel);
}

// The cell is not passed on, here or on a restart: the pages show both buttons only on the current
// course.
void ExpeditionDialog::OnNextCourse(CourseCell&) {
    claims.OnNextCourse();
}

void ExpeditionDialog::OnCourseRestart(CourseCell&) {
    claims.OnCourseRestart();
}

void ExpeditionDialog::OnPremiumButtonClicked() {
    claims.OnPremiumButtonClicked();
}

void ExpeditionDialog::ActivatePremium() {
    claims.ActivatePremium();
}

void ExpeditionDialog::AdvanceOneDay() {
    claims.AdvanceOneDay();
}

void ExpeditionDialog::CompleteCurrentCourse() {
    claims.CompleteCurrentCourse();
}

void ExpeditionDialog::ClaimCurrentCourseDays() {
    const std::vector<CourseCell*> courses = GetCells();
    const int current = ExpeditionManager::instance().GetCurrentCourseIndex();
    // Tested against the number of cells, not of courses, because the index is used on the list of
    // cells.
    if (current < 0 || current >= int(courses.size()))
        return;
    // The cells' own reward buttons claim nothing and their premium buttons offer the boost, so the days are
    // claimed here.
    for (DayCell* day : courses[current]->GetDayCells())
        if (day->data && day->data->dayModel && day->data->dayModel->state == DayModel::State::Claimable)
            claims.ClaimDayReward(day->data->day, day->data->dayModel);
}
