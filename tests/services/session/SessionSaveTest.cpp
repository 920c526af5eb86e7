/*
 * Follows a save from the running game to storage and back through launches, restarts, failures
 * and resets. `SetProgress` changes the running game, `StoredProgress` reads what storage holds,
 * and a test tells by the two numbers whether a save has happened. Most tests use the backend, and
 * a parameterized suite repeats the basic ones in the editor, which stores locally. Where a test
 * needs a save to be under way, it delays the backend's answers by some frames or makes its
 * requests fail.
 */
#include "content/text/LocalizationManager.h"
#include "services/session/SessionTest.h"

#include "events/UserEventManager.h"
#include "services/backend/PlayFabManager.h"

#include <fstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LoadContext = SessionManager::LoadContext;

/// Once with the backend, and once in the editor without it.
struct SessionStorageTest : SessionTest, testing::WithParamInterface<Platform> {
    // The platform is chosen before the first launch, since that launch already decides which
    // storage is used.
    SessionStorageTest() { options.game.platform = GetParam(); }
    bool usesBackend() const { return GetParam() != Platform::Editor; }
};
// The generator names each instance after its platform, so that a failure says which storage it
// belongs to.
INSTANTIATE_TEST_SUITE_P(, SessionStorageTest, testing::Values(Platform::Android, Platform::Editor),
                         [](const auto& info) { return std::string(GetPlatformName(info.param)); });

TEST_P(SessionStorageTest, ANewPlayerIsStoredAtOnceAndEachLaunchContinuesTheLast) {
    // Read before the launch, because the clock runs on during it; the comparison below allows a
    // second for that.
    const int launchedAt = static_cast<int>(options.now);
    Launch();
    EXPECT_EQ(session().loadContext(), LoadContext::NewUser);
    EXPECT_EQ(StoredProgress(), 1);
    EXPECT_NEAR(UserManager::instance().GetTimer("createdAt"), launchedAt, 1);
    SetProgress(2);

    Launch();
    EXPECT_EQ(session().loadContext(), usesBackend() ? LoadContext::PlayFab : LoadContext::LocalStorage);
    EXPECT_EQ(progress(), 2) << "saved on quitting";
    EXPECT_EQ(backend().IsClientLoggedIn(), usesBackend());
    SetProgress(3);
    // The pause has to store progress 3 by itself. `Kill` follows at once, so no later frame can
    // finish the work.
    game().scene().SetPaused(true);
    Kill();

    Launch();
    EXPECT_EQ(progress(), 3) << "saved by the pause, with no frame after it";
}

TEST_P(SessionStorageTest, AnUnreadableSaveIsLeftAloneBehindAnAlertInThePlayersWordsAndTheLogSaysWhereItLies) {
    // In order: text cut off before its end, counters that are a list instead of an object, valid
    // JSON that is no object, and an object without counters. Being valid JSON is thus not enough
    // for a save to be loaded.
    for (const std::string broken : {R"({"counters":{"progress":7)", R"({"counters":[7]})", "null", R"({"user":{}})"}) {
        Launch([&] { StoredSave::Write(broken); });
        EXPECT_EQ(session().alertKey(), "SaveUnreadable") << broken;
        game().Run("texts");
        const std::string folder = local().folder.path().string();
        // Exchanging the output for an empty one keeps the text of this round out of the next.
        EXPECT_THAT(std::exchange(output, {}).str(),
                    AllOf(HasSubstr(LocalizationManager::instance().GetText("AlertMessage_SaveUnreadable")),
                          Not(HasSubstr(folder))));
        EXPECT_THAT(log.warnings, Contains(HasSubstr(folder)));

        // A forced save, a minute away and the accepted alert are the ways in which the session
        // might write. None of them may replace the save it could not read.
        session().SaveUserImmediately({}, true);
        game().Away(60);
        AcceptAlert();
        game().Wait(5);
        EXPECT_EQ(session().alertKey(), "SaveUnreadable");
        EXPECT_FALSE(GameManager::IsReady());
        // The check runs inside the next launch, so it also covers what the end of the previous
        // game might have written.
        Launch([&] { EXPECT_EQ(StoredSave::Read(), broken); });
        log.TakeErrors();
    }
}

