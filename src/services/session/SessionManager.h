#pragma once

#include "engine/core/Collections.h"
#include "engine/json/Json.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Throttle.h"
#include "framework/managers/BaseManager.h"
#include "framework/saving/SaveRequest.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTypes.h"
#include "services/notifications/LocalNotificationModel.h"
#include "services/session/SaveSchedule.h"

class IPrerequisite;
class UserModel;
struct SessionConfig;

/// Turns a started game into a logged-in session with a loaded save, and keeps that save in storage: on a queue, on
/// a timer, on pause and on quit. What it cannot recover from stops the game behind an alert, and from then on
/// nothing is saved.
class SessionManager : public BaseManager<SessionManager> {
public:
    enum class LoadContext { None, LocalStorage, NewUser, PlayFab, PlayFabFromLocalStorage };

    static constexpr int ONE_MINUTE = 60;
    static constexpr int ONE_HOUR = 3600;
    static constexpr int ONE_DAY = 86400;
    static constexpr const char* USER_KEY = "user";
    static constexpr const char* GUID_KEY = "guid";
    static constexpr const char* ANON_GUID_DATA_PROCESSED = "AnonGuidDataProcessed";
    static constexpr const char* LAST_KNOWN_AUTH_CONTEXT = "LastKnownAuthContext";
    static constexpr const char* LAST_KNOWN_AUTH_ID = "LastKnownAuthID";

    /// One for each launch.
    static const std::string& sessionId();

    // Life cycle. Stopping the session stops all its routines, so a caller that is one goes no further.

    Routine PreInitialize();
    /// Logs in and loads the save.
    Routine Initialize();
    Routine Reset();
    bool initializing() const { return m_initializing; }
    /// Null, with a warning, before `PreInitialize`.
    const SessionConfig* GetConfig() const;

    /// Saves the progress of a running game, then restarts it.
    void RestartSession(bool forceHardRestart, bool forceDLCUpdate);
    /// Logs in again when the backend has ended the session; any other error, or none, is a "ConnectionError".
    void HandlePlayFabError(const std::optional<BackendError>& error);
    /// Stops the game behind an alert whose button restarts it.
    void DisplayRestartAlert(const std::string& alertKey, const StringMap<std::string>& replacements = {});
    /// For whoever finds a stored save that cannot be read, so that nothing is written over it.
    void DisplayUnreadableSaveAlert();
    /// The key of the alert that holds the game, or empty.
    const std::string& alertKey() const { return m_alertKey; }

    /// Replaces every save with a new player's, for a developer.
    void ResetUser();
    bool resettingUser() const { return m_resettingUser; }

    // Counters that last until the next hard restart, and are never saved.
    int GetSessionCounter(const std::string& counterName) const { return ValueOr(m_sessionCounters, counterName); }
    void SetSessionCounter(const std::string& counterName, int counterValue);
    void IncrementSessionCounter(const std::string& counterName);

    // Saving. A success action runs once a save that began after the request is safe in storage.

    /// Queues a save. A burst of requests becomes one save.
    SaveResult SaveUser(Action successCallback = {});
    /// Needs a ready game unless forced. While another save is under way a forced one waits, and any other is queued.
    /// The result tells a caller that waits whether the save failed, as well as when it succeeded.
    SaveResult SaveUserImmediately(Action successCallback = {}, bool forceSave = false);
    bool savingUser() const;
    /// The save that the player asks for: at once, while no other is under way and the backend is logged in. False
    /// when the backend cannot take it; nothing is done then.
    bool SaveOnRequest();
    Routine WaitForSaveComplete();

    bool isSaveQueued() const { return m_schedule.isQueued(); }
    /// The server time at which the last save began.
    int savedAt() const { return m_savedAt; }
    float GetTimeSinceLastSave() const;
    float GetTimeRemainingUntilQueueSave() const;
    float GetTimeRemainingUntilAutoSave() const;
    float GetQueueSavePeriod() const;
    float GetAutoSavePeriod() const;

    // Loading

    Routine LoadUser(bool sendRequest);
    LoadContext loadContext() const { return m_loadContext; }
    /// A new player's save for the configuration of the current game mode; null without a configuration.
    std::shared_ptr<UserModel> GetDefaultUser() const;
    static std::shared_ptr<UserModel> BuildDefaultUser(const SessionConfig& config);
    /// The records of the older format, which kept each member of the save under its own name.
    static std::vector<std::string> GetLegacyKeys(const UserData& userData);

    // With the backend off, saves lie in the preferences: the main one without a suffix, an event's with its name.
    static std::string GetLocalStorageKey(const std::string& keySuffix);
    static std::string GetLocalStorageUser(const std::string& keySuffix = {});

    // The player's identity

