#pragma once

#include "engine/core/Clock.h"
#include "platform/ReplyQueue.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/GiftCalendar.h"
#include "platform/backend/IBackend.h"
#include "platform/backend/LeaderboardCalendar.h"
#include "platform/backend/Rivals.h"

#include <limits>

/// The backend, embedded: a request is carried out as it is made, in a SQLite file, and answered on a later frame.
class LocalBackend : public IBackend {
public:
    /// Asks the publisher whether a ticket is that user's, and gives the user's name when it is.
    using TicketCheck = std::function<std::optional<std::string>(const std::string& userId, const std::string& ticket)>;

    static constexpr int ALWAYS = std::numeric_limits<int>::max();
    /// The title data whose "tiers" the rivals' groups follow.
    static constexpr const char* TIER_DATA_KEY = "tieredLeaderboardData";

    LocalBackend(const std::filesystem::path& file, const Clock& clock, ReplyQueue& replies, TicketCheck checkTicket);

    void SetTitleId(const std::string& titleId) override { m_titleId = titleId; }
    bool IsClientLoggedIn() const override { return m_account.has_value(); }

    void LoginWithCustomID(const std::string& customId, bool createAccount, BackendReply<LoginResult> reply) override;
    void LoginWithPellavance(const std::string& pellavanceId, const std::string& authTicket, bool createAccount,
                             BackendReply<LoginResult> reply) override;
    void ReclaimWithCustomID(const std::string& customId, BackendReply<LoginResult> reply) override;
    void LinkCustomID(const std::string& customId, BackendReply<Acknowledged> reply) override;
    void LinkPellavance(const std::string& pellavanceId, const std::string& authTicket,
                        BackendReply<Acknowledged> reply) override;
    void UnlinkCustomID(const std::string& customId, BackendReply<Acknowledged> reply) override;
    void UnlinkPellavance(BackendReply<Acknowledged> reply) override;
    void GetTitleData(BackendReply<StringMap<std::string>> reply) override;
    void GetUserData(BackendReply<UserDataResult> reply) override;
    void UpdateUserData(const StringMap<std::string>& data, const std::vector<std::string>& keysToRemove,
                        BackendReply<std::uint32_t> reply) override;
    void UpdateUserTitleDisplayName(const std::string& displayName, BackendReply<std::string> reply) override;
    void ExecuteCloudScript(const std::string& functionName, const Json& parameters,
                            BackendReply<CloudScriptResult> reply) override;
    void GetLeaderboard(const std::string& statisticName, int startPosition, int maxResults,
                        BackendReply<Leaderboard> reply) override;
    void GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResults,
                                    BackendReply<Leaderboard> reply) override;
    void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, BackendReply<Acknowledged> reply) override;
    void WritePlayerEvent(const std::string& eventName, const Json& body, BackendReply<Acknowledged> reply) override;
    void RegisterForPush(const std::string& deviceToken, const std::string& confirmationMessage,
                         BackendReply<Acknowledged> reply) override;

    /// The operators' way to the tables.
    BackendStore& store() { return m_store; }
    /// The operators' gift to a player, as they would make it while the game runs: a reward, or a whole inbox item
    /// (an object with "reward"). A reward goes into an item tagged "AdminGrant"; an item without an award time gets
    /// the present one. Throws `StorageError`, or `JsonError` when the player's document cannot be read.
    void GiftToInbox(BackendStore::AccountId account, const Json& gift);
    /// The account of the current login.
    std::optional<BackendStore::AccountId> account() const { return m_account; }

    /// After `passing` more requests of that name (the name of its method), so many are refused and change nothing.
    void Fail(const std::string& request, BackendErrorCode code, int times = 1, int passing = 0) {
        m_faults[request] = {code, times, passing};
    }
    /// Every request is refused with the code until the next login.
    void EndSession(BackendErrorCode code) { m_sessionEnd = code; }
    /// How often the request was made, refused or not.
    int GetRequestCount(const std::string& request) const;

    StringMap<std::string> titleData;
    /// What the operators send by themselves: each gift once to each account, as its saved game comes to meet the
    /// gift's condition, looked at when the player logs in and after each update of the player's data.
    OperatorGiftsConfig giftCalendar;
    /// When the operators close the festivals' leaderboards; the others never close.
    LeaderboardCalendar leaderboardCalendar;
    /// Chooses the other players on the leaderboards; without one the player is alone there.
    std::optional<std::uint64_t> rivalSeed;
    /// The other players as the seed and the title data's tiers make them; none without a seed.
    Rivals MakeRivals() const;
    /// A statistic's ranking as the backend serves it, rivals and all; with a tier, that tier's group.
    std::vector<LeaderboardEntry> GetRanking(const std::string& statisticName, std::optional<int> tier = {});
    /// The records of the publisher's web store, as "getWebProducts" answers them.
    Json webProducts;
    std::string country = "US";
    int latencyFrames = 1;

private:
    struct Fault {
        BackendErrorCode code;
        int times;
        int passing;
    };

    /// `work` gives the result, or throws the `BackendError` that refuses the request.
    template <class Result, class Work>
    void Serve(const char* request, BackendReply<Result> reply, const Work& work);
    void Admit(const char* request);
    BackendStore::AccountId RequireLogin() const;
    std::string RequireTicket(const std::string& pellavanceId, const std::string& authTicket) const;
    LoginResult Login(BackendStore::Identity kind, const std::string& id, const std::string& username, bool create);
    Acknowledged Link(BackendStore::Identity kind, const std::string& id, const std::string& username);
    Acknowledged Unlink(BackendStore::Identity kind);
    UserDataResult ReadUserData(BackendStore::AccountId account);
    void SendDueGifts(BackendStore::AccountId account);
    Acknowledged Record(const BackendStore::PlayerEvent& event);
    std::int64_t Now() const { return static_cast<std::int64_t>(m_clock.UnixTime()); }

    BackendStore m_store;
    const Clock& m_clock;
    ReplyQueue& m_replies;
    TicketCheck m_checkTicket;
    std::string m_titleId;
    std::optional<BackendStore::AccountId> m_account;
    std::optional<BackendErrorCode> m_sessionEnd;
    std::map<std::string, Fault> m_faults;
    std::map<std::string, int> m_requestCounts;
};
