/*
 * Starts the game again and again against a local backend and publisher, and checks which account
 * and which town each start ends in. A guest is known by a guid in the local preferences, a
 * signed-in player by the publisher's user id, and several tests follow the move from the first to
 * the second. Most faults are arranged in the action given to a launch, so that they are in place
 * when the login runs. The backend's store outlives a launch, which lets a later launch prove what
 * an earlier one saved.
 */
#include "services/session/SessionTest.h"

#include "framework/time/TimeManager.h"
#include "services/backend/PlayFabManager.h"
#include "services/publisher/PellavanceManager.h"
#include "services/publisher/SignInInvite.h"
#include "state/items/ItemManager.h"
#include "support/FaultyDisk.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AuthContext = PlayFabManager::AuthContext;

struct SessionLoginTest : SessionTest {
    std::string guid() { return local().preferences.GetString("guid"); }

    /// Gives publisher user 7 an account of its own, with a save unless `progress` is 0.
    void CreatePublisherAccount(int progress) {
        // The account is linked to the publisher's user alone and has no custom id. With a
        // progress of 0 it has no "user" record, which is how the tests below tell an empty
        // account from one with a town.
        BackendStore& store = backend().store();
        const auto account = store.CreateAccount();
        store.Link(account, BackendStore::Identity::Pellavance, "7", "Ann");
        if (progress > 0)
            store.SetRecord(account, BackendStore::Access::Player, "user", SaveWith(progress), 0);
    }
};

TEST_F(SessionLoginTest, EachFailureOfTheStartStopsAtItsAlertAndTheSaveIsThereAfterwards) {
    struct Case {
        Action arrange;
        // The key of the alert the start must stop at, or an empty string where the start must get
        // through by itself.
        const char* alert;
    };
    // ServiceUnavailable is retried: two failures are got over, while the third ends in the alert.
    // InvalidRequest at the login stops the start without such repeats, and a failing player event
    // does not stop it at all.
    const Case cases[] = {
        {[&] { local().publisher.reachable = false; }, "ConnectionError"},
        {[&] { backend().Fail("LoginWithCustomID", ServiceUnavailable, 3); }, "ConnectionError"},
        {[&] { backend().Fail("LoginWithCustomID", InvalidRequest); }, "ConnectionError"},
        {[&] { backend().Fail("ExecuteCloudScript", ScriptError); }, "ConnectionError"},
        {[&] { backend().titleData["AppDown"] = "TRUE"; }, "AppDown"},
        {[&] { backend().Fail("LoginWithCustomID", ServiceUnavailable, 2); }, ""},
        // The device has played here, so the town is looked for rather than started anew.
        {[&] { backend().Fail("LoginWithCustomID", AccountNotFound); }, ""},
        {[&] { backend().Fail("ExecuteCloudScript", ExpiredAuthToken); }, ""},
        {[&] { backend().Fail("WritePlayerEvent", InvalidRequest, LocalBackend::ALWAYS); }, ""},
    };
    PatchConfig("environment", R"({"pellavance": {"timeoutPeriod": 1.5}})");
    LaunchWith(5);
    // The cases share one stored town of progress 5, so a case that damaged it would also show in
    // the ones after it.
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Launch(each.arrange);
        EXPECT_EQ(session().alertKey(), each.alert);
        // No save may be written from behind the alert. The cause is removed before the alert is
        // accepted, because accepting it has to lead to a start that succeeds.
        if (*each.alert) {
            EXPECT_EQ(backend().GetRequestCount("UpdateUserData"), 0);
            local().publisher.reachable = true;
            backend().titleData.clear();
            AcceptAlert();
        }
        ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));
        EXPECT_EQ(progress(), 5);
    }
    // The list covers all the cases together: the unreachable publisher alone logs an error, with
    // the patched period of 1.5 seconds in its text.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Pellavance API connection timed out after waiting for 1.5 seconds."));
}

TEST_F(SessionLoginTest, NoGameStartsUnderAGuidThatCouldNotBeStored) {
    FaultyDisk disk;
    // The disk fails from the first write on and stays that way, so the new guid cannot be kept.
    // Logging in with it would create an account that the next launch could not find again, hence
    // the count of 0 logins below.
    Launch([&] { disk.FailAfter(0, FaultyDisk::Fault::DiskFull, FaultyDisk::Lasting::ForGood); });
    EXPECT_EQ(session().alertKey(), "ConnectionError");
    EXPECT_EQ(backend().GetRequestCount("LoginWithCustomID"), 0);
    Kill();
    log.TakeErrors();
}

