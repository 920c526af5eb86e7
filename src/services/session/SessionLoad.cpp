// Reading the main save, or starting a new player.
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Codec.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "framework/time/TimeManager.h"
#include "services/backend/PlayFabManager.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionConfig.h"
#include "services/session/SessionManager.h"
#include "state/models/UserReadOnlyModel.h"
#include "state/user/UserManager.h"

// Fetches the records if asked to, decodes them, and then either adopts the stored user or creates
// and saves a new one. A failed fetch or an unreadable save ends the routine before any user is
// replaced.
Routine SessionManager::LoadUser(bool sendRequest) {
    if (!m_initializing && !m_initialized) {
        Log::Warning("{} has not been initialized yet.", className());
        co_return;
    }
    PlayFabManager& backend = PlayFabManager::instance();
    if (backend.IsEnabled()) {
        const BackendRequest& request = backend.requests().getUserData;
        // With sendRequest false the records of an earlier fetch are used, and the check below
        // catches the case that there are none.
        if (sendRequest && (!co_await backend.GetUserData() || request.error()))
            co_return HandlePlayFabError(request.error());
        // Not knowing what is stored is not the same as nothing being stored.
        if (!backend.userData())
            co_return HandlePlayFabError(std::nullopt);
    }

    const auto stored = ReadStoredUser();
    // Stopping here protects the damaged save: going on as a new player would write a default user
    // in its place.
    if (!stored)
        co_return DisplayUnreadableSaveAlert();
    // The exchange empties the member, so the event is sent once even if the user is loaded again.
    if (auto start = std::exchange(m_sessionStart, std::nullopt))
        backend.WritePlayerEvent("player_started_session", std::move(*start));
    if (*stored) {
        m_loadContext = backend.IsEnabled() ? LoadContext::PlayFab : LoadContext::LocalStorage;
        AdoptUser(*stored);
        // One plan at the update is enough, however many loads came before it.
        StopListening(LocalizationManager::OnLocalizationUpdated);
        Listen(LocalizationManager::OnLocalizationUpdated, &SessionManager::OnLocalizationUpdated);
    } else {
        m_loadContext = LoadContext::NewUser;
        // Reports only an account that existed before and yet has no save; a newly created one is
        // expected to have none.
        if (!backend.newlyCreated())
            backend.WritePlayerEvent("player_loaded_new_user_data");
        AdoptUser(GetDefaultUser());
        co_await SaveUserImmediatelyInternal({}, true);
    }
    co_await NextFrame();
}

// Has three outcomes: no value for a save that is there but cannot be read, a null pointer for no
// save at all, and otherwise the user. LoadUser relies on the difference between the first two.
std::optional<std::shared_ptr<UserModel>> SessionManager::ReadStoredUser() {
    // A decoder's null means unreadable, so it becomes an empty optional; passed on as a null
    // pointer it would look like a new player.
    const auto unlessUnreadable = [](std::shared_ptr<UserModel> user) {
        return user ? std::optional(user) : std::nullopt;
    };
    const PlayFabManager& backend = PlayFabManager::instance();
    // Only a save that is not there at all is a new player's: an empty one is as damaged as one cut short.
    if (!backend.IsEnabled()) {
        // This null becomes an optional that holds a null pointer, which is the answer for a new
        // player.
        if (!PlayerPrefsHelper::HasKey(GetLocalStorageKey({})))
            return nullptr;
        const std::string text = GetLocalStorageUser();
        if (text.empty())
            Log::Error("The stored save is empty.");
        return unlessUnreadable(text.empty() ? nullptr : UserModel::Deserialize(text));
    }

    const UserData& records = *backend.userData();
    // The save packed into one record wins over the older layout with a record for each field.
    if (const UserDataRecord* record = Lookup(records, USER_KEY)) {
        if (record->value.empty()) {
            Log::Error("The stored save is empty.");
            return std::nullopt;
        }
        // Field records left beside the packed save are only noted here, not removed.
        m_removeLegacyKeys = !GetLegacyKeys(records).empty();
        return unlessUnreadable(UserModel::Deserialize(record->value));
    }
    // The damage flag is needed because a null user alone would be taken for a player without a
    // save.
    bool damaged = false;
    const auto user = UserModel::UnPack(records, &damaged);
    return damaged ? std::nullopt : std::optional(user);
}

// Serves stored and new users alike. The user must not be null, since the resources are read from
// it for the closing event.
void SessionManager::AdoptUser(const std::shared_ptr<UserModel>& user) {
    if (m_initializing)
        ShowLoadingText("LoadData_" + EnumName(m_loadContext));
    PlayFabManager& backend = PlayFabManager::instance();
    UserManager::instance().SetUser(user);
    // The inbox outlives the session. Its claims that were not written went with the save that is replaced here.
    if (InboxManager::exists() && InboxManager::instance().initialized())
        InboxManager::instance().ReloadAdminInbox();
    if (backend.userReadOnlyData())
        UserManager::instance().SetUserReadOnly(UserReadOnlyModel::UnPack(*backend.userReadOnlyData()));
    backend.WritePlayerEvent("player_loaded_user_data", Json::MakeObject({{"resources", ToJson(user->resources)}}));
}

std::shared_ptr<UserModel> SessionManager::GetDefaultUser() const {
    const SessionConfig* config = GetConfig();
    return config ? BuildDefaultUser(*config) : nullptr;
}

// Works on a clone, so play does not alter the config's template. The timers are replaced as a
// whole, dropping those of the template, and both start at the current server time.
std::shared_ptr<UserModel> SessionManager::BuildDefaultUser(const SessionConfig& config) {
    const auto user = config.defaultUser ? config.defaultUser->Clone() : std::make_shared<UserModel>();
    const int now = TimeManager::instance().GetServerTime();
    user->timers = {{"createdAt", now}, {"lastIdle", now}};
    return user;
}

// The names come from the reflected fields of UserModel, so a field added there is looked for
// without a change here.
std::vector<std::string> SessionManager::GetLegacyKeys(const UserData& userData) {
    std::vector<std::string> keys;
    for (const Field& field : TypeInfo::Of(typeid(UserModel)).fields)
        if (userData.contains(std::string(field.name)))
            keys.emplace_back(field.name);
    return keys;
}

// The suffix "old" gives USER_KEY followed by "_old"; an empty suffix gives the key of the main
// save.
std::string SessionManager::GetLocalStorageKey(const std::string& keySuffix) {
    return keySuffix.empty() ? USER_KEY : fmt::format("{}_{}", USER_KEY, keySuffix);
}

// An empty result does not tell an absent save from an empty one, so ReadStoredUser asks HasKey
// first.
std::string SessionManager::GetLocalStorageUser(const std::string& keySuffix) {
    return PlayerPrefsHelper::GetString(GetLocalStorageKey(keySuffix));
}
