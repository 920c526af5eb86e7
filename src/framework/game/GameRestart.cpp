// The restarts, and the switch between the main game and a live event.
#include "content/bundles/AssetBundleManager.h"
#include "events/UserEventManager.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/game/ManagerAction.h"
#include "framework/game/RemoteLog.h"
#include "framework/time/TimeManager.h"
#include "progression/statistics/StatisticManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

namespace {

int ElapsedMillis() {
    return TimeManager::instance().GetElapsedTimeInMillis();
}

} // namespace

Routine GameManager::ShowLoadingPanel(bool useDefaultBackground) {
    // Set before the first wait, so that `IsReady` is false and mode switches are refused while
    // the panel is still coming up.
    m_restarting = true;
    co_await ExecuteManagerActions({{"ViewManager", ManagerMethodName::PreReset, useDefaultBackground}});
}

Routine GameManager::PreRestart() {
    // The counters go back to zero even when a restart is already under way. Showing the panel
    // then counts as one step, so a plain soft restart, whose list has 27 steps, opens at step 1
    // of 28.
    m_currentStep = m_totalSteps = 0;
    if (m_restarting)
        Log::Warning("{} is already restarting.", className());
    else
        co_await ShowLoadingPanel(true);
}

Routine GameManager::SoftRestart(bool resetSession) {
    // The session's alert or its own restart is in charge, and a game made ready without a session would not save.
    if (!resetSession && !SessionManager::instance().initialized())
        co_return;
    // A caller may have run `PreRestart` itself; then the panel is not brought up a second time.
    if (!m_restarting)
        co_await PreRestart();
    RemoteLog::AddBreadcrumb(className() + ":SoftRestart");
    co_await ExecuteManagerActions(ManagerActions::SoftRestart(resetSession));
    // Cleared only after the whole list, since `IsReady` would otherwise report a game whose
    // managers are half reset.
    m_restarting = false;
}

Routine GameManager::HardRestart(bool updateDLC) {
    // `SwitchModeToDefault` arrives here with the flag already set by its own loading panel.
    if (!m_restarting)
        co_await PreRestart();
    RemoteLog::AddBreadcrumb(className() + ":HardRestart");
    // The content is dropped before the reload, so that the start-up of the first scene does not
    // begin with the old one. `m_restarting` is left set: this manager is not made ready again.
    if (updateDLC)
        co_await ExecuteManagerActions({{"AssetBundleManager", ManagerMethodName::Reset}});
    Scene::Current().Reload();
}

bool GameManager::RefuseSwitchWhileRestarting() const {
    if (m_restarting)
        Log::Warning("Cannot switch modes; already restarting.");
    return m_restarting;
}

// Both refusals come before anything is changed, so a refused switch leaves the game as it was,
// without a loading panel. The name is taken by value because it is used again after the waits.
Routine GameManager::SwitchModeToUserEvent(std::string eventName) {
    if (!UserEventManager::instance().CanActivateEvent(eventName)) {
        Log::Warning("{} cannot be activated.", eventName);
        co_return;
    }
    if (RefuseSwitchWhileRestarting())
        co_return;
    // Taken before the panel and the save, so the tracked time includes both.
    const int startedAt = ElapsedMillis();
    co_await PreSwitchMode(false);
    // The event may have ended during the save, and then the switch leads back to the main game.
    UserEventManager& events = UserEventManager::instance();
    // A refused activation still runs the rest of the switch, in `Default` mode: the panel is up
    // by now, and `PostSwitchMode` is what clears the restart flag.
    SetGameMode(events.TryActivateEvent(eventName) ? GameMode::UserEvent : GameMode::Default);
    if (CurrentMode() == GameMode::Default)
        events.DeactivateEvent();
    RemoteLog::AddBreadcrumb(className() + ":SwitchModeToUserEvent:" + eventName);
    co_await PostSwitchMode();
    TrackLoadingEnds("SwitchModeToUserEvent", ElapsedMillis() - startedAt);
}

Routine GameManager::SwitchModeToDefault() {
    if (RefuseSwitchWhileRestarting())
        co_return;
    const int startedAt = ElapsedMillis();
    co_await PreSwitchMode(true);
    // With new content waiting, the switch becomes a full reload and skips the reset list. The
    // mode is not set in this branch; `OnDestroy` returns it to `Default`.
    if (AssetBundleManager::instance().IsNewDLCVersionAvailable()) {
        co_await HardRestart(true);
    } else {
        UserEventManager::instance().DeactivateEvent();
        SetGameMode(GameMode::Default);
        RemoteLog::AddBreadcrumb(className() + ":SwitchModeToDefault");
        co_await PostSwitchMode();
    }
    TrackLoadingEnds("SwitchModeToDefault", ElapsedMillis() - startedAt);
}

// A save that fails stops the session, and this routine with it.
Routine GameManager::PreSwitchMode(bool useDefaultBackground) {
    co_await ShowLoadingPanel(useDefaultBackground);
    ViewManager::instance().UpdateLoadingProgress("SaveData_Default", 0, 0);
    const SaveResult save = SessionManager::instance().SaveUserImmediately({}, true);
    // Both switches wait here before they touch the mode or the event, so the save is completed
    // while the record still describes the game being left.
    co_await Until([save] { return save.saved(); });
}

Routine GameManager::PostSwitchMode() {
    co_await ExecuteManagerActions(ManagerActions::AfterModeSwitch());
    // Comes after the list because that rebuilds the user manager, where the flag of the first
    // entry is read and set.
    if (CurrentMode() == GameMode::UserEvent)
        CountFirstEventEntry();
    m_restarting = false;
    co_await NextFrame();
    ViewManager::instance().DismissAllInteractiveDoobers();
}

// Counts an event once per schedule name. The flag is read and written with `GameMode::Default`
// although the event mode is current, so it belongs to the main game. Without an activated
// schedule nothing is counted.
void GameManager::CountFirstEventEntry() {
    const std::string scheduleName = GameModeRecord::current().activatedScheduleName;
    const std::string enteredFlag = "HasEnteredEvent_" + scheduleName;
    if (scheduleName.empty() || UserManager::instance().GetFlag(enteredFlag, GameMode::Default))
        return;
    StatisticManager& statistics = StatisticManager::instance();
    statistics.ResetEventStartStatistics(GameMode::Default);
    statistics.ResetEventStartStatistics(GameMode::UserEvent);
    statistics.UpdateFirstTimeEventEnterStatistics(scheduleName);
    UserManager::instance().SetFlag(enteredFlag, true, GameMode::Default);
    // From the first entry the end of the event is owed, whether or not the new-event dialog was ever shown.
    UserManager::instance().SetFlag(std::string(UserEventManager::HAS_NOT_SEEN_END_OF_EVENT_INTERSTITIAL_FLAG) +
                                        scheduleName,
                                    true, GameMode::Default);
    Vazorodo::AnalyticsHelper::TrackCPEEvent("pell_play_events");
}

// Gives "regular" in the main game and the schedule name in an event, with "no_event_active" when
// that name is empty. In a mode that is neither, the result is an empty string.
std::string GameManager::GetGameModeCommonProp() const {
    const GameModeRecord& record = GameModeRecord::current();
    if (record.gameMode != GameMode::UserEvent)
        return record.gameMode == GameMode::Default ? "regular" : "";
    const std::string& scheduleName = record.activatedScheduleName;
    return scheduleName.empty() ? "no_event_active" : scheduleName;
}