TEST_F(SessionLoginTest, AGuestWhoSignsInKeepsTheTownAndGetsTheBonusOnce) {
    SetConfig("PellavanceConfig", R"({"loginBonusItemName": "Seal"})");
    PatchConfig("ItemsConfig", R"({"items": [{"name": "Seal"}]})");
    LaunchWith(5);
    DialogHelper::DisplayPellSignInviteNarratorDialog();
    AcceptAlert();
    game().Wait(0.5);
    game().Tap("SignIn");
    game().Tap("LocalPublisherPanel/Close");
    game().Wait(1);
    // The running game changes over to the publisher's identity. The guid and the custom id are
    // both gone by then, so the publisher's user is the way back to this town.
    EXPECT_EQ(PlayFabManager::instance().authContext(), AuthContext::Pellavance);
    EXPECT_EQ(guid(), "");
    EXPECT_FALSE(backend().store().HasIdentity(*backend().account(), BackendStore::Identity::CustomId));

    // A second launch logs in as the publisher's user from the start. The town is still there, and
    // a count of 1 shows that the bonus was not granted again.
    Launch();
    EXPECT_EQ(progress(), 5);
    EXPECT_EQ(ItemManager::instance().GetItemCount("Seal"), 1);
    EXPECT_EQ(session().GetDisplayName(), PellavanceManager::instance().username());
}

TEST_F(SessionLoginTest, ANewPublisherAccountIsLinkedToTheGuestsAtTheLogin) {
    LaunchWith(5);
    // Three failures use up the attempts at linking. The guid has to survive this, since it is
    // still the one key to the guest's town.
    Launch([&] { local().publisher.SignIn(7, "Ann"), backend().Fail("LinkPellavance", ServiceUnavailable, 3); });
    EXPECT_EQ(session().alertKey(), "ConnectionError");
    EXPECT_NE(guid(), "");

    Launch();
    EXPECT_EQ(progress(), 5);
    EXPECT_EQ(guid(), "");
    EXPECT_EQ(local().preferences.GetString("LastKnownAuthID"), "7");
    // The guest's own account was linked, so no records had to move and no migration is reported.
    EXPECT_THAT(PlayerEvents("player_migrated_anon_account"), testing::IsEmpty());
}

TEST_F(SessionLoginTest, AnEmptyPublisherAccountTakesOverEveryRecordBeforeTheGuidGoes) {
    Launch([] {
        // Twelve numbered records and the main save make 13, the number expected in the
        // publisher's account at the end.
        for (int i = 0; i < 12; ++i)
            StoredSave::Write(SaveWith(i), std::to_string(i));
        StoredSave::Write(SaveWith(5));
    });
    const std::string guest = guid();
    CreatePublisherAccount(0);

    // Each round breaks one step of the takeover. The last number is how many requests pass before
    // the failure, so the two UpdateUserData rounds break the first and the second write of the
    // records. The guid must remain after each, so that the next launch can begin the takeover
    // again.
    for (const auto& [request, passing] : {std::pair{"LoginWithCustomID", 0},
                                           {"LoginWithPellavance", 0},
                                           {"UpdateUserData", 0},
                                           {"UpdateUserData", 1}}) {
        Launch([&] { local().publisher.SignIn(7, "Ann"), backend().Fail(request, InvalidRequest, 1, passing); });
        EXPECT_EQ(session().alertKey(), "ConnectionError") << request;
        EXPECT_EQ(guid(), guest);
    }
    Launch();
    EXPECT_EQ(progress(), 5);
    EXPECT_EQ(backend().store().GetRecords(*backend().account(), BackendStore::Access::Player).size(), 13);
    EXPECT_EQ(guid(), "");
    // The mark is stored under the guest's guid, and stays in the preferences after the guid
    // itself has been cleared.
    EXPECT_EQ(local().preferences.GetInt("AnonGuidDataProcessed" + guest), 1);
    EXPECT_EQ(PlayerEvents("player_migrated_anon_account").size(), 1);
}

TEST_F(SessionLoginTest, TheCarriedSaveIsPlayedInTheLaunchThatCarriesIt) {
    LaunchWith(5);
    CreatePublisherAccount(0);
    local().publisher.SignIn(7, "Ann");
    // Progress 6 has not been saved when the restart begins, so the restart has to store it before
    // the data is carried over.
    SetProgress(6);
    ASSERT_TRUE(RunThroughRestart());
    EXPECT_EQ(progress(), 6);
    EXPECT_EQ(StoredProgress(), 6);
    EXPECT_EQ(PlayerEvents("player_converted_anon_data").size(), 1);
}

