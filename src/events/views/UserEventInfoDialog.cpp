/*
 * Presents the running event, or the next one when none is running, with its rewards, a countdown
 * and a button that leads into it. SelectEvent chooses the event and fills the view; RefreshTimer,
 * called at a fixed interval, redraws the countdown and selects again when it runs out. Both share
 * the schedule and the active flag, which must always be chosen together, since the flag decides
 * whether time is counted to the end or to the start.
 */
#include "events/views/UserEventInfoDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/UserEventManager.h"
#include "events/views/UserEventViews.h"
#include "framework/game/GameManager.h"
#include "rewards/ResourceRangeReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/views/RewardCell.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/dialogs/BaseDialogFrame.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(UserEventInfoDialog, BaseDialog, timerProgressBar, timerTitleText, timerText, banner, descriptionText,
         rewardCellLayout, goToEventButton, OnGoToEventButtonClick);

namespace {

/// The event's resources are paid inside it, and are shown with its own icons and names: each on a copy.
Rewards InEventKeys(const Rewards& rewards) {
    Rewards shown;
    for (const auto& reward : rewards) {
        // Setting the mode on the original would change a reward that others may share, hence the
        // clone. A reward not built on BaseReward is passed on as it is, and null entries are
        // dropped below.
        const auto* base = dynamic_cast<const BaseReward*>(reward.get());
        std::shared_ptr<IReward> copy = base ? base->Clone() : reward;
        if (auto* resource = dynamic_cast<ResourceReward*>(copy.get()))
            resource->gameMode = GameMode::UserEvent;
        else if (auto* range = dynamic_cast<ResourceRangeReward*>(copy.get()))
            range->gameMode = GameMode::UserEvent;
        if (copy)
            shown.push_back(std::move(copy));
    }
    return shown;
}

} // namespace

void UserEventInfoDialog::Populate() {
    // The timer reads the schedule and flag chosen here, so the selection comes first.
    SelectEvent();
    RefreshTimer();
}

void UserEventInfoDialog::SelectEvent() {
    const UserEventManager& events = UserEventManager::instance();
    isEventActive = events.HasEligibleEvent();
    eventTemplateConfig = isEventActive ? events.GetEligibleTemplateConfig() : events.GetUpcomingEventTemplateConfig();
    eventScheduleConfig = isEventActive ? events.GetEligibleScheduleConfig() : events.GetNextEventScheduledToStart();
    if (eventTemplateConfig) {
        SetTitleText(eventTemplateConfig->LocalizeName());
        if (banner)
            banner->sprite = eventTemplateConfig->GetBanner();
        SetText(descriptionText, eventTemplateConfig->LocalizeDescription());
        if (rewardCellLayout)
            rewardCellLayout->PopulateCells(
                InEventKeys((isEventActive ? events.GetEligibleEventRewards() : events.GetUpcomingEventRewards())
                                .value_or(Rewards())),
                false);
        SetText(timerTitleText, LocalizationManager::instance().GetText(
                                    isEventActive ? "InfoMessage_UserInfoDialog_EventTimeRemaining"
                                                  : "InfoMessage_UserInfoDialog_EventStartTimeRemaining"));
        SetActive(goToEventButton, isEventActive, true);
        // Only a running event is marked as seen; looking at an upcoming one leaves no mark.
        if (isEventActive)
            UserEventManager::instance().MarkRunningEventSeen();
    }
    UserEventViews::TakeEventFrame(*this);
}

void UserEventInfoDialog::RefreshTimer() {
    // An event that has started or ended since the last look is replaced by the next choice, once.
    for (bool reselected = false; eventScheduleConfig; reselected = true) {
        const int seconds =
            isEventActive ? eventScheduleConfig->GetTimeLeftToEnd() : eventScheduleConfig->GetTimeLeftToStart();
        // The second pass never selects again, so the loop ends even if the new choice has no time
        // left either; its time is then shown as it stands. If no schedule is found, the loop
        // stops and the old text remains.
        if (seconds < 1 && !reselected) {
            SelectEvent();
            continue;
        }
        // The countdown is written over the bar's own text, so it comes after the bar.
        if (timerProgressBar) {
            // An event of 3600 seconds with 900 left fills 2700 of 3600. One that hasn't started
            // shows 0 of 1, an empty bar.
            const int length = eventScheduleConfig->GetEndTimestamp() - eventScheduleConfig->GetStartTimestamp();
            timerProgressBar->SetMaxValue(isEventActive ? length : 1);
            timerProgressBar->SetCurrentValue(isEventActive ? length - seconds : 0);
        }
        return SetText(timerText, LocalizationManager::instance().FormatTime(seconds, 0, true, true));
    }
}

void UserEventInfoDialog::OnUpdate() {
    if (m_refresh.Every(UPDATE_INTERVAL))
        RefreshTimer();
}

void UserEventInfoDialog::OnGoToEventButtonClick() {
    const std::string scheduleName = eventScheduleConfig ? eventScheduleConfig->name : std::string();
    // The click is tracked before the name is checked, so one without an event is counted too,
    // with an empty name.
    Vazorodo::AnalyticsHelper::TrackNavActionEvent("", className(), "GoToEventButton", "clicked", scheduleName);
    if (scheduleName.empty())
        return Log::Warning("Unable to go to event, no eligible event schedule found.");
    ViewManager& views = ViewManager::instance();
    views.CloseAllDialogs();
    views.DismissAllInteractiveDoobers();
    GameManager& game = GameManager::instance();
    // The routine is started on the game manager rather than on this dialog, which has just been
    // told to close, and it uses the name copied above.
    game.StartRoutine(game.SwitchModeToUserEvent(scheduleName));
}
