// Writing the saves, to the backend or to the preferences.
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "framework/time/TimeManager.h"
#include "services/backend/PlayFabManager.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionConfig.h"
#include "services/session/SessionManager.h"
#include "shop/iap/IAPManager.h"
#include "state/user/EventSaves.h"
#include "state/user/UserManager.h"

namespace {

std::string SerializeMainSave() {
    return UserModel::Serialize(*UserManager::instance().GetUser(GameMode::Default));
}

/// The running event's schedule name and save.
std::optional<std::pair<std::string, std::string>> SerializeEventSave() {
    const GameModeRecord& record = GameModeRecord::current();
    // Without an activated event, or without a user model for it, the result is empty and the main
    // save is written without an event beside it.
    const auto user = record.hasActivatedEvent ? EventSaves::current().GetActivatedEventUserModel() : nullptr;
    if (!user)
        return std::nullopt;
    return {{record.activatedScheduleName, UserModel::Serialize(*user)}};
}

std::vector<std::string> TakeEndedEventNames() {
    return std::exchange(GameModeRecord::current().eventNamesToPrune, {});
}

void ReportRemovedKeys(const std::string& eventName, const std::vector<std::string>& keys) {
    const Json list = Json::MakeArray({keys.begin(), keys.end()});
    PlayFabManager::instance().WritePlayerEvent(eventName, Json::MakeObject({{"KeysRemoved", list}}));
}

} // namespace

// The request is only queued here; ServeDueSave starts the write when the schedule says that one
// is due.
SaveResult SessionManager::SaveUser(Action successCallback) {
    SaveRequest request(std::move(successCallback));
    // The result must be taken before the request is moved away.
    SaveResult result = request.result();
    Queue(std::move(request));
    return result;
}

void SessionManager::Queue(SaveRequest request) {
    m_queuedSaveRequests.push_back(std::move(request));
    m_schedule.Queue(Time::realtime());
}

// One write serves the whole queue: three queued requests give one save and three successes. The
// queue is emptied before the routine starts, so a request that arrives during the write waits for
// a later save. A save that falls due with nothing queued takes the same path with an empty list.
void SessionManager::ServeDueSave() {
    if (!m_schedule.TakeDueSave(Time::realtime(), GetQueueSavePeriod(), GetAutoSavePeriod()))
        return;
    // Each request keeps its own result, which the one saved together with the others settles.
    auto queued = std::make_shared<std::vector<SaveRequest>>(std::exchange(m_queuedSaveRequests, {}));
    StartRoutine(SaveUserImmediatelyInternal(SaveRequest([queued] {
                                                 for (SaveRequest& request : *queued)
                                                     request.Succeed();
                                             }),
                                             false));
}

// True means that a save can be asked for, not that it was made: with one already under way none
// is started, and the outcome is not waited for.
bool SessionManager::SaveOnRequest() {
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!backend.initialized() || !backend.IsClientLoggedIn())
        return false;
    if (!savingUser())
        SaveUserImmediately();
    return true;
}

SaveResult SessionManager::SaveUserImmediately(Action successCallback, bool forceSave) {
    SaveRequest request(std::move(successCallback));
    SaveResult result = request.result();
    StartRoutine(SaveUserImmediatelyInternal(std::move(request), forceSave));
    return result;
}

// Both are needed: m_backendWrite covers the whole routine, including the read of the admin inbox
// before the update, and the request covers an update sent outside that routine.
bool SessionManager::savingUser() const {
    return m_backendWrite.running() || PlayFabManager::instance().requests().updateUserData.pending();
}

// Another manager's routine may wait here, and outlive this session.
Routine SessionManager::WaitForSaveComplete() {
    const Ref<SessionManager> session = this;
    co_await Until([&] { return !session || !session->savingUser(); });
}

bool SessionManager::CanSave(bool forceSave) const {
    // A forced save is also allowed during initialization and does not need a ready game; an
    // ordinary one needs both a finished initialization and a ready game.
    if (forceSave ? !m_initialized && !m_initializing : !m_initialized || !GameManager::IsReady()) {
        Log::Warning("{} has not been initialized yet.", className());
        return false;
    }
    if (!UserManager::instance().GetUser(GameMode::Default)) {
        Log::Warning("Cannot save user; user is null.");
        return false;
    }
    // While m_unreadableConfig holds anything, no save is made, forced or not.
    return m_unreadableConfig.empty();
}

// The request is refused when saving is not allowed, queued again when another write is running,
// and otherwise fails or succeeds with the write.
Routine SessionManager::SaveUserImmediatelyInternal(SaveRequest request, bool forceSave) {
    // The queue is served only while the game is ready, which a forced save cannot count on.
    if (forceSave)
        co_await WaitForSaveComplete();
    if (!CanSave(forceSave))
        co_return request.Refuse();
    // Writes must not overlap, as m_backendWrite and m_backendWriteFailure describe one write at a
    // time. The request goes back into the queue with its result still open.
    if (savingUser())
        co_return Queue(std::move(request));

    // Marked before the write and not undone when it fails, so the save periods are counted from
    // the attempt, not from its success.
    SetLastSaveTime();
    const bool toBackend = PlayFabManager::instance().IsEnabled();
    if (toBackend) {
        m_backendWriteFailure.reset();
        m_backendWrite = StartRoutine(WriteToBackend());
        if (!co_await RoutineHandle(m_backendWrite))
            co_return request.Fail();
        // The caller learns of the failure before the session stops, and every routine of the session with it.
        if (const auto failure = std::exchange(m_backendWriteFailure, {})) {
            request.Fail();
            co_return HandlePlayFabError(*failure);
        }
    } else if (!WriteToPreferences()) {
        request.Fail();
        co_return DisplayRestartAlert("ConnectionError");
    }

    request.Succeed();
    if (toBackend) {
        ScheduleLocalNotifications();
        if (IAPManager::exists())
            IAPManager::instance().UpdateIAPPromotedVisibility();
    }
}

