/*
 * Serves the backend's requests out of a local store, in place of a remote service. Each request
 * does its work at once inside `Serve`, which turns the result or the thrown refusal into a reply
 * posted for a later frame. A login sets the current account, and the requests that need one
 * obtain it through `RequireLogin`. Changes to the store run in transactions, and logins and data
 * updates also send the operators' gifts that have come due.
 */
#include "platform/backend/LocalBackend.h"

#include "engine/core/Log.h"
#include "platform/Digest.h"
#include "platform/backend/CloudScripts.h"
#include "platform/backend/Ranking.h"

#include <algorithm>

using enum BackendErrorCode;
using Access = BackendStore::Access;
using Identity = BackendStore::Identity;

LocalBackend::LocalBackend(const std::filesystem::path& file, const Clock& clock, ReplyQueue& replies,
                           TicketCheck checkTicket)
    : m_store(file), m_clock(clock), m_replies(replies), m_checkTicket(std::move(checkTicket)) {}

namespace {

// A record with an empty value does not count, so an account that has only such records is treated
// as having no town.
bool HoldsRecords(const UserData& records) {
    return std::ranges::any_of(records, [](const auto& record) { return !record.second.value.empty(); });
}

} // namespace

// The work runs before this returns; only the reply waits. Work refuses by throwing BackendError,
// and StorageError becomes a failure with status 500. Other exception types are not turned into a
// reply, so work has to deal with them itself.
template <class Result, class Work>
void LocalBackend::Serve(const char* request, BackendReply<Result> reply, const Work& work) {
    // The handler and the value are moved into the posted call, because the request's own frame is
    // gone by the time it runs. With an empty handler nothing is posted, though the work has still
    // been done.
    const auto answer = [this](auto& handler, auto value) {
        if (handler)
            m_replies.Post(latencyFrames, [handler = std::move(handler), value = std::move(value)] { handler(value); });
    };
    try {
        // Stands inside the try so that a refusal made here reaches the caller as a reply, like
        // one made by the work.
        Admit(request);
        answer(reply.onSuccess, work());
    } catch (const BackendError& refusal) {
        answer(reply.onError, refusal);
    } catch (const StorageError& error) {
        answer(reply.onError, BackendError{StorageFailure, error.what(), 500, "InternalServerError"});
    }
}

// Counts the request before anything can refuse it, so refused requests are counted too. A fault
// first lets `passing` requests through and then fails `times` of them: with 2 and 1, the first
// two pass, the third fails and the fourth passes again.
void LocalBackend::Admit(const char* request) {
    ++m_requestCounts[request];
    if (Fault* fault = Lookup(m_faults, request); fault && fault->times > 0) {
        if (fault->passing == 0) {
            --fault->times;
            throw BackendError{fault->code, "The request was made to fail."};
        }
        --fault->passing;
    }
    if (m_titleId.empty())
        throw BackendError{InvalidRequest, "No title is set."};
}

int LocalBackend::GetRequestCount(const std::string& request) const {
    // Looks up without inserting, so asking about a request that was never made answers 0 and adds
    // no entry.
    const auto count = m_requestCounts.find(request);
    return count == m_requestCounts.end() ? 0 : count->second;
}

// An ended session keeps its account but is refused with the code that ended it, until a new login
// clears that code. Callers thus learn whether they never logged in or were logged out.
BackendStore::AccountId LocalBackend::RequireLogin() const {
    if (!m_account)
        throw BackendError{NotAuthenticated, "The request needs a login.", 401, "Unauthorized"};
    if (m_sessionEnd)
        throw BackendError{*m_sessionEnd, "The session has ended.", 401, "Unauthorized"};
    return *m_account;
}

// Gives back the username that the check found for the ticket; the callers store it with the
// identity when they link it.
std::string LocalBackend::RequireTicket(const std::string& pellavanceId, const std::string& authTicket) const {
    if (const auto username = m_checkTicket(pellavanceId, authTicket))
        return *username;
    throw BackendError{InvalidPellavanceToken, "The publisher does not accept the ticket."};
}

