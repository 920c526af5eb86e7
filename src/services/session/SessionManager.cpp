// The session's life cycle: its configuration, its restarts and the alerts that stop it.
#include "services/session/SessionManager.h"

#include "events/UserEventManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/ExternalAddress.h"
#include "framework/platform/PlatformBindings.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "framework/time/TimeManager.h"
#include "platform/DataFolder.h"
#include "platform/device/IDevice.h"
#include "services/ProcessState.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "services/diagnostics/CrashReportManager.h"
#include "services/gamenews/GameNewsManager.h"
#include "services/publisher/PellavanceManager.h"
#include "services/session/SessionConfig.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(SessionConfig, void, autoSavePeriod, autoSavePeriodWeb, queueSavePeriod, pollTitleDataPeriod,
         fullDLCGatePrereqs, sendDLCGateLogs, defaultUser);
DESCRIBE_MANAGER(SessionManager);

using namespace Vazorodo::AnalyticsHelper;

namespace {

/// The game can be played and saved without these.
constexpr std::string_view COSMETIC_CONFIGS[] = {"config/AudioConfig", "config/GameHelpConfig",
                                                 "config/ParticleSystemsConfig", "config/ToasterConfig"};

// The routine runs on the GameManager, not on the session, so it is the `StopAllRoutines` call on
// the GameManager inside `Stop` that would end it. The alerts and the user reset wait for its
// handle before they go on.
RoutineHandle PreRestartGame() {
    GameManager& game = GameManager::instance();
    return game.StartRoutine(game.PreRestart());
}

void DisplayAlert(const std::string& key, const StringMap<std::string>& replacements, Action onAccept) {
    // The loading panel stays behind the alert, but nothing is loading that would be worth a busy core.
    Scene::Current().runBackToBack = false;
    DialogHelper::DisplayAlertDialog(key, replacements, std::move(onAccept));
}

} // namespace

// Made on the first call and kept in ProcessState, so a manager that is created again in the same
// process still reports the same id.
const std::string& SessionManager::sessionId() {
    std::string& id = ProcessState::Get().sessionId;
    if (id.empty())
        id = Service<IDevice>().NewGuid();
    return id;
}

void SessionManager::OnCreate() {
    Listen(ConfigManager::unreadableConfigEvent, &SessionManager::OnUnreadableConfig);
    if (CrashReportManager& crashes = CrashReportManager::instance(); crashes.CheckInitialized())
        crashes.SetKeyValue("sessionId", sessionId());
}

// The configuration comes first, and without it neither the publisher nor the backend is touched.
// Each of the two prepares itself on its own manager's routines, which is why `StopAndRestart` has
// to stop those managers separately.
Routine SessionManager::PreInitialize() {
    m_config = LoadConfigForMode<SessionConfig>("session");
    if (!m_config)
        co_return DisplayRestartAlert("ConnectionError");

    PellavanceManager& publisher = PellavanceManager::instance();
    co_await publisher.StartRoutine(publisher.PreInitialize());
    PlayFabManager& backend = PlayFabManager::instance();
    co_await backend.StartRoutine(backend.PreInitialize());
    if (!Vazorodo::PlatformUtil::isWeb())
        Vazorodo::PlatformBindings::AutoAuthenticateGameCenter();
    co_await NextFrame();
}

Routine SessionManager::Reset() {
    // `Initialize` returns after one frame while either flag is set, so both must be cleared
    // before it is called below.
    m_initializing = m_initialized = false;
    m_loadContext = LoadContext::None;
    m_savedAt = 0;
    m_schedule = {};
    m_backendWrite.Stop();
    // `Initialize` registers this listener again once the publisher is ready, so the old
    // registration must go first.
    StopListening(PellavanceManager::instance().GameAuthChangedListeners);
    PellavanceManager::instance().Reset();
    PlayFabManager::instance().Reset();
    co_await NextFrame();
    co_await Initialize();
}

