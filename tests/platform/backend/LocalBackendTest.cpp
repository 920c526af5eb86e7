/*
 * Runs requests against the local backend and checks its accounts, user data, publisher links, web
 * purchases, leaderboards and operator gifts. Most requests go through `Ask`, which sends one,
 * steps a frame and returns the answer or stores the refusal in `error`. The backend keeps one
 * session, so a request acts for whoever logged in last, and the order of the `Login` calls
 * decides whose data a test touches. Where no request offers what a test needs, it reaches into
 * the backend's store or sets its fields directly.
 */
#include "support/PlatformTest.h"

#include "engine/reflect/Codec.h"

#include <fmt/core.h>

namespace {

using enum BackendErrorCode;

class LocalBackendTest : public PlatformTest {
protected:
    LocalBackendTest() {
        backend.SetTitleId("test");
        // The players of each test are alone on the leaderboards.
        backend.rivalSeed.reset();
    }

    /// Makes a request and runs to its answer. A refusal gives an empty result, and sets `error`.
    template <class Result, class Request, class... Args>
    Result Ask(Request request, const Args&... args) {
        // The callbacks hold references to this local, so the answer has to arrive during the
        // single `Step` below, before the function returns.
        std::optional<Result> result;
        error.reset();
        (backend.*request)(args..., {[&](const Result& answer) { result = answer; },
                                     [&](const BackendError& refusal) { error = refusal.code; }});
        EXPECT_FALSE(result || error) << "answered in the same frame";
        Step();
        // Exactly one of the two callbacks must have run: neither silence nor an answer together
        // with a refusal will pass.
        EXPECT_NE(result.has_value(), error.has_value());
        // A refusal looks like an empty answer to the caller, so a test that expects one has to
        // look at `error`.
        return result.value_or(Result{});
    }

    LoginResult Login(const std::string& id, bool create = true) {
        return Ask<LoginResult>(&IBackend::LoginWithCustomID, id, create);
    }

    // Unwraps the `value` field of a script's result. Scripts that answer under other names, such
    // as `items`, are called through `Ask` instead.
    Json Script(const std::string& name, const char* parameters) {
        return Ask<CloudScriptResult>(&IBackend::ExecuteCloudScript, name, Json::Parse(parameters))
            .functionResult["value"];
    }

