/*
 * Holds the player's saved state per event in m_eventUserModels, under the event's schedule name.
 * Loading takes the saves from where the session itself was loaded, the backend or the local
 * storage. It lists the names that are due for pruning before it reads the saves, because an
 * unreadable save raises an alert unless its name is on that list. Afterwards the getters look
 * states up by name, and a new default state is made when the activated event has none. The
 * schedules and m_config must be in place before loading, since they decide what is read and what
 * is pruned.
 */
#include "engine/core/Text.h"
#include "events/UserEventManager.h"
#include "events/UserEventTemplateConfig.h"
#include "framework/config/EnvironmentManager.h"
#include "services/backend/PlayFabManager.h"
#include "services/session/SessionConfig.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"

namespace {

/// Whether a key of the backend has the form of an event's: three digits and a semicolon somewhere, "_event" at the
/// end.
bool IsEventKey(const std::string& key) {
    if (!AsciiLower(key).ends_with("_event"))
        return false;
    int digits = 0;
    for (const char letter : key) {
        // The run of digits must stand right before the semicolon and may be longer than three:
        // 0123;x_event passes, 12;x_event does not, and in 123a;x_event the letter sets the count
        // back to 0.
        if (letter == ';' && digits >= 3)
            return true;
        digits = letter >= '0' && letter <= '9' ? digits + 1 : 0;
    }
    return false;
}

} // namespace

std::shared_ptr<UserModel> UserEventManager::GetEventUserModel(const std::string& scheduleName) {
    if (auto held = ValueOr(m_eventUserModels, scheduleName))
        return held;
    // While the stored saves wait to be loaded, a new one would stand in for the player's own.
    const bool isNew =
        HasActivatedEvent() && scheduleName == m_activatedSchedule->name && !m_loadEventUserModelsOnNextInit;
    return isNew ? CreateEventUserModel(scheduleName) : nullptr;
}

std::shared_ptr<UserModel> UserEventManager::GetActivatedEventUserModel() {
    return GetEventUserModel(GetActivatedScheduleName());
}

std::shared_ptr<UserModel> UserEventManager::GetEligibleEventUserModel() {
    return GetEventUserModel(GetEligibleScheduleName());
}

std::shared_ptr<UserModel> UserEventManager::GetLastExpiredEventUserModel() {
    const Schedule schedule = GetLastExpiredScheduleConfig();
    return schedule ? GetEventUserModel(schedule->name) : nullptr;
}

// The start times go into the main game's save, not the event's. The template name comes from the
// activated event, so scheduleName must be that event's, as GetEventUserModel sees to.
std::shared_ptr<UserModel> UserEventManager::CreateEventUserModel(const std::string& scheduleName) {
    auto user = m_eventUserModels[scheduleName] = BuildDefaultUser(scheduleName);
    const int createdAt = ValueOr(user->timers, "createdAt");
    UserManager& users = UserManager::instance();
    users.SetTimer("TemplateStartedAt_" + GetActivatedTemplateName(), createdAt, GameMode::Default);
    users.SetTimer("EventStartedAt", createdAt, GameMode::Default);
    return user;
}

std::shared_ptr<UserModel> UserEventManager::BuildDefaultUser(const std::string& scheduleName) const {
    // From the event's own template, whichever configuration the session holds at this moment.
    const EventTemplate eventTemplate = GetTemplateOf(GetScheduleConfig(scheduleName));
    // Without a template or a session config the player starts from a default SessionConfig.
    const auto session = eventTemplate ? eventTemplate->GetConfig<SessionConfig>(eventTemplate->session) : nullptr;
    return SessionManager::BuildDefaultUser(session ? *session : SessionConfig());
}

void UserEventManager::ResetAllEventUserModels() {
    // The states are replaced in memory and the set of names stays the same. Code that still holds
    // an earlier shared pointer keeps the old state.
    for (auto held = m_eventUserModels.begin(); held != m_eventUserModels.end(); ++held)
        held.value() = BuildDefaultUser(held->first);
}

void UserEventManager::ReloadEventUserModelsOnNextInit() {
    m_eventUserModels.clear();
    m_loadEventUserModelsOnNextInit = true;
}

void UserEventManager::OverrideCurrentEventUserModel(std::shared_ptr<UserModel> user) {
    if (EnvironmentManager::instance().developmentMode() && HasActivatedEvent())
        m_eventUserModels[m_activatedSchedule->name] = user ? std::move(user) : std::make_shared<UserModel>();
}

void UserEventManager::LoadEventUserModels() {
    const SessionManager::LoadContext context = SessionManager::instance().loadContext();
    if (context == SessionManager::LoadContext::PlayFab)
        LoadUserEventModelsFromPlayFabUserData();
    else if (context == SessionManager::LoadContext::LocalStorage)
        LoadUserEventModelsFromLocalStorage();
}

void UserEventManager::LoadUserEventModelsFromPlayFabUserData() {
    // A copy, since stopping the session at an unreadable save forgets the login.
    const std::optional<UserData> userData = PlayFabManager::instance().userData();
    if (!userData)
        return Log::Warning("Unable to load user event models from playFab user data, PlayFab user data is null.");

    std::vector<std::string> eventKeys;
    for (const auto& [key, record] : *userData)
        if (IsEventKey(key))
            eventKeys.push_back(key);
    ListEventNamesToPrune(eventKeys);

    // Goes by the configured schedules: a stored event key with no schedule is not loaded, but
    // ListEventNamesToPrune can put it on its list.
    for (const auto& [name, schedule] : m_scheduleConfigsByName)
        if (const UserDataRecord* record = Lookup(*userData, name))
            LoadEventUserModel(name, record->value);
}

void UserEventManager::LoadUserEventModelsFromLocalStorage() {
    std::vector<std::string> names;
    for (const auto& [name, schedule] : m_scheduleConfigsByName)
        if (!name.empty()) // which would stand for the main save
            names.push_back(name);
    ListEventNamesToPrune(names);

    for (const std::string& name : names)
        LoadEventUserModel(name, SessionManager::GetLocalStorageUser(name));
}

void UserEventManager::LoadEventUserModel(const std::string& scheduleName, std::string_view text) {
    // A readable text replaces the held state. An empty one counts as no save and raises no alert,
    // and an unreadable one raises it unless the event is due for pruning.
    if (auto user = UserModel::Deserialize(text))
        m_eventUserModels[scheduleName] = std::move(user);
    else if (!text.empty() && !Contains(eventNamesToPrune, scheduleName))
        SessionManager::instance().DisplayUnreadableSaveAlert();
}

void UserEventManager::ListEventNamesToPrune(const std::vector<std::string>& storedNames) {
    eventNamesToPrune.clear();
    if (!m_config || m_config->prunePeriod <= 0)
        return Log::Warning("Unable to process event names to prune, user event data config is null.");
    for (const std::string& name : storedNames) {
        const Schedule schedule = ValueOr(m_scheduleConfigsByName, name);
        // Listed are names without a schedule and events that ended at least prunePeriod ago: with
        // a period of 100, 100 ago is listed and 99 is not. An end timestamp of 0 or below keeps a
        // scheduled event off the list.
        if (!schedule || (schedule->GetEndTimestamp() > 0 && schedule->GetTimeSinceEnded() >= m_config->prunePeriod))
            eventNamesToPrune.push_back(name);
    }
}