void SessionManager::SetLastSaveTime() {
    m_schedule.MarkSaved(Time::realtime());
    m_savedAt = TimeManager::instance().GetServerTime();
    TimeManager::instance().SetGlobalSavedAtTime(m_savedAt);
}

// The result is that of the single Save() at the end, which comes after the removals as well.
bool SessionManager::WriteToPreferences() {
    // The event's save comes first: when it is created now, it leaves timers in the main one.
    if (const auto event = SerializeEventSave())
        PlayerPrefsHelper::SetString(GetLocalStorageKey(event->first), event->second, false);
    PlayerPrefsHelper::SetString(USER_KEY, SerializeMainSave(), false);
    for (const std::string& name : TakeEndedEventNames())
        PlayerPrefsHelper::DeleteKey(GetLocalStorageKey(name), false);
    return PlayerPrefsHelper::Save();
}

Routine SessionManager::WriteToBackend() {
    PlayFabManager& backend = PlayFabManager::instance();
    // A claim of the operators' gift goes into their document as the backend holds it now, not over what they have
    // added since it was read; the claim is written in the same update as the reward it gave.
    std::optional<std::string> adminInbox;
    const bool writesAdminInbox = InboxManager::exists() && InboxManager::instance().isAdminInboxDirty();
    if (writesAdminInbox) {
        const BackendRequest& read = backend.requests().getUserData;
        // A read already under way is waited out before a new one is sent, so the error looked at
        // below belongs to the request made here.
        co_await Until([&] { return !read.pending(); });
        if (!co_await backend.GetUserData(true) || read.error() || !backend.userData()) {
            m_backendWriteFailure = read.error();
            co_return;
        }
        const UserDataRecord* stored = Lookup(*backend.userData(), InboxManager::ADMIN_INBOX_KEY);
        adminInbox = InboxManager::instance().PrepareAdminInboxForSave(stored ? stored->value : std::string());
    }

    // Serialized after the read above, whose wait lets the game go on; nothing waits between here
    // and the update, so the records show one moment. The event comes before the main save for the
    // reason given in WriteToPreferences.
    auto event = SerializeEventSave();
    StringMap<std::string> records;
    records[USER_KEY] = SerializeMainSave();
    if (adminInbox)
        records[InboxManager::ADMIN_INBOX_KEY] = std::move(*adminInbox);
    if (event)
        records.insert(std::move(*event));

    // Names that do not fit are found again by the next load.
    std::vector<std::string> keysToRemove = TakeEndedEventNames();
    // Removed keys and written records share one limit: with the main save, an event and the admin
    // inbox written, three places of it are taken.
    keysToRemove.resize(std::min(keysToRemove.size(), PlayFabManager::UPDATE_USER_DATA_KEY_LIMIT - records.size()));

    const BackendRequest& request = backend.requests().updateUserData;
    if (!co_await backend.UpdateUserData(std::move(records), keysToRemove) || request.error()) {
        m_backendWriteFailure = request.error();
        co_return;
    }
    // InboxManager hears of the save only after the update went through; a failed one has returned
    // above.
    if (writesAdminInbox)
        InboxManager::instance().OnAdminInboxSaved();

    if (!keysToRemove.empty())
        ReportRemovedKeys("player_removed_keys", keysToRemove);
    // The flag is dropped before the call, so the old keys are removed once each time it is set,
    // and only after the new record has been stored.
    if (std::exchange(m_removeLegacyKeys, false))
        co_await RemoveLegacyKeys();
}

// A failure here does not reach m_backendWriteFailure: the save itself is already stored by now.
Routine SessionManager::RemoveLegacyKeys() {
    PlayFabManager& backend = PlayFabManager::instance();
    std::vector<std::string> keys = GetLegacyKeys(backend.userData().value_or(UserData()));
    keys.resize(std::min(keys.size(), PlayFabManager::UPDATE_USER_DATA_KEY_LIMIT));
    if (!keys.empty() && co_await backend.UpdateUserData({}, keys) && !backend.requests().updateUserData.error())
        ReportRemovedKeys("player_migrated_to_single_key", keys);
}

float SessionManager::GetTimeSinceLastSave() const {
    return static_cast<float>(m_schedule.TimeSinceLastSave(Time::realtime()));
}

float SessionManager::GetTimeRemainingUntilQueueSave() const {
    return static_cast<float>(m_schedule.TimeUntilQueuedSave(Time::realtime(), GetQueueSavePeriod()));
}

float SessionManager::GetTimeRemainingUntilAutoSave() const {
    return static_cast<float>(m_schedule.TimeUntilAutoSave(Time::realtime(), GetAutoSavePeriod()));
}

float SessionManager::GetQueueSavePeriod() const {
    return m_config ? m_config->queueSavePeriod : 0;
}

float SessionManager::GetAutoSavePeriod() const {
    // Zero until there is a configuration.
    if (!m_config)
        return 0;
    return Vazorodo::PlatformUtil::isWeb() ? m_config->autoSavePeriodWeb : m_config->autoSavePeriod;
}