    LocalBackend& backend = local.backend;
    // Tells about the latest request only, since `Ask` clears it at the start.
    std::optional<BackendErrorCode> error;
};

TEST_F(LocalBackendTest, UserDataBelongsToItsAccountAndEveryUpdateIsANewVersion) {
    const auto update = [&](const StringMap<std::string>& data, const std::vector<std::string>& remove = {}) {
        return Ask<std::uint32_t>(&IBackend::UpdateUserData, data, remove);
    };
    update({{"user", "early"}});
    EXPECT_EQ(error, NotAuthenticated);
    // With `create` false, an unknown id is refused instead of opening an account, so the login
    // below is still the one that creates it.
    Login("ann", false);
    EXPECT_EQ(error, AccountNotFound);

    EXPECT_TRUE(Login("ann").newlyCreated);
    EXPECT_EQ(update({{"user", "A"}, {"old", "x"}}), 1);
    // Writing the same value again still raises the version, from 1 to 2, and removing a key
    // raises it to 3.
    EXPECT_EQ(update({{"user", "A"}}), 2);
    EXPECT_EQ(update({}, {"old"}), 3);
    // The request is refused as a whole: the valid change to "B" that came with it must not be
    // stored either.
    update({{"user", "B"}}, std::vector<std::string>(10, "key"));
    EXPECT_EQ(error, InvalidRequest);
    // Until the next login, requests are refused with the very code given here.
    backend.EndSession(ExpiredAuthToken);
    update({{"user", "C"}});
    EXPECT_EQ(error, ExpiredAuthToken);

    EXPECT_TRUE(Login("bob").userData.data.empty());
    const LoginResult again = Login("ann");
    EXPECT_FALSE(again.newlyCreated);
    // Neither the invalid update nor the one after the session ended raised the version.
    EXPECT_EQ(again.userData.dataVersion, 3);
    ASSERT_EQ(again.userData.data.size(), 1);
    EXPECT_EQ(again.userData.data.at("user").value, "A");
}

TEST_F(LocalBackendTest, APublisherAccountLinksToOneAccountAndNeedsItsTicket) {
    local.publisher.SignIn(7, "Ann");
    const std::string token = local.publisher.GetAccount().authToken;
    const std::string owner = Login("ann").playFabId;

    // The token has to be the one issued for that very id: an invented one fails for "7", and the
    // real one fails for "8", even with `create` set.
    Ask<Acknowledged>(&IBackend::LinkPellavance, "7", "forged");
    EXPECT_EQ(error, InvalidPellavanceToken);
    Ask<LoginResult>(&IBackend::LoginWithPellavance, "8", token, true);
    EXPECT_EQ(error, InvalidPellavanceToken);
    Ask<Acknowledged>(&IBackend::LinkPellavance, "7", token);
    // This takes away the custom id, so from here on the publisher account is the only way back to
    // the first account.
    Ask<Acknowledged>(&IBackend::UnlinkCustomID, "ann");
    Login("ann", false);
    EXPECT_EQ(error, AccountNotFound);

    Login("bob");
    // The token is valid, but "7" already belongs to the first account, and bob's attempt must not
    // move it.
    Ask<Acknowledged>(&IBackend::LinkPellavance, "7", token);
    EXPECT_EQ(error, LinkedAccountAlreadyClaimed);
    const auto login = Ask<LoginResult>(&IBackend::LoginWithPellavance, "7", token, false);
    // The login leads from bob's session to the first account, with `create` false, so the refused
    // link changed nothing.
    EXPECT_EQ(login.playFabId, owner);
    EXPECT_EQ(login.accountInfo.pellavanceName, "Ann");
}

TEST_F(LocalBackendTest, EachAccountHasItsOwnUndeliveredWebPurchases) {
    const auto unused = [&] {
        return Ask<CloudScriptResult>(&IBackend::ExecuteCloudScript, "getUnusedWebProducts", Json::MakeObject())
            .functionResult["items"];
    };
    backend.webProducts = Json::Parse(R"([{"identifier": "web_a"}])");
    Login("ann");
    // The purchase is written straight into the store, inside a transaction, for the account now
    // logged in.
    backend.store().Transact([&] { backend.store().AddWebPurchase(*backend.account(), "web_a"); });
    // The store was given just an identifier; the script answers with the matching entry of
    // `webProducts`.
    EXPECT_EQ(unused(), Json::Parse(R"([{"identifier": "web_a"}])"));
    Login("bob");
    EXPECT_EQ(unused(), Json::MakeArray());
    // The full list does not depend on who bought what, so bob sees the product here although he
    // has no purchase waiting.
    EXPECT_EQ(
        Ask<CloudScriptResult>(&IBackend::ExecuteCloudScript, "getWebProducts", Json::MakeObject()).functionResult,
        Json::Parse(R"({"items": [{"identifier": "web_a"}]})"));
}

TEST_F(LocalBackendTest, LeaderboardsFollowTheStoredStatistics) {
    const char* board = R"({"leaderboardName": "gold"})";
    backend.titleData[LocalBackend::TIER_DATA_KEY] = R"({"tiers": [{"percent": 1.0}, {"percent": 0.5}]})";
    Login("ann");
    // A player without a score on the board gets -1, since 0 is the position of the leader.
    EXPECT_EQ(Script("getPlayerLeaderboard", board), Json(-1));
    // The loop ends with cat logged in, and the requests after it speak for her.
    for (const auto& [name, score] : {std::pair{"ann", 10}, {"bob", 30}, {"cat", 20}}) {
        Login(name);
        Ask<std::string>(&IBackend::UpdateUserTitleDisplayName, name);
        Ask<Acknowledged>(&IBackend::UpdatePlayerStatistics, std::vector<StatisticUpdate>{{"gold", score}});
    }
    // With `Maximum` the larger value stays, so 5 does not replace cat's 20. The order remains bob
    // 30, cat 20, ann 10.
    Script("updatePlayerStatistics",
           R"({"statistics": [{"StatisticName": "gold", "Value": 5, "AggregationMethod": "Maximum"}]})");

    const auto around = Ask<IBackend::Leaderboard>(&IBackend::GetLeaderboardAroundPlayer, "gold", 1);
    ASSERT_EQ(around.size(), 1);
    // Positions count from 0, so cat in second place has position 1.
    EXPECT_EQ(std::tie(around[0].DisplayName, around[0].Position, around[0].StatValue), std::tuple("cat", 1, 20));
    // Starting at position 2 leaves ann alone, and a limit of 9 that reaches past the end simply
    // gives fewer entries. A name comes joined to the player's id, and the score comes as text.
    EXPECT_EQ(Script("getLeaderboardByName", R"({"leaderboardName": "gold", "start": 2, "limit": 9})"),
              Json::Parse(R"(["0000000000000001|ann", "10"])"));
    EXPECT_EQ(Script("getPlayerTierAndRank", board), Json::Parse(R"({"tier": 0, "rank": 1, "size": 3})"));
    EXPECT_EQ(Script("updatePlayerLeaderboardTier", board)["tier"], Json(1));
    EXPECT_EQ(Script("updatePlayerLeaderboardTier", board)["tier"], Json(1)) << "one move for each leaderboard";
}

} // namespace