// Shared by all the logins. The username is used only when an account is created; an existing one
// keeps what was linked before. The current account changes at the very end, so a login that fails
// on the way leaves the earlier session as it was.
LoginResult LocalBackend::Login(Identity kind, const std::string& id, const std::string& username, bool create) {
    auto account = m_store.FindAccount(kind, id);
    const bool newlyCreated = !account;
    if (newlyCreated && !create)
        throw BackendError{AccountNotFound, "No account has that identity."};
    if (newlyCreated) {
        // Creating and linking belong in one transaction: an account stored without its identity
        // could not be opened by a later login.
        m_store.Transact([&] {
            account = m_store.CreateAccount();
            m_store.Link(*account, kind, id, username);
        });
    }

    // Goes before the records are read, so that the answer shows the store as it is after the
    // gifts.
    SendDueGifts(*account);

    LoginResult result;
    result.playFabId = BackendStore::GetPlayFabId(*account);
    result.newlyCreated = newlyCreated;
    result.accountInfo = m_store.GetAccountInfo(*account);
    result.titleData = titleData;
    result.userData = ReadUserData(*account);
    result.userReadOnlyData = m_store.GetRecords(*account, Access::ReadOnly);
    if (kind == Identity::CustomId)
        result.countries = {country};
    m_account = account;
    // Lifts the end of an earlier session, which would otherwise make `RequireLogin` refuse the
    // new one.
    m_sessionEnd.reset();
    return result;
}

// Linking an identity that already opens this account succeeds and changes nothing, so a repeated
// request does no harm. Otherwise the identity must be free and the account must have none of that
// kind yet; an old one is not replaced.
Acknowledged LocalBackend::Link(Identity kind, const std::string& id, const std::string& username) {
    const auto account = RequireLogin();
    const auto owner = m_store.FindAccount(kind, id);
    if (owner == account)
        return {};
    if (owner)
        throw BackendError{LinkedAccountAlreadyClaimed, "That identity opens another account."};
    if (m_store.HasIdentity(account, kind))
        throw BackendError{AccountAlreadyLinked, "The account has an identity of that kind."};
    m_store.Transact([&] { m_store.Link(account, kind, id, username); });
    return {};
}

Acknowledged LocalBackend::Unlink(Identity kind) {
    const auto account = RequireLogin();
    m_store.Transact([&] {
        if (!m_store.Unlink(account, kind))
            throw BackendError{AccountNotLinked, "The account has no identity of that kind."};
    });
    return {};
}

UserDataResult LocalBackend::ReadUserData(BackendStore::AccountId account) {
    return {m_store.GetRecords(account, Access::Player), m_store.GetDataVersion(account)};
}

void LocalBackend::LoginWithCustomID(const std::string& customId, bool createAccount, BackendReply<LoginResult> reply) {
    Serve("LoginWithCustomID", std::move(reply), [&] {
        if (customId.empty())
            throw BackendError{InvalidRequest, "The custom id is empty."};
        return Login(Identity::CustomId, customId, {}, createAccount);
    });
}

void LocalBackend::LoginWithPellavance(const std::string& pellavanceId, const std::string& authTicket,
                                       bool createAccount, BackendReply<LoginResult> reply) {
    Serve("LoginWithPellavance", std::move(reply), [&] {
        return Login(Identity::Pellavance, pellavanceId, RequireTicket(pellavanceId, authTicket), createAccount);
    });
}

void LocalBackend::ReclaimWithCustomID(const std::string& customId, BackendReply<LoginResult> reply) {
    Serve("ReclaimWithCustomID", std::move(reply), [&] {
        if (customId.empty())
            throw BackendError{InvalidRequest, "The custom id is empty."};
        const auto opened = m_store.FindAccount(Identity::CustomId, customId);
        // An id that opens an account without records is treated like one that opens none, so an
        // empty account does not hide the town stored beside it.
        if (!opened || !HoldsRecords(m_store.GetRecords(*opened, Access::Player))) {
            const std::vector<BackendStore::AccountId> towns = m_store.FindGuestTowns();
            if (towns.empty())
                throw BackendError{AccountNotFound, "No guest's town is stored."};
            // With several towns nothing here tells which is the player's, so the request is
            // refused before any identity is moved.
            if (towns.size() > 1)
                throw BackendError{AccountNotChosen, "Several guests' towns are stored."};
            m_store.Transact([&] { m_store.Relink(towns.front(), Identity::CustomId, customId); });
        }
        // The id opens an account by now, either from before or through the relinking above, so
        // the login need not create one.
        return Login(Identity::CustomId, customId, {}, false);
    });
}

void LocalBackend::LinkCustomID(const std::string& customId, BackendReply<Acknowledged> reply) {
    Serve("LinkCustomID", std::move(reply), [&] { return Link(Identity::CustomId, customId, {}); });
}

