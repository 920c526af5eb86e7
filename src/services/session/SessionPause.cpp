// Leaving the game and coming back to it.
#include "content/audio/AudioManager.h"
#include "events/UserEventManager.h"
#include "framework/game/GameManager.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "platform/ads/IAdService.h"
#include "production/idle/IdleManager.h"
#include "services/analytics/PellavanceCommonPropsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "services/diagnostics/LogManager.h"
#include "services/publisher/PellavanceManager.h"
#include "services/session/SessionManager.h"

namespace {

void ReportPauseState(const char* paused) {
    LogOnDevice("OnPause {}", paused);
    LogManager::instance().AddBreadcrumb(fmt::format("SessionManager:OnPause:{}", paused));
}

} // namespace

void SessionManager::OnPause() {
    ReportPauseState("True");
    StartRoutine(Pause());
}

void SessionManager::OnResume() {
    ReportPauseState("False");
    StartRoutine(Resume());
}

void SessionManager::OnQuit() {
    LogOnDevice("OnQuit");
    StartRoutine(SaveBeforeLeaving());
}

// There may be no later frame on which to serve the queue, so this waits for a save that is under way.
Routine SessionManager::SaveBeforeLeaving() {
    co_await WaitForSaveComplete();
    // Checked after the wait rather than before it, since the state of the session and of the game
    // may change meanwhile.
    if (!m_initialized || !GameManager::IsReady())
        co_return;
    Vazorodo::PellavanceCommonPropsHelper::RefreshCommonPropsInPlayerPrefs();
    co_await SaveUserImmediatelyInternal({}, false);
}

Routine SessionManager::Pause() {
    // Idle production is paused before the save, so the save that follows is written from the
    // paused state.
    if (IdleManager::instance().initialized())
        IdleManager::instance().Pause();
    co_await SaveBeforeLeaving();
    // The save can take many frames, and the player may be back by now; PellavanceManager is
    // paused only if the scene still is.
    if (Scene::Current().paused())
        PellavanceManager::instance().Pause();
    Service<IAdService>().SetPaused(true);
}

Routine SessionManager::Resume() {
    Service<IAdService>().SetPaused(false);
    PellavanceManager::instance().Resume();

    const PlayFabManager& backend = PlayFabManager::instance();
    const BackendRequest& timeRequest = backend.requests().getServerTime;
    // Asks for the time again only when an earlier request has brought one, none is under way and
    // no alert is up. The very first request is not made from here.
    if (backend.serverTime() > 0 && !timeRequest.pending() && m_alertKey.empty())
        co_await RefreshServerTime();
    // Also waits for a request that other code sent, so that Unpause() below does not run while
    // the time is still being fetched.
    co_await Until([&] { return !timeRequest.pending(); });

    if (m_initialized) {
        IdleManager::instance().Unpause();
        if (UserEventManager& events = UserEventManager::instance(); events.initialized())
            events.RefreshRedDotState();
    }
    // Applied even before the session is initialized, as the settings come from the preferences.
    AudioManager::instance().MuteMusic(PlayerPrefsManager::instance().muteMusic());
    AudioManager::instance().MuteEffects(PlayerPrefsManager::instance().muteEffects());
}