const SessionConfig* SessionManager::GetConfig() const {
    if (!m_config)
        Log::Warning("config is not set.");
    return m_config.get();
}

// Without its rules a manager drops from the save what it no longer knows. The alert waits for the next frame, so
// that whoever asked for the file is not taken down in the middle of the call.
void SessionManager::OnUnreadableConfig(const std::string& name) {
    // Only the first name is kept, since one is enough to stop the game. A file that fails before
    // the login has finished is not recorded here.
    if (m_initialized && m_unreadableConfig.empty() && !Contains(COSMETIC_CONFIGS, name))
        m_unreadableConfig = name;
}

void SessionManager::OnUpdate() {
    // This comes before the save below, so a user that lost its rules is not written. The alert
    // calls `Stop`, which clears `m_initialized`, so the branch is taken once and not again on
    // every update behind the alert.
    if (m_initialized && !m_unreadableConfig.empty())
        return DisplayRestartAlert("ConfigUnreadable", {{"name", m_unreadableConfig}});
    if (!m_initialized || !GameManager::IsReady())
        return;
    ServeDueSave();
    PollTitleData();
}

void SessionManager::ShowLoadingText(const std::string& key) {
    ViewManager::instance().UpdateLoadingProgress(key, 0, 0);
}

void SessionManager::Stop() {
    // With the flags down, `OnUpdate` neither serves saves nor polls, and a later `Initialize` is
    // not turned away as already running.
    m_initializing = m_initialized = false;
    StopAllRoutines();
    // What they asked to be saved is lost with a restart from storage, so their saves have failed.
    m_queuedSaveRequests.clear();
    // A start-up or restart that ran on would end in a game that looks ready and never saves.
    GameManager::instance().StopAllRoutines();
}

// A running game restarts from the save's success action, so the restart follows only once the
// progress is stored. Before that state there is nothing to save, and the restart is immediate.
// The flags are captured by value because the save may finish after this call has returned.
void SessionManager::RestartSession(bool forceHardRestart, bool forceDLCUpdate) {
    const auto restart = [=, this] { StopAndRestart(forceHardRestart, forceDLCUpdate); };
    if (m_initialized && GameManager::instance().initialized())
        SaveUserImmediately(restart, true);
    else
        restart();
}

// Saves nothing: progress since the last save is dropped with the user. Callers that want to keep
// it go through `RestartSession`.
void SessionManager::StopAndRestart(bool forceHardRestart, bool forceDLCUpdate) {
    Stop();
    m_alertKey.clear();
    PellavanceManager::instance().StopAllRoutines();
    PlayFabManager::instance().StopAllRoutines();
    // Must follow `Stop`, so that no due save meets the missing user.
    UserManager::instance().SetUser(nullptr);
    UserManager::instance().SetUserReadOnly(nullptr);
    UserEventManager::instance().ReloadEventUserModelsOnNextInit();

    GameManager& game = GameManager::instance();
    // Started last, since `Stop` ends the GameManager's routines and would end this one too. A
    // game that never finished initializing gets a hard restart even when none is forced.
    // `forceDLCUpdate` counts only for a hard restart: with (false, true) on an initialized game,
    // the soft restart ignores it.
    game.StartRoutine(forceHardRestart || !game.initialized() ? game.HardRestart(forceDLCUpdate)
                                                              : game.SoftRestart(true));
}

void SessionManager::HandlePlayFabError(const std::optional<BackendError>& error) {
    using enum BackendErrorCode;
    // These two codes lead to a new login without an alert. It is a soft restart for an
    // initialized game and a hard one otherwise.
    if (error && (error->code == ExpiredAuthToken || error->code == InvalidTicket))
        StopAndRestart(false, false);
    else
        DisplayRestartAlert("ConnectionError");
}

// `Stop` must come before `StartRoutine`, or it would end the alert's own routine. For the same
// reason a second alert replaces one that is still waiting to be shown.
void SessionManager::DisplayRestartAlert(const std::string& alertKey, const StringMap<std::string>& replacements) {
    m_alertKey = alertKey;
    Stop();
    StartRoutine(ShowRestartAlert(replacements));
}