TEST_F(SessionLoginTest, SigningInToAnAccountWithATownRestartsIntoThatTown) {
    LaunchWith(5);
    // This account has a town of its own, so the guest's progress of 5 must not replace it.
    CreatePublisherAccount(70);
    local().publisher.SignIn(7, "Ann");
    ASSERT_TRUE(RunThroughRestart());
    EXPECT_EQ(progress(), 70);

    SetProgress(71);
    // User 0 without a name stands for nobody being signed in.
    local().publisher.SignIn(0, "");
    ASSERT_TRUE(RunThroughRestart());
    EXPECT_EQ(progress(), 1) << "a new guest";
    // Progress 71 was set just before signing out, so finding it here shows that the restart saved
    // it to the publisher's account and not to the new guest's.
    Launch([&] { local().publisher.SignIn(7, "Ann"); });
    EXPECT_EQ(progress(), 71);
}

TEST_F(SessionLoginTest, AMissingTokenOpensThePublishersPanel) {
    PatchConfig("environment", R"({"pellavance": {"timeoutPeriod": 1}})");
    // The user is known but the token does not arrive, which is a different failure from a
    // publisher that cannot be reached.
    Launch([&] { local().publisher.SignIn(7, "Ann"), local().publisher.tokenArrived = false; });
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Pellavance error retrieving authToken"));
    EXPECT_THAT(log.infos, testing::Contains("OnEvent PELL_API_EVENT_OPENING_PELLAVANCE"));
    EXPECT_EQ(session().alertKey(), "ConnectionError");
}

TEST_F(SessionLoginTest, TheUpdateAlertOpensTheStoreAndCannotBePassed) {
    const auto launchAs = [&](const char* version) {
        Launch([&] {
            local().activity.versionName = version;
            backend().titleData["ClientVersion"] =
                R"({"Android": {"version": "1.10", "url": "https://example.org/get"}})";
        });
    };
    // 1.10.0 satisfies a required 1.10, while 1.9 does not: the parts are compared as numbers, 9
    // being less than 10, and not as text or as a decimal fraction.
    launchAs("1.10.0");
    EXPECT_TRUE(GameManager::IsReady());
    launchAs("1.9");
    // Accepting twice shows that the alert is still in force after the store was opened.
    for (int tap = 0; tap < 2; ++tap)
        AcceptAlert();
    EXPECT_EQ(local().device.lastOpenedUrl(), "https://example.org/get");
    EXPECT_EQ(session().alertKey(), "AppUpdate");
    EXPECT_FALSE(GameManager::IsReady());
}

TEST_F(SessionLoginTest, ThePollActsOnTheTitleDataOfThePollBefore) {
    PatchConfig("SessionConfig", R"({"pollTitleDataPeriod": 5})");
    Launch();
    backend().titleData["AppDown"] = "true";
    // The limit of 15 seconds leaves room for three periods of 5.
    ASSERT_TRUE(game().WaitUntil([] { return session().alertKey() == "AppDown"; }, 15));
    EXPECT_EQ(backend().GetRequestCount("GetTitleData"), 2);
}

TEST_F(SessionLoginTest, TitleDataReplacesAConfigurationForNewAccountsAlone) {
    const auto patch = [&] {
        backend().titleData["ExperimentsConfig"] =
            R"({"experiments": [{"name": "A", "variants": [{"name": "B", "percent": 1}]}]})";
    };
    // Both launches get the same title data, so the account being new in the first and known in
    // the second is what makes the difference.
    Launch(patch);
    EXPECT_EQ(UserManager::instance().GetUser()->experiments.size(), 1);
    Launch(patch);
    EXPECT_EQ(UserManager::instance().GetUser()->experiments.size(), 0);
}

TEST_F(SessionLoginTest, ASessionCounterCountsUpFromNothingAndLastsTheRun) {
    Launch();
    session().IncrementSessionCounter("ads");
    session().IncrementSessionCounter("ads");
    session().IncrementSessionCounter("offers");
    // An empty name is accepted without an error but not counted, as the 0 below shows.
    session().IncrementSessionCounter("");
    EXPECT_EQ(session().GetSessionCounter(""), 0);
    EXPECT_EQ(session().GetSessionCounter("ads"), 2);
    EXPECT_EQ(session().GetSessionCounter("offers"), 1);
    Launch();
    EXPECT_EQ(session().GetSessionCounter("ads"), 0) << "it lasts the run";
}

} // namespace