TEST_F(LocalBackendTest, TheOperatorsSendEachGiftOfTheirCalendarOnceWhenTheSavedTownMeetsIt) {
    // The welcome names no level and is due at once; the other two wait until a saved town has
    // reached theirs.
    backend.giftCalendar = FromJson<OperatorGiftsConfig>(Json::Parse(R"({"gifts": [
        {"name": "Welcome", "item": {"reward": {"amount": 50}, "customName": "WelcomeGift"}},
        {"name": "Town4", "prestigeLevel": 4, "item": {"reward": {"amount": 25}}},
        {"name": "Town5", "prestigeLevel": 5, "item": {"reward": {"amount": 30}}}]})"));
    // Doubled braces are literal ones to `fmt`, so `town(4)` gives {"prestigeModel":
    // {"prestigeLevel": 4}}.
    const auto town = [](int level) { return fmt::format(R"({{"prestigeModel": {{"prestigeLevel": {}}}}})", level); };
    const auto save = [&](const StringMap<std::string>& data) {
        Ask<std::uint32_t>(&IBackend::UpdateUserData, data, std::vector<std::string>());
    };
    // The amounts of the gifts in the player's document, as the backend holds it.
    const auto gifts = [&] {
        std::vector<int> amounts;
        // Reads the store with the player's access, not through a request, so looking at the gifts
        // cannot itself cause a delivery.
        const UserData records = backend.store().GetRecords(*backend.account(), BackendStore::Access::Player);
        const UserDataRecord* record = Lookup(records, std::string(BackendStore::ADMIN_INBOX_KEY));
        const Json document = record ? Json::Parse(record->value) : Json();
        const Json& items = document["inboxItems"];
        // A player without the document, or with one that has no list, counts as having no gifts.
        for (const Json& item : items.isArray() ? items.items() : Json::Array()) {
            // The calendar above gives no timestamp, so the backend has to add one on delivery.
            EXPECT_TRUE(item["awardTimestamp"].isNumber());
            amounts.push_back(item["reward"]["amount"].IntOr(0));
        }
        return amounts;
    };

    // A new player finds the welcome in the data of the login itself.
    const LoginResult login = Login("ann");
    ASSERT_TRUE(login.userData.data.contains(BackendStore::ADMIN_INBOX_KEY));
    EXPECT_THAT(gifts(), testing::ElementsAre(50));
    save({{"user", town(3)}});
    EXPECT_THAT(gifts(), testing::ElementsAre(50));
    // Gifts are handed out while a save is taken in, and a new one goes behind those already in
    // the document.
    save({{"user", town(4)}});
    EXPECT_THAT(gifts(), testing::ElementsAre(50, 25));

    // The game writes the document back with its claims, and starts afresh after a reinstall: nothing comes again.
    save({{BackendStore::ADMIN_INBOX_KEY, R"({"inboxItems": []})"}, {"user", town(1)}});
    Login("ann");
    // Reaching level 4 a second time brings nothing, even though the document is now empty, so
    // what was sent must be remembered apart from that document.
    save({{"user", town(4)}});
    EXPECT_THAT(gifts(), testing::IsEmpty());
    // Two towns passed between saves bring both their gifts.
    Login("bob");
    save({{"user", town(6)}});
    EXPECT_THAT(gifts(), testing::ElementsAre(50, 25, 30));

    // A document that does not read holds the gift back until it reads again.
    Login("cid");
    // This save reaches level 4 and also overwrites the document, with the welcome in it, by text
    // that is not JSON.
    save({{BackendStore::ADMIN_INBOX_KEY, "[broken"}, {"user", town(4)}});
    // This save carries no town, so the gift still owed follows from the level stored before. The
    // 25 arrives alone, because the welcome was overwritten and is not sent again.
    save({{BackendStore::ADMIN_INBOX_KEY, ""}});
    EXPECT_THAT(gifts(), testing::ElementsAre(25));
}
