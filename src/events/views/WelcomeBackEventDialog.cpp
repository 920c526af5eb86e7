/*
 * Extends the welcome back dialog with the event's countdown, the player's leaderboard row and the
 * next milestone. Populate lets the base class fill its part, then stores the eligible schedule,
 * on which the timer and the leaderboard click depend. After that OnUpdate keeps the countdown
 * moving through RefreshTimer, while the rest stays as Populate left it. Without a schedule the
 * timer is left untouched and the leaderboard click does nothing.
 */
#include "events/views/WelcomeBackEventDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/UserEventManager.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/BaseLeaderboardEntryCell.h"
#include "events/views/UserEventMilestonesDialog.h"
#include "events/views/UserEventViews.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/TrophyTierCell.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(WelcomeBackEventDialog, WelcomeBackDialog, eventTimeRemainaingText, milestoneCellTitleText,
         eventTimeRemainingProgressBar, currentLeaderboardRankCell, nextEventMilestoneCell, purseIcon,
         OnLeaderboardCellClick, OnMilestoneCellClick, OnContinueButtonClick);

// Returns the base type, so the caller can fill this dialog through the virtual Populate like the
// plain welcome back.
WelcomeBackDialog* DialogHelper::StackWelcomeBackEventDialog(bool hideCurrentDialog) {
    return ViewManager::instance().StackDialog<WelcomeBackEventDialog>(hideCurrentDialog);
}

std::shared_ptr<TrophyTierCellData> WelcomeBackEventDialog::GetNextMilestoneCell() {
    const auto milestones = UserEventViews::GetAvailableMilestones();
    if (milestones.empty())
        return nullptr;
    const UserEventViews::Milestone& first = milestones.front();
    // The tier reached so far; the cell is for the one after it, so with 2 achieved it shows tier
    // 3. Later milestones in the list are not looked at.
    const int achieved =
        TrophyManager::instance().GetAchievedTier(first.trophy->GetName(), first.trophy->GetTrophyType());
    auto cell = std::make_shared<TrophyTierCellData>();
    cell->trophyConfig = first.trophy;
    cell->trophyEventPassConfig = first.passTrophy;
    cell->tier = achieved + 1;
    // Already set while the last tier is still to be reached.
    cell->allTiersComplete = achieved + 1 >= first.trophy->GetMaxTier();
    return cell;
}

void WelcomeBackEventDialog::Populate(std::shared_ptr<Options> options) {
    // The base class gets the options first, even when they are null; the event's part is filled
    // only when there are some.
    WelcomeBackDialog::Populate(options);
    if (!options)
        return Log::Warning("Options are null.");
    // Must be set before RefreshTimer below, which returns at once without a schedule.
    eventScheduleConfig = UserEventManager::instance().GetEligibleScheduleConfig();
    SetSprite(purseIcon,
              SpriteManager::instance().GetResourceIcon(PrestigeManager::instance().GetTrackedResourceName()));

    // The player's row on the leaderboard of this mode, as the client last heard it.
    if (currentLeaderboardRankCell) {
        const std::string leaderboard = ProgressionLeaderboardManager::instance().GetLeaderboardName();
        const auto& models = LeaderboardManager::instance().leaderboardModelsByName();
        const auto model = models.find(leaderboard);
        auto row = std::make_shared<LeaderboardEntryCellOptions>();
        // The entry stays null when the leaderboard has no model yet or the model itself is null.
        // The row is still populated, and the player's id is passed along in either case.
        row->leaderboardEntry = model != models.end() && model->second ? model->second->currentUserEntry : nullptr;
        row->playFabIdOverride = PlayFabManager::instance().playFabId();
        currentLeaderboardRankCell->Populate(row);
    }

    const auto milestone = GetNextMilestoneCell();
    // False without a milestone as well, so the title then takes the text of NEXT_MILESTONE_KEY.
    const bool allComplete = milestone && milestone->allTiersComplete;
    if (milestone && nextEventMilestoneCell)
        nextEventMilestoneCell->Populate(milestone);
    // The cell is hidden when there is no milestone, so that it does not show the contents of its
    // template.
    SetActive(nextEventMilestoneCell, milestone != nullptr, true);
    SetText(milestoneCellTitleText,
            LocalizationManager::instance().GetText(allComplete ? ALL_MILESTONES_COMPLETED_KEY : NEXT_MILESTONE_KEY));
    // Called here so that the countdown is right from the start and does not wait for OnUpdate.
    RefreshTimer();
}

void WelcomeBackEventDialog::RefreshTimer() {
    if (!eventScheduleConfig)
        return;
    const int seconds = eventScheduleConfig->GetTimeLeftToEnd();
    // The countdown is written over the bar's own text, so it comes after the bar.
    if (eventTimeRemainingProgressBar) {
        // The bar shows the time elapsed, not the time left. For an event from 1000 to 4600 with
        // 900 seconds to go, the maximum is 3600 and the value 3600 - 900 = 2700, three quarters
        // full.
        const int length = eventScheduleConfig->GetEndTimestamp() - eventScheduleConfig->GetStartTimestamp();
        eventTimeRemainingProgressBar->SetMaxValue(length);
        eventTimeRemainingProgressBar->SetCurrentValue(length - seconds);
    }
    SetText(eventTimeRemainaingText, LocalizationManager::instance().FormatTime(seconds, 0, true, true));
}

void WelcomeBackEventDialog::OnUpdate() {
    // The countdown is in whole seconds, so writing it on every frame would gain nothing.
    if (m_refresh.Every(UPDATE_INTERVAL))
        RefreshTimer();
}

void WelcomeBackEventDialog::OnContinueButtonClick() {
    // A second click while the dialog is closing must not be tracked again or close it twice.
    if (closing())
        return;
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(className(), "ContinueButton", "", "clicked");
    AddBreadcrumb("OnContinueButtonClick");
    Close();
}

void WelcomeBackEventDialog::OnLeaderboardCellClick() {
    // The leaderboard dialog is opened for a schedule, so without an eligible event the click is
    // ignored.
    if (eventScheduleConfig)
        DialogHelper::DisplayLeaderboardDialog(eventScheduleConfig);
}

void WelcomeBackEventDialog::OnMilestoneCellClick() {
    DialogHelper::DisplayUserEventMilestonesDialog(true);
}
