// Start-up, and the machinery that runs lists of manager actions.
#include "framework/game/GameManager.h"

#include "content/audio/AudioManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/core/Text.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/game/ManagerAction.h"
#include "framework/game/RemoteLog.h"
#include "framework/input/KeyboardShortcuts.h"
#include "framework/performance/FPSCounter.h"
#include "framework/performance/PerformanceManager.h"
#include "framework/performance/QualitySettingsHelper.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "framework/time/TimeManager.h"
#include "services/achievements/PlatformAchievementManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/diagnostics/LogManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/session/SessionManager.h"
#include "ui/core/ViewManager.h"

DESCRIBE_MANAGER(GameManager, gameBackground);

namespace {

/// These keep their own place in the scene.
constexpr std::string_view UNGATHERED_MANAGERS[] = {"AssetBundleManager", "GameManager", "InputManager", "LogManager",
                                                    "ViewManager"};

} // namespace

// `exists()` is asked first, so that the question alone never brings a manager into being.
bool GameManager::IsReady() {
    return exists() && instance().m_initialized && !instance().m_restarting;
}

GameMode GameManager::CurrentMode() {
    return GameModeRecord::current().gameMode;
}

void GameManager::SetGameMode(GameMode mode) {
    GameModeRecord::current().gameMode = mode;
}

bool GameManager::quitting() {
    return Scene::Current().quitting();
}

void GameManager::OnCreate() {
    instance(); // from here on it exists
    SetGameMode(GameMode::Default);
    Log::ForgetWarningsGiven();
    // Registered before the other managers are asked for below, so that one which comes into being
    // from here on can be gathered under this node.
    Listen(SingletonBehaviours::instanceAddedEvent, &GameManager::OnSingletonBehaviourAdded);
    TimeManager::instance().Initialize();
    EnvironmentManager::instance().Initialize();
    // Without an environment the rest of the set-up is skipped. `OnStart` makes the same check, so
    // the start-up routine is not started from there either.
    if (!EnvironmentManager::instance().initialized())
        return;
    LogManager::instance().Initialize();
    RemoteLog::AddBreadcrumb(className() + ":OnCreate");
    Vazorodo::QualitySettingsHelper::DetectQualitySettings();
    if (!node().GetComponent<KeyboardShortcuts>())
        node().AddComponent<KeyboardShortcuts>();
}

void GameManager::OnStart() {
    if (!EnvironmentManager::instance().initialized())
        return;
    if (PlayerPrefsHelper::GetBool(FPSCounter::PREFERENCE_KEY))
        node().AddComponent<FPSCounter>();
    StartRoutine(Initialize());
}

// The record is a static that outlives this manager. Without this line a scene loaded during an
// event would find the event mode still set.
void GameManager::OnDestroy() {
    SetGameMode(GameMode::Default);
}

// Gathers a new manager's node under this one, in alphabetical order regardless of case. Left
// where they are: this node itself, nodes already under it, components that are not managers,
// managers that ask to survive scene loads, and the names listed above.
void GameManager::OnSingletonBehaviourAdded(Component& singleton) {
    Node& added = singleton.node();
    const auto* manager = dynamic_cast<IManager*>(&singleton);
    if (&added == &node() || added.parent() == &node() || !manager || manager->GetDontDestroyOnLoad() ||
        Contains(UNGATHERED_MANAGERS, singleton.className()))
        return;

    const std::string name = AsciiLower(added.name());
    const auto& children = node().children();
    // The place is that of the first child whose name sorts after the new one. Among
    // "AudioManager", "LootManager" and "UserManager", a "ShopManager" gets index 2. When no name
    // is greater, the index equals the number of children and the node goes last. It is worked out
    // before `SetParent`, while the node is not yet in the list itself.
    const auto follower = std::ranges::find_if(children, [&](Node* child) { return AsciiLower(child->name()) > name; });
    const auto index = static_cast<int>(follower - children.begin());
    added.SetParent(&node());
    added.SetSiblingIndex(index);
}