TEST_P(SessionStorageTest, AnEventAndTheMainGameKeepTheirSavesApart) {
    Json eventTemplate = Json::MakeObject({{"name", "Fair"}});
    const std::pair<const char*, std::string> domains[] = {
        {"abilities", "Abilities"}, {"idle", "Idle"},         {"investments", "Investments"}, {"items", "Items"},
        {"loot", "Loot"},           {"prestige", "Prestige"}, {"resources", "Resources"},     {"rewards", "Rewards"},
        {"session", "Session"},     {"shop", "Shop"},         {"traits", "Traits"},           {"trophies", "Trophies"},
        {"tutorials", "Tutorials"}, {"workers", "Workers"}};
    for (const auto& [domain, name] : domains) {
        // Each of the 14 domains gets a configuration of its own for the event, a copy of the main
        // game's: "idle" is mapped to "FairIdle", read from IdleConfig.json. A file that cannot be
        // read becomes an empty object.
        eventTemplate.Set(domain, "Fair" + name);
        const auto mainConfig = ReadWholeFile(ProgramFolder() / "assets/data/config" / (name + "Config.json"));
        SetConfig("user_events/Fair" + name, mainConfig.value_or("{}"));
    }
    // An event starts at progress 100 and the main game at 1, so a save that ended up in the wrong
    // place shows in the number.
    PatchConfig("user_events/FairSession", R"({"defaultUser": {"counters": {"progress": 100}}})");
    SetConfig("UserEventsConfig", R"({"templates": [)" + eventTemplate.Dump() + R"(], "schedules": [
        {"name": "001;fair_event", "templateName": "Fair", "prereqs": [
            {"$type": "StartPrerequisite", "date": "2020-01-01T00:00:00Z"},
            {"$type": "EndPrerequisite", "date": "2035-01-01T00:00:00Z"}]}]})");
    // True only when the restart has finished and has led into the event, so a restart back into
    // the main game counts as a failure.
    const auto enterEvent = [&] {
        GameManager::instance().StartRoutine(GameManager::instance().SwitchModeToUserEvent("001;fair_event"));
        return RunThroughRestart() && GameManager::CurrentMode() == GameMode::UserEvent;
    };

    LaunchWith(5);
    SetProgress(6);
    ASSERT_TRUE(enterEvent());
    EXPECT_EQ(progress(), 100);
    SetProgress(101);
    GameManager::instance().StartRoutine(GameManager::instance().SwitchModeToDefault());
    // Leaving the event must store 101 under the event's name and bring back the 6 that was set
    // before entering it.
    ASSERT_TRUE(RunThroughRestart());
    EXPECT_EQ(progress(), 6);
    EXPECT_EQ(StoredProgress(), 6);
    EXPECT_EQ(StoredProgress("001;fair_event"), 101);

    Launch();
    ASSERT_TRUE(enterEvent());
    EXPECT_EQ(progress(), 101);

    // The reset is made from within the event, yet it covers both saves: the main game returns to
    // 1 and the event to 100.
    session().ResetUser();
    ASSERT_TRUE(RunThroughRestart());
    EXPECT_EQ(StoredProgress(), 1) << "the main game's default save";
    EXPECT_EQ(StoredProgress("001;fair_event"), 100);
}

TEST_F(SessionTest, TheSaveFileAloneCarriesTheTownToAnotherFolderAndPlatform) {
    LaunchWith(5);
    Quit();
    for (const Platform platform : {Platform::IPhone, Platform::Web}) {
        const TemporaryFolder other;
        // Just the save file is copied into an empty folder, so whatever the launch finds must
        // come from it.
        std::filesystem::copy(options.game.dataFolder / LocalServices::SAVE_FILE, other.path());
        // The former options are kept for the end of the round. The game must have quit by then,
        // because `other` removes its folder when the round ends.
        const GameOptions first = std::exchange(options.game, {.dataFolder = other.path(), .platform = platform});
        Launch();
        EXPECT_EQ(progress(), 5);
        Quit();
        options.game = first;
    }
}

TEST_F(SessionTest, PlaytestLoadsAGivenSaveAndPrintsBothCopies) {
    const TemporaryFolder folder;
    options.saveFile = folder.path() / "save.json";
    std::ofstream(options.saveFile) << SaveWith(41);
    Launch();
    SetProgress(42);
    game().Run("save");
    game().Run("stored");
    // The running game's 42 is printed first and the stored 41 on the next line, which shows that
    // the new progress had not been saved yet.
    EXPECT_THAT(output.str(), testing::ContainsRegex("\"progress\":42[^\n]*\n[^\n]*\"progress\":41"));
}

