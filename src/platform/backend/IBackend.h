#pragma once

#include "engine/json/Json.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTypes.h"

#include <functional>

/// The answer of a request that has nothing to report.
struct Acknowledged {};

/// Exactly one of the two is called, on a later frame. Either may be empty.
template <class Result>
struct BackendReply {
    std::function<void(const Result&)> onSuccess;
    std::function<void(const BackendError&)> onError;
};

struct CloudScriptResult {
    Json functionResult;
    /// Set when the function itself failed, although the request went through.
    std::optional<std::string> error;
};

/// The backend service's client library. Every request but a login needs a login.
class IBackend {
public:
    /// The most records written and removed by one update.
    static constexpr std::size_t UPDATE_KEY_LIMIT = 10;

    using Leaderboard = std::vector<LeaderboardEntry>;

    virtual ~IBackend() = default;

    virtual void SetTitleId(const std::string& titleId) = 0;
    virtual bool IsClientLoggedIn() const = 0;

    virtual void LoginWithCustomID(const std::string& customId, bool createAccount,
                                   BackendReply<LoginResult> reply) = 0;
    virtual void LoginWithPellavance(const std::string& pellavanceId, const std::string& authTicket, bool createAccount,
                                     BackendReply<LoginResult> reply) = 0;
    /// For a guest whose identity was damaged on this device: logs in with the custom id to the guest's town that the
    /// device holds. That is the account the id opens when it holds the player's records; else the one account with
    /// the player's records that no publisher account opens, which the id opens from then on. Refused with
    /// `AccountNotFound` when there is none and with `AccountNotChosen` when there are several. Only the backend
    /// that keeps its accounts in the device's own folder serves it.
    virtual void ReclaimWithCustomID(const std::string& customId, BackendReply<LoginResult> reply) = 0;
    virtual void LinkCustomID(const std::string& customId, BackendReply<Acknowledged> reply) = 0;
    virtual void LinkPellavance(const std::string& pellavanceId, const std::string& authTicket,
                                BackendReply<Acknowledged> reply) = 0;
    virtual void UnlinkCustomID(const std::string& customId, BackendReply<Acknowledged> reply) = 0;
    virtual void UnlinkPellavance(BackendReply<Acknowledged> reply) = 0;

    virtual void GetTitleData(BackendReply<StringMap<std::string>> reply) = 0;
    virtual void GetUserData(BackendReply<UserDataResult> reply) = 0;
    /// All or nothing. Answers with the new data version once the update is safe on disk.
    virtual void UpdateUserData(const StringMap<std::string>& data, const std::vector<std::string>& keysToRemove,
                                BackendReply<std::uint32_t> reply) = 0;
    /// Answers with the name as it was stored.
    virtual void UpdateUserTitleDisplayName(const std::string& displayName, BackendReply<std::string> reply) = 0;

    virtual void ExecuteCloudScript(const std::string& functionName, const Json& parameters,
                                    BackendReply<CloudScriptResult> reply) = 0;
    virtual void GetLeaderboard(const std::string& statisticName, int startPosition, int maxResults,
                                BackendReply<Leaderboard> reply) = 0;
    virtual void GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResults,
                                            BackendReply<Leaderboard> reply) = 0;
    virtual void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates,
                                        BackendReply<Acknowledged> reply) = 0;

    virtual void WritePlayerEvent(const std::string& eventName, const Json& body, BackendReply<Acknowledged> reply) = 0;
    virtual void RegisterForPush(const std::string& deviceToken, const std::string& confirmationMessage,
                                 BackendReply<Acknowledged> reply) = 0;
};