Routine GameManager::Initialize() {
    // `m_initialized` is never cleared again, so start-up completes at most once for each manager
    // object. Restarts are tracked by `m_restarting` instead.
    if (m_initializing || m_initialized) {
        Log::Warning("{} is already initializing or initialized.", className());
        co_return;
    }
    m_initializing = true;
    SetGameMode(GameMode::Default);

    // Loading runs its frames back to back from its first step, before the loading panel shows too.
    Scene::Current().runBackToBack = true;
    co_await ExecuteManagerActions(ManagerActions::BeforeLoadingPanel());
    ViewManager& views = ViewManager::instance();
    co_await views.StartRoutine(views.PreInitialize());
    // The background goes only after the view manager's preparation has been awaited, so it covers
    // the screen until then.
    if (gameBackground)
        gameBackground->Deactivate();
    // It plays until the board starts its own. Through a soft restart the board's music goes on.
    AudioManager::instance().PlayMusic(MusicName::Loading);
    co_await ExecuteManagerActions(ManagerActions::BeforeSession());
    // Needs both lists above: the first initializes the localization that supplies the texts, the
    // second prepares the notification manager that takes the reminders.
    ScheduleRetentionNotifications();
    co_await ExecuteManagerActions(ManagerActions::MainStartUp());

    PerformanceManager::instance().InitializeTracking();
    views.SetTopPaddingActive();
    views.SetFooterPaddingActive();
    m_initializing = false;
    // From here `IsReady` answers true, unless a restart is under way.
    m_initialized = true;

    // Reports the clock's reading as it stands, not the time since this routine began. The mode
    // switches subtract their own start instead.
    TrackLoadingEnds("gamemanager_initialize", TimeManager::instance().GetElapsedTimeInMillis());
    SessionManager::instance().RecordFirstSessionWithFullDLC("SessionLoad");
    Vazorodo::AnalyticsHelper::TrackAppInitialized();
    StartRoutine(PlatformAchievementManager::instance().UpdatePlatformAchievementStatus());
}

// The list is taken by value because the routine is suspended between steps and must own what it
// iterates over. The counters run on across lists: the first start-up list has 6 steps and the
// second 2, so the second opens at step 6 of 8. The total therefore grows as each list begins.
Routine GameManager::ExecuteManagerActions(std::vector<ManagerAction> actions) {
    m_totalSteps += static_cast<int>(actions.size());
    for (const ManagerAction& action : actions) {
        co_await ExecuteManagerAction(action);
        ++m_currentStep;
    }
}

// Announces the step, finds the manager by its class name and the routine by its method, then
// waits for that routine to end. The label joins method and class, as in
// "PreInitialize_SessionManager", and goes to both the device log and the loading panel before the
// work starts.
Routine GameManager::ExecuteManagerAction(ManagerAction action) {
    const std::string method = EnumName(action.methodName);
    const std::string step = method + "_" + action.managerType;
    LogOnDevice("{}", step);
    ViewManager::instance().UpdateLoadingProgress(step, m_currentStep, m_totalSteps);

    // Still counted as a step. The tests hold that every name of the lists is answered.
    const auto* manager = ManagerRegistry::Find(action.managerType);
    if (!manager) {
        Log::Warning("{} does not have an instance property.", action.managerType);
        co_return;
    }
    const auto* routine = Lookup(manager->routines, action.methodName);
    if (!routine) {
        Log::Warning("{} does not have a {} method.", action.managerType, method);
        co_return;
    }

    // A session that stops itself stops this routine too. One that threw has not, and nothing can go on without it.
    const bool ended = co_await manager->instance().StartRoutine((*routine)(action.argument));
    // This is for the session alone. When the routine of another manager fails, its time is still
    // tracked if the step is a timed one, and the list goes on.
    if (!ended && action.managerType == ClassNameOf<SessionManager>())
        co_return SessionManager::instance().DisplayRestartAlert("ConnectionError");
    // The event is named after class and method in lower case, so the timed "Session*" step of
    // `Initialize` reports as "sessionmanager_initialize".
    if (action.trackStat)
        TrackLoadingEnds(AsciiLower(action.managerType + "_" + method),
                         TimeManager::instance().GetElapsedTimeInMillis());
}

void GameManager::ScheduleRetentionNotifications() {
    // The text is looked up when the reminder is scheduled, not when it fires, so it is in the
    // language in force at start-up. The delay counts from the present moment in seconds, as Unix
    // time does.
    const auto reminder = [](const char* name, int delay) {
        return LocalNotificationModel{.type = LocalNotificationType::Retention,
                                      .fireDate = {Service<Clock>().UnixTime() + delay},
                                      .message =
                                          LocalizationManager::instance().GetPrefixedText("LocalNotification_", name)};
    };
    NotificationManager::instance().ScheduleLocalNotifications(
        {reminder(LocalNotificationName::RETENTION_2_HOURS, 2 * SessionManager::ONE_HOUR),
         reminder(LocalNotificationName::RETENTION_1_DAY, SessionManager::ONE_DAY)},
        true);
}

// The caller decides what the milliseconds are measured from; the value is passed on unchanged.
void GameManager::TrackLoadingEnds(const std::string& loadingType, int milliseconds) {
    Vazorodo::AnalyticsHelper::TrackEvent(
        "loading_ends", Json::MakeObject({{"load_time_ms", milliseconds}, {"loading_type", loadingType}}));
}