TEST_F(SessionTest, QueuedSavesRunTheirActionsOnceStoredAndTheTimerSavesTheRest) {
    LaunchWith(5);
    std::vector<int> storedAtCallback;
    for (const int value : {6, 7}) {
        SetProgress(value);
        // The action reads storage when it runs, so it records whether the save had really arrived
        // by then.
        session().SaveUser([&] { storedAtCallback.push_back(StoredProgress()); });
        game().Wait(1);
    }
    EXPECT_EQ(StoredProgress(), 5);
    game().Wait(3);
    // The second request came a second after the first and was served by the same save. Both
    // actions therefore run after it and both find 7, the value at the time of saving and not that
    // of the request.
    EXPECT_THAT(storedAtCallback, ElementsAre(7, 7));

    SetProgress(8);
    // Nothing requests this save, so it has to come from the periodic timer within 21 seconds.
    game().Wait(21);
    EXPECT_EQ(StoredProgress(), 8);
}

TEST_F(SessionTest, SavesThatCannotBeQueuedWaitForTheOneUnderWay) {
    const std::pair<const char*, Action> ways[] = {
        {"quit", [&] { game().Quit(); }},
        {"pause", [&] { game().Away(0); }},
        {"forced", [&] { session().SaveUserImmediately({}, true), game().Step(30); }},
        {"restart", [&] { session().RestartSession(true, false), RunThroughRestart(); }},
    };
    for (const auto& [name, leave] : ways) {
        LaunchWith(5);
        backend().latencyFrames = 10;
        // This save begins with progress 5 and is still waiting for its answer when the progress
        // changes. A way of leaving that relied on it would lose the 6.
        session().SaveUserImmediately();
        SetProgress(6);
        leave();
        EXPECT_EQ(StoredProgress(), 6) << name;
        Kill();
    }
}

TEST_F(SessionTest, AFailedSaveIsRetriedOrStopsTheGameWithTheLastSaveIntact) {
    LaunchWith(5);
    SetProgress(6);
    // Two failures are covered by the retries, so the save still arrives. The three further down
    // are not.
    backend().Fail("UpdateUserData", ServiceUnavailable, 2);
    session().SaveUserImmediately();
    game().Wait(1);
    EXPECT_EQ(StoredProgress(), 6);

    SetProgress(7);
    backend().Fail("UpdateUserData", ServiceUnavailable, 3);
    // The action stands for "stored", so running it after a save that was given up would mislead
    // the caller.
    session().SaveUserImmediately([] { ADD_FAILURE() << "reported as saved"; });
    game().Wait(1);
    EXPECT_EQ(session().alertKey(), "ConnectionError");
    EXPECT_FALSE(session().savingUser());

    // As a prestige does once the save it waited for is over.
    GameManager::instance().StartRoutine(GameManager::instance().SoftRestart());
    // The restart must not bring the game back behind the alert: it stays stopped until the player
    // accepts.
    game().Wait(3);
    EXPECT_FALSE(GameManager::IsReady());

    AcceptAlert();
    ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));
    // Progress 7 was never stored, so the game continues from the last save that was.
    EXPECT_EQ(progress(), 6);
}

TEST_F(SessionTest, ACallerThatWaitsForASaveLearnsOfItsFailureAsWellAsOfItsSuccess) {
    LaunchWith(5);
    int actionsRun = 0;
    const Action counted = [&] { ++actionsRun; };
    const auto finish = [&](const SaveResult& save) { return game().WaitUntil([&] { return save.finished(); }); };

    SetProgress(6);
    // The result is handed back while the save still runs, and is later asked whether it finished
    // and how.
    const SaveResult atOnce = session().SaveUserImmediately(counted);
    EXPECT_FALSE(atOnce.finished());
    ASSERT_TRUE(finish(atOnce));
    EXPECT_TRUE(atOnce.saved());
    EXPECT_EQ(StoredProgress(), 6);

    // Ten frames of delay keep the first save busy, so the next request has to queue behind it.
    backend().latencyFrames = 10;
    session().SaveUserImmediately();
    const SaveResult queued = session().SaveUserImmediately(counted);
    ASSERT_TRUE(finish(queued));
    EXPECT_TRUE(queued.saved());
    EXPECT_EQ(actionsRun, 2);

    // Refused by a session that goes on.
    GameManager& manager = GameManager::instance();
    // While a restart is being prepared a save is refused at once. The result has failed without
    // any waiting, and the session itself goes on.
    manager.StartRoutine(manager.PreRestart());
    EXPECT_TRUE(session().SaveUserImmediately(counted).failed());
    EXPECT_TRUE(session().initialized());
    manager.StartRoutine(manager.SoftRestart());
    ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));

    // One that fails for good, and one queued behind it, which the stopped session will never save.
    backend().Fail("UpdateUserData", ServiceUnavailable, 3);
    const SaveResult failing = session().SaveUserImmediately(counted);
    const SaveResult behind = session().SaveUserImmediately(counted);
    // Only the first of the two is waited for. The one behind it must have failed by the same
    // moment, or its caller would wait forever.
    ASSERT_TRUE(finish(failing));
    EXPECT_TRUE(failing.failed());
    EXPECT_TRUE(behind.failed());
    EXPECT_EQ(session().alertKey(), "ConnectionError");
    // Still the two actions of the saves that succeeded: the refused save, the failed one and the
    // one behind it ran none.
    EXPECT_EQ(actionsRun, 2);
}

