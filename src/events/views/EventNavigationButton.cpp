/*
 * Drives the navigation bar's button for the live event, which stands for the running event, the
 * next one, or the tiered leaderboard of the last one expired, in that order. `SelectEvent` picks
 * the icon and sets `isEventActive` and `eventScheduleToUse` together; `RefreshTimer` reads that
 * pair to count down and selects again when the time runs out. Populating the button does both in
 * that order, and afterwards a throttled update repeats the timer part. A click opens the dialog
 * that fits the current mode and the events at hand.
 */
#include "events/views/EventNavigationButton.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/UserEventManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/TieredLeaderboardDialog.h"
#include "events/views/UserEventInfoDialog.h"
#include "events/views/UserEventMilestonesDialog.h"
#include "framework/game/GameManager.h"
#include "framework/util/TimeHelper.h"
#include "state/user/UserManager.h"
#include "ui/navigation/NavigationBar.h"

DESCRIBE_ENUM(EventNavigationButton::DisplayType, Default, NewEvent);
DESCRIBE(EventNavigationButton, BaseNavigationButton, icon, timerText, banner, leaderboardIconSprite);

namespace {

UserEventManager& Events() {
    return UserEventManager::instance();
}

} // namespace

bool EventNavigationButton::ShouldShowLeaderboardButton() {
    const auto lastExpired = Events().GetLastExpiredScheduleConfig();
    return lastExpired && ProgressionLeaderboardManager::instance().IsEventScheduleLeaderboardTiered(lastExpired->name);
}

// The three cases match the dialogs that `Select` can open from the main game. A case added here
// needs a branch there, or it falls through to the leaderboard.
bool EventNavigationButton::IsOffered() const {
    return Events().HasEligibleEvent() || Events().HasUpcomingEvent() || ShouldShowLeaderboardButton();
}

BaseNavigationButton::Highlight EventNavigationButton::TryHighlight() {
    // Reset first, so that each early return leaves the plain look and no "new event" state
    // survives from an earlier call.
    displayType = DisplayType::Default;
    const UserEventManager& events = Events();
    if (GameManager::CurrentMode() != GameMode::Default || !events.HasEligibleEvent() || !events.IsReadyAndUnlocked() ||
        !events.config())
        return Highlight::NotMine;
    const int cooldown = events.config()->navigationButtonHighlightCooldownPeriod;
    const int lastSeen =
        UserManager::instance().GetTimer(UserEventManager::NAVIGATION_BUTTON_HIGHLIGHT_LAST_SEEN, GameMode::Default);
    // A cooldown of 0 or less turns the highlight off altogether. With a cooldown of 86400, a
    // button last seen 3600 seconds ago stays plain; from 86400 seconds on it is highlighted
    // again.
    if (cooldown <= 0 || TimeHelper::GetTimeElapsedSinceEvent(lastSeen) < cooldown)
        return Highlight::NotMine;
    displayType = DisplayType::NewEvent;
    return Highlight::Mine;
}

std::string EventNavigationButton::GetDisplayName() const {
    return displayType == DisplayType::Default ? std::string() : std::string(EnumName(displayType));
}

void EventNavigationButton::Populate(NavigationBar& bar) {
    BaseNavigationButton::Populate(bar);
    RefreshEvent();
}

void EventNavigationButton::RefreshEvent() {
    SelectEvent();
    RefreshTimer();
}

void EventNavigationButton::SelectEvent() {
    const UserEventManager& events = Events();
    isEventActive = events.HasEligibleEvent();
    // The running event goes before the upcoming one, and the schedule below is chosen by the same
    // flag, so icon and countdown belong to the same choice.
    const auto eventTemplate =
        isEventActive ? events.GetEligibleTemplateConfig() : events.GetUpcomingEventTemplateConfig();
    if (icon && eventTemplate)
        icon->sprite = eventTemplate->GetIcon();
    else if (icon && GameManager::CurrentMode() == GameMode::Default && ShouldShowLeaderboardButton())
        icon->sprite = leaderboardIconSprite;
    // `RefreshTimer` measures to the end or to the start according to `isEventActive`, so the two
    // must change together.
    eventScheduleToUse = isEventActive ? events.GetEligibleScheduleConfig() : events.GetNextEventScheduledToStart();
}

void EventNavigationButton::RefreshTimer() {
    // An event that has started or ended since the last look makes the button choose again, once.
    std::string timeLeft;
    // Suppose the event has just ended: the first pass finds 0 seconds and selects again, the
    // second formats the new schedule's time. If that has run out too, `reselected` ends the loop,
    // which would otherwise spin with `timeLeft` still empty. A null schedule ends it as well.
    for (bool reselected = false; eventScheduleToUse && timeLeft.empty(); reselected = true) {
        const int seconds =
            isEventActive ? eventScheduleToUse->GetTimeLeftToEnd() : eventScheduleToUse->GetTimeLeftToStart();
        if (seconds > 0)
            timeLeft = LocalizationManager::instance().FormatTime(seconds, 1, true, true);
        else if (reselected)
            break;
        else
            SelectEvent();
    }
    // The tag tells the running festival's time left; without a time it would be an empty badge.
    const bool shown = CanSelect() && Events().HasEligibleEvent() && !timeLeft.empty();
    // An upcoming event shows no tag. Its time is worked out all the same, since reaching 0 is
    // what makes the button switch to the event once it starts.
    SetActive(banner, shown, true);
    SetActive(timerText, shown, true);
    if (shown)
        SetText(timerText, timeLeft);
}

void EventNavigationButton::OnUpdate() {
    if (m_refresh.Every(UPDATE_INTERVAL))
        RefreshTimer();
}

bool EventNavigationButton::CanSelect() const {
    return Events().IsReadyAndUnlocked();
}

void EventNavigationButton::OnLockedClick() {
    // While the events are not ready yet the click does nothing, as it is not known then whether
    // the feature is locked.
    if (Events().IsReady() && !Events().IsUnlocked())
        Events().DisplayFeatureLockedDialog();
}

std::string EventNavigationButton::GetDisabledText() const {
    // The text's key follows `className()`, so a renamed class needs its text renamed too.
    return LocalizationManager::instance().GetText(className() + "_Disabled",
                                                   {{"prestigeLevel", std::to_string(Events().GetUnlockLevel())}});
}

void EventNavigationButton::Select() {
    BaseNavigationButton::Select();
    const UserEventManager& events = Events();
    // The mode is tested first: inside an event the button leads to its milestones, whatever other
    // events are running or coming.
    if (GameManager::CurrentMode() == GameMode::UserEvent)
        DialogHelper::DisplayUserEventMilestonesDialog(true);
    else if (events.HasEligibleEvent() || events.HasUpcomingEvent())
        DialogHelper::DisplayUserEventInfoDialog(true);
    else
        DialogHelper::DisplayTieredLeaderboardDialog(true);
    // The button only opens a dialog, so it gives up the selection at once and does not stay the
    // bar's selected entry.
    Deselect(false);
    if (m_navigationBar)
        m_navigationBar->UpdateButtonHighlightState();
}