void LocalBackend::LinkPellavance(const std::string& pellavanceId, const std::string& authTicket,
                                  BackendReply<Acknowledged> reply) {
    Serve("LinkPellavance", std::move(reply),
          [&] { return Link(Identity::Pellavance, pellavanceId, RequireTicket(pellavanceId, authTicket)); });
}

void LocalBackend::UnlinkCustomID(const std::string& customId, BackendReply<Acknowledged> reply) {
    Serve("UnlinkCustomID", std::move(reply), [&] {
        // An id that opens no account compares unequal as well, so an unknown id and another
        // account's id get the same refusal. Without this check the account's own custom id would
        // be removed whatever id was named, as `Unlink` looks only at the kind.
        if (RequireLogin() != m_store.FindAccount(Identity::CustomId, customId))
            throw BackendError{AccountNotLinked, "That custom id does not open the account."};
        return Unlink(Identity::CustomId);
    });
}

void LocalBackend::UnlinkPellavance(BackendReply<Acknowledged> reply) {
    Serve("UnlinkPellavance", std::move(reply), [&] { return Unlink(Identity::Pellavance); });
}

void LocalBackend::GetTitleData(BackendReply<StringMap<std::string>> reply) {
    Serve("GetTitleData", std::move(reply), [&] {
        RequireLogin();
        return titleData;
    });
}

// Takes either a whole inbox item or a bare reward. Anything without a "reward" member is taken as
// the reward itself and wrapped in an item with the "AdminGrant" tag. A time of award that the
// item already has is kept.
void LocalBackend::GiftToInbox(BackendStore::AccountId account, const Json& gift) {
    Json item =
        gift.Find("reward") ? gift : Json::MakeObject({{"reward", gift}, {"tags", Json::MakeArray({"AdminGrant"})}});
    if (!item.Find("awardTimestamp"))
        item.Set("awardTimestamp", Now());
    m_store.Transact([&] { m_store.AddAdminInboxItem(account, item, Now()); });
}

// Called at each login and after each data update. Every gift has its own transaction, so one that
// fails is logged and the rest are still tried.
void LocalBackend::SendDueGifts(BackendStore::AccountId account) {
    // Once every gift has gone, the player's town is not read again at each save.
    if (giftCalendar.AllAmong(m_store.GetSentGifts(account)))
        return;
    const UserData records = m_store.GetRecords(account, Access::Player);
    const UserDataRecord* user = Lookup(records, std::string("user"));
    for (const OperatorGiftConfig* gift : giftCalendar.Due(user ? &user->value : nullptr)) {
        try {
            m_store.Transact([&] {
                // The mark and the item share a transaction: a mark alone would lose the gift, and
                // an item alone would let it be sent again. When the mark is refused, no item is
                // added.
                if (m_store.MarkGiftSent(account, gift->name)) {
                    // The stamp goes on a copy, because the calendar's item serves every account;
                    // it replaces any time the operators wrote there.
                    Json item = gift->item;
                    item.Set("awardTimestamp", Now());
                    m_store.AddAdminInboxItem(account, item, Now());
                }
            });
        } catch (const JsonError& error) {
            // The player's document is refused as it stands; the gift goes once it reads again.
            Log::Warning("The operators' gift {} cannot be sent: {}", gift->name, error.what());
        } catch (const StorageError& error) {
            // What the player asked for is done; the gift goes with a later request.
            Log::Warning("The operators' gift {} cannot be sent: {}", gift->name, error.what());
        }
    }
}

void LocalBackend::GetUserData(BackendReply<UserDataResult> reply) {
    Serve("GetUserData", std::move(reply), [&] { return ReadUserData(RequireLogin()); });
}

void LocalBackend::UpdateUserData(const StringMap<std::string>& data, const std::vector<std::string>& keysToRemove,
                                  BackendReply<std::uint32_t> reply) {
    Serve("UpdateUserData", std::move(reply), [&] {
        const auto account = RequireLogin();
        // Writes and removals count together: 7 written and 3 removed are allowed, 8 and 3 are
        // refused. The check comes before the transaction, so a refused update touches nothing.
        if (data.size() + keysToRemove.size() > UPDATE_KEY_LIMIT)
            throw BackendError{InvalidRequest, "The update has too many keys."};
        m_store.Transact([&] {
            // Removals go first, so a key that is in both lists ends up with its new value.
            for (const std::string& key : keysToRemove)
                m_store.RemoveRecord(account, key);
            for (const auto& [key, value] : data)
                m_store.SetRecord(account, Access::Player, key, value, Now());
            // The version advances once for each update, however many keys it has, and in the same
            // transaction, so that data and version cannot part.
            m_store.AdvanceDataVersion(account);
        });
        // Waits until the update is stored, since the new save may have reached the level that a
        // gift asks for.
        SendDueGifts(account);
        return m_store.GetDataVersion(account);
    });
}