    /// A guest's only credential.
    std::string GetGuid(bool createIfNullOrEmpty);
    void SetGuid(const std::string& guid);
    std::string GetDisplayName() const;
    bool HasDisplayName() const { return !GetDisplayName().empty(); }
    /// Copies the publisher account's name to the backend when the two differ.
    void UpdateDisplayName();
    void DisplayUpdateDisplayNameConfirmationDialog();
    /// Registers the device's push token with the backend, once there is one.
    void RegisterForNotifications();

    // The device's local notifications, planned from the state of the last save that finished

    /// Replans them all, unless a real-money purchase is pending.
    void ScheduleLocalNotifications();
    /// Each appends its notifications to the list.
    void AddShopLocalNotifications(std::vector<LocalNotificationModel>& notifications) const;
    void AddSubscriptionLocalNotifications(std::vector<LocalNotificationModel>& notifications) const;
    void AddRetentionLocalNotifications(std::vector<LocalNotificationModel>& notifications) const;
    void AddAutomationLocalNotification(std::vector<LocalNotificationModel>& notifications) const;
    void AddQuestRewardNotification(std::vector<LocalNotificationModel>& notifications) const;
    void AddAdBonusExpirationLocalNotifications(std::vector<LocalNotificationModel>& notifications) const;
    /// Plans them once, at the next update of the texts.
    void OnLocalizationUpdated();
    const std::vector<LocalNotificationModel>& scheduledLocalNotifications() const {
        return m_scheduledLocalNotifications;
    }

    // The operators' switches, and the server's clock

    Routine RefreshTitleData(bool sendRequest);
    Routine RefreshServerTime();
    bool IsRemoteABTestingEnabled() const;

    // The gate before the download of all content

    std::vector<std::shared_ptr<IPrerequisite>> GetDLCGatePrerequisites() const;
    bool ShouldSendDLCGateLogs() const;
    void LogDLCGateMessage(std::string_view stackTrace, const StringMap<std::string>& extraFields = {});
    void RecordFirstSessionWithFullDLC(std::string_view origin);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause() override;
    void OnResume() override;
    void OnQuit() override;

    void OnUnreadableConfig(const std::string& name);
    void Stop();
    void StopAndRestart(bool forceHardRestart, bool forceDLCUpdate);
    Routine ShowRestartAlert(StringMap<std::string> replacements);
    Routine ShowAppUpdateAlert(std::string version, std::string url);
    void DisplayAppUpdateAlert(const std::string& version, const std::string& url);
    Routine ReplaceSavesWithDefaults();
    static void ShowLoadingText(const std::string& key);

    Routine LoginAsGuest();
    Routine FindGuestTown(std::string guid);
    Routine LoginWithPublisherAccount(std::string anonCustomID);
    Routine WriteCarriedRecords(UserData records);
    Routine OpenBackendSession();
    void HandleLoginError(const BackendError& error);
    std::string GetUnmergedGuid();
    void FinishMerge(const std::string& anonCustomID);
    void RememberLogin();
    RoutineHandle LinkPublisherAccount();
    void OnPellavanceGameAuthChanged();
    void OnLinkPellavanceSuccess();
    void OnLinkPellavanceError(const BackendError& error);

    Routine SaveUserImmediatelyInternal(SaveRequest request, bool forceSave);
    void Queue(SaveRequest request);
    bool CanSave(bool forceSave) const;
    void SetLastSaveTime();
    bool WriteToPreferences();
    Routine WriteToBackend();
    Routine RemoveLegacyKeys();
    void ServeDueSave();
    Routine SaveBeforeLeaving();
    Routine Pause();
    Routine Resume();

    /// Nothing for a stored save that cannot be read; null when none is stored.
    std::optional<std::shared_ptr<UserModel>> ReadStoredUser();
    void AdoptUser(const std::shared_ptr<UserModel>& user);

    void PollTitleData();

    std::shared_ptr<SessionConfig> m_config;
    bool m_initializing = false;
    bool m_resettingUser = false;
    std::string m_alertKey;
    std::string m_unreadableConfig;
    /// The player event of the process's first login, until the save is read.
    std::optional<Json> m_sessionStart;
    LoadContext m_loadContext = LoadContext::None;
    StringMap<int> m_sessionCounters;
    Throttle m_titleDataPolls = Throttle::Realtime();

    SaveSchedule m_schedule;
    /// Their actions wait for the next queued save.
    std::vector<SaveRequest> m_queuedSaveRequests;
    RoutineHandle m_backendWrite;
    /// How the last write to the backend failed, if it did; an error of its own, or none.
    std::optional<std::optional<BackendError>> m_backendWriteFailure;
    int m_savedAt = 0;
    bool m_removeLegacyKeys = false;
    std::vector<LocalNotificationModel> m_scheduledLocalNotifications;
};

DESCRIBE_ENUM(SessionManager::LoadContext, None, LocalStorage, NewUser, PlayFab, PlayFabFromLocalStorage);
