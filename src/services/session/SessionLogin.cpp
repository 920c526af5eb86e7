// The login: as a guest, with the publisher account, or with that account taking over a guest's.
#include "framework/platform/PlatformUtil.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "platform/DataFolder.h"
#include "platform/Digest.h"
#include "platform/device/IDevice.h"
#include "services/ProcessState.h"
#include "services/backend/PlayFabManager.h"
#include "services/diagnostics/LogManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/publisher/PellavanceManager.h"
#include "services/session/SessionManager.h"

using AuthContext = PlayFabManager::AuthContext;

namespace {

void LogSessionChangeInAuthContext(const std::string& guid, const std::string& priorAuthId) {
    // The guid opens the guest's account, so only its hash leaves the device this way.
    LogManager::instance().SendLog("SessionChangeInAuthContext", LogManager::CurrentStackTrace(),
                                   LogManager::LogType::Error,
                                   {{"authContext", EnumName(AuthContext::CustomId)},
                                    {"authId", Sha256Hex(guid)},
                                    {"priorAuthContext", EnumName(AuthContext::Pellavance)},
                                    {"priorAuthId", priorAuthId}});
}

// Carrying a guest's records over may take several updates. After the first, the account no longer looks empty, so
// a preference names the publisher user whose account is still incomplete.
constexpr const char* CARRY_UNFINISHED = "AnonDataCarryUnfinished";

bool IsCarryUnfinished() {
    return PlayerPrefsHelper::GetString(CARRY_UNFINISHED) == std::to_string(PellavanceManager::instance().userId());
}

bool SetCarryUnfinished(bool unfinished) {
    const std::string userId = std::to_string(PellavanceManager::instance().userId());
    PlayerPrefsHelper::SetString(CARRY_UNFINISHED, unfinished ? userId : "", false);
    return PlayerPrefsHelper::Save();
}

bool IsUnknownAccount(const BackendError& error) {
    return error.code == BackendErrorCode::AccountNotFound || error.code == BackendErrorCode::UserisNotValid;
}

/// As the device makes them: 36 characters, hexadecimal digits in groups of 8, 4, 4, 4 and 12.
bool IsWellFormedGuid(std::string_view text) {
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

} // namespace

Routine SessionManager::Initialize() {
    if (m_initializing || m_initialized) {
        co_await NextFrame();
        co_return;
    }
    m_initializing = true;
    // Neither the preferences nor the backend are on disk then, so nothing that the game did would last. The alert
    // waits for a frame, since stopping the session inside its first call would be taken for a session that threw.
    if (const auto& refusal = Service<DataFolder>().saveRefusal()) {
        Log::Error("Cannot use the save; {}", refusal->reason);
        co_await NextFrame();
        co_return refusal->damaged ? DisplayUnreadableSaveAlert() : DisplayRestartAlert("ConnectionError");
    }

    PellavanceManager& publisher = PellavanceManager::instance();
    ShowLoadingText("Initialize_PellavanceManager");
    co_await publisher.StartRoutine(publisher.Initialize());
    if (publisher.IsReady())
        Listen(publisher.GameAuthChangedListeners, &SessionManager::OnPellavanceGameAuthChanged);
    else if (!Vazorodo::PlatformUtil::isEditor())
        co_return DisplayRestartAlert("ConnectionError");

    PlayFabManager& backend = PlayFabManager::instance();
    ShowLoadingText("Initialize_PlayFabManager");
    co_await backend.StartRoutine(backend.Initialize());

    std::string anonCustomID;
    if (backend.IsEnabled()) {
        ShowLoadingText("LoginPlayFab");
        anonCustomID = publisher.isGuest() ? "" : GetUnmergedGuid();
        co_await (publisher.isGuest() ? LoginAsGuest() : LoginWithPublisherAccount(anonCustomID));
        co_await OpenBackendSession();
    } else {
        TimeManager::instance().SetServerTime(TimeUtil::GetDeviceTime());
    }
    co_await LoadUser(false);

    const bool notificationsEnabled = NotificationManager::instance().AreLocalNotificationsEnabled();
    publisher.SetUserProp("local_notifs_enabled", notificationsEnabled ? "True" : "False");
    m_initialized = true;
    m_initializing = false;
    ++ProcessState::Get().completedLogins;

    // A login that still holds an error went on by linking, which leaves nothing to merge.
    if (!anonCustomID.empty() && !backend.loginError())
        co_await SaveUserImmediatelyInternal(SaveRequest([=, this] { FinishMerge(anonCustomID); }), true);
    RememberLogin();
    co_await NextFrame();
}

Routine SessionManager::LoginAsGuest() {
    const std::string lastContext = PlayerPrefsHelper::GetString(LAST_KNOWN_AUTH_CONTEXT);
    const bool returning = lastContext == EnumName(AuthContext::CustomId);
    // A guest after a publisher account's login starts a town of its own; any other guest in a folder that held a save
    // file may have one there, also when the last login's kind is gone.
    const bool afterPublisher = lastContext == EnumName(AuthContext::Pellavance);
    const std::string stored = PlayerPrefsHelper::GetString(GUID_KEY, "?");
    // A guid that the device did not write: a number, a blob, some other text.
    const bool damaged = PlayerPrefsHelper::HasKey(GUID_KEY) && !stored.empty() && !IsWellFormedGuid(stored);
    // Preferences that are gone as a whole from a folder that held a save file may leave a town behind in the
    // backend's tables: it is looked for as for a damaged guid. A save file that this start made holds none.
    const bool newFolder = Service<DataFolder>().newSaveFile();
    const bool lost = !PlayerPrefsHelper::HasKey(GUID_KEY) && !newFolder;
    if (returning || (!afterPublisher && !newFolder) || damaged || lost) {
        co_await FindGuestTown(damaged ? "" : stored);
    } else {
        const std::string guid = GetGuid(true);
        // A save under an identity that never reached the disk could not be found again.
        if (!PlayerPrefsHelper::Save())
            co_return DisplayRestartAlert("ConnectionError");
        co_await PlayFabManager::instance().LoginWithCustomId(guid, true);
    }

    PlayFabManager& backend = PlayFabManager::instance();
    if (afterPublisher)
        LogSessionChangeInAuthContext(backend.customId(), PlayerPrefsHelper::GetString(LAST_KNOWN_AUTH_ID));
    if (backend.loginError())
        HandleLoginError(*backend.loginError());
}

// A guest who has played here before, or whose guid is damaged, has a town on this device that a new account would
// hide for good: so no account is made while the device's identity may still lead to one. The guids that it knows,
// the last login's first, are tried without making one, then the backend is asked for the one guest's town it holds;
// only a device without any starts a new player.
Routine SessionManager::FindGuestTown(std::string guid) {
    PlayFabManager& backend = PlayFabManager::instance();
    const auto found = [&] {
        return !backend.loginError() && backend.userData() &&
               std::ranges::any_of(*backend.userData(),
                                   [](const auto& record) { return !record.second.value.empty(); });
    };
    const std::string lastGuest = PlayerPrefsHelper::GetString(LAST_KNOWN_AUTH_ID);
    std::vector<std::string> known;
    for (const std::string& id : {lastGuest, guid})
        if (IsWellFormedGuid(id) && !Contains(known, id))
            known.push_back(id);

    for (const std::string& id : known) {
        co_await backend.LoginWithCustomId(id, false);
        if (backend.loginError() && !IsUnknownAccount(*backend.loginError()))
            co_return;
        if (found()) {
            SetGuid(id);
            co_return;
        }
    }

    // A guid that a crash keeps from the disk after the town took it leaves the town to be reclaimed again.
    const std::string claimant = known.empty() ? Service<IDevice>().NewGuid() : known.front();
    co_await backend.ReclaimWithCustomId(claimant);
    const std::optional<BackendError> refusal = backend.loginError();
    if (refusal && refusal->code == BackendErrorCode::AccountNotChosen)
        co_return DisplayRestartAlert("TownUnknown", {{"path", Service<DataFolder>().path().string()}});
    if (refusal && !IsUnknownAccount(*refusal))
        co_return;
    SetGuid(claimant);
    if (!PlayerPrefsHelper::Save())
        co_return DisplayRestartAlert("ConnectionError");
    if (refusal)
        co_await backend.LoginWithCustomId(claimant, true);
}

Routine SessionManager::LoginWithPublisherAccount(std::string anonCustomID) {
    PlayFabManager& backend = PlayFabManager::instance();
    const bool hasGuestAccount = !anonCustomID.empty();
    UserData guestData;
    if (hasGuestAccount) {
        co_await backend.LoginWithCustomId(anonCustomID, true);
        if (backend.loginError())
            co_return HandleLoginError(*backend.loginError());
        guestData = *backend.userData();
    }

    const auto login = [&] {
        const PellavanceManager& publisher = PellavanceManager::instance();
        return backend.LoginWithPellavance(std::to_string(publisher.userId()), publisher.authToken(), !hasGuestAccount);
    };
    co_await login();
    if (hasGuestAccount && backend.loginError() && IsUnknownAccount(*backend.loginError())) {
        co_await LinkPublisherAccount();
        co_return;
    }
    if (hasGuestAccount && !backend.loginError() && (backend.userDataWasCarriedOver() || IsCarryUnfinished())) {
        co_await WriteCarriedRecords(std::move(guestData));
        // What the login brought was only the part that an earlier launch had written.
        if (!backend.userDataWasCarriedOver())
            co_await login();
    }
    if (backend.loginError())
        HandleLoginError(*backend.loginError());
}

void SessionManager::HandleLoginError(const BackendError& error) {
    if (error.code == BackendErrorCode::InvalidPellavanceToken)
        PellavanceManager::instance().ShowRegistrationBox();
    HandlePlayFabError(error);
}

// A save writes the main game and the running event alone, which would leave the guest's other records behind.
Routine SessionManager::WriteCarriedRecords(UserData records) {
    if (!SetCarryUnfinished(true))
        co_return DisplayRestartAlert("ConnectionError");

    PlayFabManager& backend = PlayFabManager::instance();
    const BackendRequest& request = backend.requests().updateUserData;
    for (auto next = records.begin(); next != records.end();) {
        StringMap<std::string> update;
        for (; next != records.end() && update.size() < PlayFabManager::UPDATE_USER_DATA_KEY_LIMIT; ++next)
            update[next->first] = next->second.value;
        if (!co_await backend.UpdateUserData(std::move(update)) || request.error())
            co_return HandlePlayFabError(request.error());
    }

    if (!SetCarryUnfinished(false))
        DisplayRestartAlert("ConnectionError");
}

Routine SessionManager::OpenBackendSession() {
    if (ProcessState::Get().completedLogins == 0) {
        const PellavanceManager& publisher = PellavanceManager::instance();
        PlayFabManager& backend = PlayFabManager::instance();
        Json body;
        if (!publisher.isGuest())
            body.Set("pUserId", std::to_string(publisher.userId()));
        body.Set("AnonGUID", GetGuid(false));
        body.Set("AuthContext", EnumName(backend.authContext()));
        // Written once the save has been read: a save that cannot be is left as it is, its file included.
        m_sessionStart = std::move(body);
    }
    m_titleDataPolls.Restart();
    co_await RefreshTitleData(false);
    co_await RefreshServerTime();
    UpdateDisplayName();
}

std::string SessionManager::GetUnmergedGuid() {
    const std::string guid = GetGuid(false);
    return PlayerPrefsHelper::GetBool(ANON_GUID_DATA_PROCESSED + guid) ? "" : guid;
}

void SessionManager::FinishMerge(const std::string& anonCustomID) {
    PlayerPrefsHelper::SetBool(ANON_GUID_DATA_PROCESSED + anonCustomID, true);
    PlayFabManager::instance().WritePlayerEvent("player_migrated_anon_account",
                                                Json::MakeObject({{"AnonGUID", anonCustomID}}));
    SetGuid({});
}

void SessionManager::RememberLogin() {
    const AuthContext context = PlayFabManager::instance().authContext();
    const std::string id =
        context == AuthContext::Pellavance ? std::to_string(PellavanceManager::instance().userId()) : GetGuid(false);
    PlayerPrefsHelper::SetString(LAST_KNOWN_AUTH_CONTEXT, EnumName(context), false);
    if (!id.empty())
        PlayerPrefsHelper::SetString(LAST_KNOWN_AUTH_ID, id, false);
    PlayerPrefsHelper::Save();

    const std::string& pushToken = ProcessState::Get().pushToken;
    if (auto* analytics = PellavanceManager::FindAnalytics(); analytics && !pushToken.empty())
        analytics->SetPushToken(pushToken);
}
