#pragma once

#include "framework/managers/BaseManager.h"
#include "services/backend/BackendRequest.h"
#include "services/backend/LeaderboardRecords.h"

/// The game's one client of the backend. A request starts at once, on this manager; a caller that cares waits for
/// its handle, which is false for a request that was refused or stopped, and then reads the error of its kind:
///
///     if (co_await backend.GetTitleData() && !backend.requests().getTitleData.error()) ...
class PlayFabManager : public BaseManager<PlayFabManager> {
public:
    enum class AuthContext { None, CustomId, Pellavance };

    using ErrorCallback = std::function<void(const BackendError&)>;
    using LeaderboardCallback = std::function<void(const std::string& statisticName, const LeaderboardResult&)>;
    using TierCallback = std::function<void(const std::string& statisticName,
                                            const std::optional<CloudScriptPlayerLeaderboardTierData>&)>;

    static constexpr std::size_t UPDATE_USER_DATA_KEY_LIMIT = IBackend::UPDATE_KEY_LIMIT;
    static constexpr const char* PLAYER_FIRST_LOGIN_TIMESTAMP = "playerFirstLoginTimestamp";
    static constexpr const char* PLAYER_HAS_SENT_D7_ADJUST_EVENT = "playerHasSentD7AdjustEvent";

    struct Requests {
        /// Both kinds of login, which are never made together.
        BackendRequest login{"Login", "Login request is already pending."};
        BackendRequest linkCustomId{"", "LinkCustomId request is already pending."};
        BackendRequest linkPellavance{"LinkPellavance", "LinkPellavance request is already pending."};
        BackendRequest unlinkCustomId{"UnlinkCustomId", "UnlinkCustomId request is already pending."};
        BackendRequest unlinkPellavance{"UnlinkPellavance", "UnlinkPellavance request is already pending."};
        BackendRequest getTitleData{"GetTitleData", "Get title data request is already pending."};
        BackendRequest getUserData{"GetUserData", "Get user data request is already pending."};
        BackendRequest updateUserData{"UpdateUserData", "Update user data request is already pending."};
        BackendRequest getServerTime{"GetServerTime", "Get server time request is already pending."};
        BackendRequest updateDisplayName{"UpdateUserTitleDisplayName",
                                         "Update user title display name is already pending."};
        BackendRequest getLeaderboard{"GetLeaderboard", "Get leaderboard request is already pending for statistic "};
        BackendRequest getLeaderboardAroundPlayer{
            "GetLeaderboardAroundPlayer", "Get leaderboard around player request is already pending for statistic "};
        BackendRequest getLeaderboardByName{"OnGetLeaderboardByNameError",
                                            "getLeaderboardByNamePendingRequest is already pending for statistic "};
        BackendRequest getPlayerLeaderboardTier{
            "OnGetPlayerLeaderboardTierError",
            "Get leaderboard global tier data request is already pending for statistic "};
        BackendRequest updatePlayerLeaderboardTier{
            "OnUpdatePlayerLeaderboardTierError",
            "updatePlayerLeaderboardTierPendingRequest request is already pending for statistic "};
        BackendRequest updatePlayerStatistics{"OnUpdatePlayerStatisticsError",
                                              "Update player statistics request is already pending."};
    };

    Routine PreInitialize();
    Routine Initialize();
    /// Stops every request and forgets the login. The configuration and the player's country stay.
    void Reset();

    /// Always on a device; in the editor only when the environment says so.
    bool IsEnabled() const;
    bool IsClientLoggedIn() const;
    const Requests& requests() const { return m_requests; }

    RoutineHandle LoginWithCustomId(const std::string& customId, bool createAccount);
    /// Without `createAccount`, an account that has no data takes over the `userData` of the login before.
    RoutineHandle LoginWithPellavance(const std::string& pellavanceId, const std::string& authTicket,
                                      bool createAccount);
    /// A custom-id login into the guest's town that the device holds, for a guest whose identity was damaged.
    RoutineHandle ReclaimWithCustomId(const std::string& customId);
    RoutineHandle LinkCustomId(const std::string& customId, Action onSuccess, ErrorCallback onError);
    RoutineHandle LinkPellavance(const std::string& pellavanceId, const std::string& authTicket, Action onSuccess,
                                 ErrorCallback onError);
    RoutineHandle UnlinkCustomId(const std::string& customId);
    RoutineHandle UnlinkPellavance();