void LocalBackend::UpdateUserTitleDisplayName(const std::string& displayName, BackendReply<std::string> reply) {
    Serve("UpdateUserTitleDisplayName", std::move(reply), [&] {
        m_store.Transact([&] { m_store.SetDisplayName(RequireLogin(), displayName); });
        return displayName;
    });
}

void LocalBackend::ExecuteCloudScript(const std::string& functionName, const Json& parameters,
                                      BackendReply<CloudScriptResult> reply) {
    Serve("ExecuteCloudScript", std::move(reply), [&] {
        // Needs a name of its own because the call holds the rivals by reference while the script
        // runs.
        const Rivals rivals = MakeRivals();
        return RunCloudScript(functionName,
                              {m_store, RequireLogin(), Now(), parameters, webProducts, rivals, leaderboardCalendar});
    });
}

void LocalBackend::GetLeaderboard(const std::string& statisticName, int startPosition, int maxResults,
                                  BackendReply<Leaderboard> reply) {
    Serve("GetLeaderboard", std::move(reply), [&] {
        RequireLogin();
        return GetPage(GetRanking(statisticName), startPosition, maxResults);
    });
}

void LocalBackend::GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResults,
                                              BackendReply<Leaderboard> reply) {
    Serve("GetLeaderboardAroundPlayer", std::move(reply),
          [&] { return GetPageAround(GetRanking(statisticName), RequireLogin(), maxResults); });
}

void LocalBackend::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates,
                                          BackendReply<Acknowledged> reply) {
    Serve("UpdatePlayerStatistics", std::move(reply), [&] {
        const auto account = RequireLogin();
        m_store.Transact([&] {
            for (const StatisticUpdate& update : updates) {
                m_store.GetStatisticStart(update.StatisticName, Now());
                // The value is passed with false, as the cloud script does for every aggregation
                // method but "Maximum".
                m_store.SetStatistic(account, update.StatisticName, update.Value, false);
            }
        });
        return Acknowledged{};
    });
}

void LocalBackend::WritePlayerEvent(const std::string& eventName, const Json& body, BackendReply<Acknowledged> reply) {
    Serve("WritePlayerEvent", std::move(reply), [&] { return Record({eventName, body.Dump()}); });
}

void LocalBackend::RegisterForPush(const std::string& deviceToken, const std::string& confirmationMessage,
                                   BackendReply<Acknowledged> reply) {
    // The event carries the token's SHA-256 digest, so the token itself is not written to the
    // store.
    Serve("RegisterForPush", std::move(reply), [&] {
        const Json body =
            Json::MakeObject({{"tokenHash", Sha256Hex(deviceToken)}, {"confirmation", confirmationMessage}});
        return Record({"player_registered_push", body.Dump()});
    });
}

// Checks the login for both requests that record events, which is why they do not. Events are
// written with buffered durability, unlike the player's data, which uses the default.
Acknowledged LocalBackend::Record(const BackendStore::PlayerEvent& event) {
    m_store.Transact([&] { m_store.AddPlayerEvent(RequireLogin(), event, Now()); }, Database::Durability::Buffered);
    return {};
}

// Built anew for each request, so a change to the seed or to the title data takes effect with the
// next one. Missing or empty tier data leaves `tiers` at its default, just as unreadable data
// does.
Rivals LocalBackend::MakeRivals() const {
    Json tiers;
    if (const std::string* text = Lookup(titleData, std::string(TIER_DATA_KEY)); text && !text->empty()) {
        try {
            tiers = Json::Parse(*text);
        } catch (const JsonError&) {
            // The game reports what it cannot read; the rivals then make one group.
        }
    }
    return Rivals(rivalSeed, tiers);
}

// Goes the same way as the cloud scripts' leaderboards, so both show the same rivals and the same
// closing times.
std::vector<LeaderboardEntry> LocalBackend::GetRanking(const std::string& statisticName, std::optional<int> tier) {
    return GetRankingWithRivals(m_store, MakeRivals(), leaderboardCalendar, statisticName, tier, Now());
}