void SessionManager::DisplayUnreadableSaveAlert() {
    // Where it lies is for whoever helps the player, not for the alert.
    Log::Warning("The save in {} cannot be read; it is kept as it is.", Service<DataFolder>().path().string());
    DisplayRestartAlert("SaveUnreadable");
}

// Takes the replacements by value, because the caller's map may be gone by the time the routine
// resumes after its first wait.
Routine SessionManager::ShowRestartAlert(StringMap<std::string> replacements) {
    co_await PreRestartGame();
    ViewManager::instance().CloseAllDialogs();
    TrackNavActionEvent(className(), "AppRestart_dialog", m_alertKey, NAV_ACTION_IMPRESSION);
    DisplayAlert(m_alertKey, replacements, Guard([this] {
                     // Tracked before the restart, which clears `m_alertKey`.
                     TrackNavActionEvent(className(), "AppRestart_dialog", m_alertKey, NAV_ACTION_DISMISSED);
                     StopAndRestart(true, true);
                 }));
}

void SessionManager::DisplayAppUpdateAlert(const std::string& version, const std::string& url) {
    m_alertKey = "AppUpdate";
    Stop();
    StartRoutine(ShowAppUpdateAlert(version, url));
}

// Accepting opens the address and puts the same alert up again, so this alert never leads back
// into the game. Each new showing is tracked as another impression.
Routine SessionManager::ShowAppUpdateAlert(std::string version, std::string url) {
    co_await PreRestartGame();
    TrackNavActionEvent(className(), "AppUpdate_dialog", {}, NAV_ACTION_IMPRESSION);
    DisplayAlert(m_alertKey, {{"version", version}, {"url", url}}, Guard([=, this] {
                     TrackNavActionEvent(className(), "AppUpdate_dialog", {}, NAV_ACTION_CLICKED);
                     ExternalAddress::Open(url);
                     DisplayAppUpdateAlert(version, url);
                 }));
}

void SessionManager::ResetUser() {
    // Tests and sets the flag in one step, so a second call during a reset only logs.
    if (std::exchange(m_resettingUser, true))
        Log::Warning("User reset already in progress");
    else
        StartRoutine(ReplaceSavesWithDefaults());
}

Routine SessionManager::ReplaceSavesWithDefaults() {
    co_await PreRestartGame();
    TimeManager::instance().SetTimeTravelDuration(0);
    // Inside an event the session holds the event's configuration.
    const auto mainConfig = ConfigManager::instance().GetConfig<SessionConfig>();
    // Changes the user in memory only; the stored save is replaced by the forced save at the end.
    UserManager::instance().SetUser(BuildDefaultUser(*mainConfig));
    // A reset player starts with the news read, as a new one does.
    if (GameNewsManager::exists())
        GameNewsManager::instance().SetLastArticleSeen();
    UserEventManager::instance().ResetAllEventUserModels();
    PlayerPrefsManager::instance().SetMuteMusic(false);
    PlayerPrefsManager::instance().SetMuteEffects(false);

    // Runs as the save's success action, so the game does not load again before the default user
    // is stored. The flag falls only after the restart has been started.
    const auto restart = [this] {
        GameManager& game = GameManager::instance();
        game.StartRoutine(game.HardRestart(false));
        m_resettingUser = false;
    };
    co_await SaveUserImmediatelyInternal(SaveRequest(restart), true);
}

void SessionManager::SetSessionCounter(const std::string& counterName, int counterValue) {
    if (!counterName.empty())
        m_sessionCounters[counterName] = counterValue;
}

void SessionManager::IncrementSessionCounter(const std::string& counterName) {
    // An empty name changes nothing, since `SetSessionCounter` drops it.
    SetSessionCounter(counterName, GetSessionCounter(counterName) + 1);
}