    const std::optional<BackendError>& loginError() const { return m_requests.login.error(); }
    AuthContext authContext() const { return m_login.authContext; }
    const std::string& customId() const { return m_login.customId; }
    const std::string& playFabId() const { return m_login.playFabId; }
    bool newlyCreated() const { return m_login.newlyCreated; }
    void SetNewlyCreated(bool value) { m_login.newlyCreated = value; }
    /// `userData` came from the anonymous account, and this account does not hold it yet.
    bool userDataWasCarriedOver() const { return m_login.userDataWasCarriedOver; }
    const std::optional<AccountInfo>& accountInfo() const { return m_login.accountInfo; }
    const std::string& getPlayerCountry() const { return m_playerCountry; }

    /// These two end at once when their data is held already, and replace it when the answer comes. `fresh` waits for
    /// the answer all the same.
    RoutineHandle GetTitleData();
    RoutineHandle GetUserData(bool fresh = false);
    RoutineHandle UpdateUserData(StringMap<std::string> data, std::vector<std::string> keysToRemove = {});
    RoutineHandle GetServerTime();
    RoutineHandle UpdateUserTitleDisplayName(const std::string& newDisplayName,
                                             std::function<void(const std::string& stored)> onSuccess = {});

    const std::optional<StringMap<std::string>>& titleData() const { return m_login.titleData; }
    /// Null when there is no title data, or no such key.
    const std::string* FindTitleData(const std::string& key) const;
    /// As last read: an update does not change it.
    const std::optional<UserData>& userData() const { return m_login.userData; }
    const std::optional<UserData>& userReadOnlyData() const { return m_login.userReadOnlyData; }
    std::uint32_t dataVersion() const { return m_login.dataVersion; }
    /// 0 until it is known, and while it is being asked for.
    int serverTime() const { return m_login.serverTime; }

    /// One attempt. The result is null unless the function answered an object; a failure of the function is an error.
    void ExecuteCloudScript(const std::string& functionName, const Json& parameters, BackendReply<Json> reply);
    /// One attempt, for which nobody waits.
    void WritePlayerEvent(const std::string& eventName, Json body = {});

    // After a final failure the callback is not called.
    RoutineHandle GetLeaderboard(const std::string& statisticName, int startPosition, int maxResults,
                                 LeaderboardCallback onSuccess);
    RoutineHandle GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResults,
                                             LeaderboardCallback onSuccess);
    RoutineHandle UpdatePlayerStatistics(std::vector<BaseStatisticUpdate> updates,
                                         std::function<void(const Json& scriptResult)> onSuccess);
    // These send nothing for a statistic without a short leaderboard.
    RoutineHandle GetLeaderboardByName(const std::string& statisticName, int startPosition, int maxResults,
                                       LeaderboardCallback onSuccess);
    RoutineHandle GetPlayerLeaderboardTier(const std::string& statisticName, TierCallback onSuccess);
    RoutineHandle UpdatePlayerLeaderboardTier(const std::string& statisticName, TierCallback onSuccess);

    LeaderboardPolicy leaderboardPolicy;

private:
    /// What `Reset` forgets.
    struct Login {
        AuthContext authContext = AuthContext::None;
        std::string customId;
        std::string playFabId;
        bool newlyCreated = false;
        bool userDataWasCarriedOver = false;
        std::optional<AccountInfo> accountInfo;
        std::optional<StringMap<std::string>> titleData;
        std::optional<UserData> userData;
        std::optional<UserData> userReadOnlyData;
        std::uint32_t dataVersion = 0;
        int serverTime = 0;
        std::optional<BackendError> writePlayerEventError;
    };

    RoutineHandle Send(BackendRequest& request, BackendRequest::Attempts attempts);
    BackendReply<LoginResult> LoginReply(AuthContext context, bool mayCarryOver);
    void OnLoginResult(const LoginResult& result, bool mayCarryOver);
    void OnGetServerTimeResult(const Json& result);
    void TrackRetention();
    RoutineHandle SendForShortLeaderboard(BackendRequest& request, const std::string& statisticName, Action sendScript,
                                          Action sendDirect = {});

    std::shared_ptr<PlayFabConfig> m_config;
    Json m_environment;
    bool m_enableInEditor = false;
    Requests m_requests;
    Login m_login;
    std::string m_playerCountry;
};

DESCRIBE_ENUM(PlayFabManager::AuthContext, None, CustomId, Pellavance);