TEST_F(SessionTest, AnEndedBackendSessionLogsInAgainInPlace) {
    LaunchWith(5);
    // The reference turns false if its object is destroyed, so it tells a soft restart from one
    // that builds a new game manager.
    const Ref<GameManager> gameManager = &GameManager::instance();
    for (const BackendErrorCode code : {ExpiredAuthToken, InvalidTicket}) {
        const int stored = StoredProgress();
        backend().EndSession(code);
        session().SaveUserImmediately();
        ASSERT_TRUE(RunThroughRestart());
        EXPECT_TRUE(gameManager) << "a soft restart";
        EXPECT_EQ(progress(), stored);

        SetProgress(stored + 1);
        // Saving works again after the new login. No save is requested here, so the limit of 25
        // seconds has to leave time for the periodic one.
        EXPECT_TRUE(game().WaitUntil([&] { return StoredProgress() == stored + 1 && !session().savingUser(); }, 25));
    }
    // Two new logins took place, yet the session was reported as started just once, at the launch.
    EXPECT_EQ(PlayerEvents("player_started_session").size(), 1);
}

TEST_F(SessionTest, TheOlderLayoutIsReadThenRemovedOnceTheNewOneWasLoaded) {
    // The older layout has one record for each member. "counters" can be read and "flags" cannot,
    // and the start stops instead of loading what is left.
    Launch([] { StoredSave::Write(R"({"progress": 9})", "counters"), StoredSave::Write("{", "flags"); });
    EXPECT_EQ(session().alertKey(), "SaveUnreadable") << "a member would be lost";
    log.TakeErrors();

    // Only "flags" is written again; the progress of 9 comes from the "counters" record, which the
    // refused start left in place.
    Launch([] { StoredSave::Write("{}", "flags"); });
    EXPECT_EQ(progress(), 9);
    // This launch loads the new layout written by the one before. After that the old records are
    // no longer needed and may go.
    Launch();
    EXPECT_EQ(progress(), 9);
    Launch();
    EXPECT_EQ(StoredSave::Read("counters"), "");
    ASSERT_EQ(PlayerEvents("player_migrated_to_single_key").size(), 1);
    EXPECT_EQ(PlayerEvents("player_migrated_to_single_key")[0]["KeysRemoved"], Json::MakeArray({"counters", "flags"}));
}

TEST_F(SessionTest, UserDataWithoutASaveGetsTheDefaultOne) {
    // A record exists, but none that holds a save. The start must treat this as a player without
    // progress and not as an unreadable save.
    Launch([] { StoredSave::Write("[]", "adminInbox"); });
    EXPECT_EQ(progress(), 1);
    EXPECT_EQ(PlayerEvents("player_loaded_new_user_data").size(), 1);
}

TEST_F(SessionTest, OneSaveRemovesOnlyAsManyEndedEventsAsFit) {
    LaunchWith(5);
    for (int i = 0; i < 11; ++i) {
        StoredSave::Write("{}", std::to_string(i));
        UserEventManager::instance().eventNamesToPrune.push_back(std::to_string(i));
    }
    session().SaveUserImmediately();
    // A few frames let the one save finish without giving the timer time for another, which would
    // remove more.
    game().Step(3);
    // Of the names "0" to "10" one save takes the nine from "0" to "8", in the order they were
    // added. "9" and "10" are left for later.
    EXPECT_EQ(StoredSave::Read("8"), "");
    EXPECT_EQ(StoredSave::Read("9"), "{}");
    EXPECT_EQ(PlayerEvents("player_removed_keys").at(0)["KeysRemoved"].items().size(), 9);
}

TEST_F(SessionTest, ResettingThePlayerStoresTheDefaultSaveAndRestarts) {
    LaunchWith(5);
    session().ResetUser();
    // The second call comes while the first reset is still under way. It is turned down with a
    // warning, and the first one goes on to its restart.
    session().ResetUser();
    EXPECT_THAT(log.warnings, testing::Contains("User reset already in progress"));
    ASSERT_TRUE(RunThroughRestart());
    EXPECT_EQ(progress(), 1);
    EXPECT_EQ(StoredProgress(), 1);
}

} // namespace
