#pragma once

#include "framework/game/GameManager.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"

/// The whole game, in which one counter stands for the player's progress.
class SessionTest : public GameTest {
protected:
    using enum BackendErrorCode;

    SessionTest() {
        PatchConfig("SessionConfig", R"({"queueSavePeriod": 2, "autoSavePeriod": 20, "pollTitleDataPeriod": 0,
                                         "defaultUser": {"counters": {"progress": 1}}})");
        SetConfig("PlayFabConfig", R"({"maxAttempts": 3, "retryAttemptWaitPeriods": [0.1],
                                       "retryableErrorCodes": ["ServiceUnavailable", "StorageFailure"]})");
    }

    static SessionManager& session() { return SessionManager::instance(); }
    LocalBackend& backend() { return local().backend; }

    static int progress() { return UserManager::instance().GetCounter("progress"); }
    static void SetProgress(int value) { UserManager::instance().SetCounter("progress", value); }
    static std::string SaveWith(int value) { return fmt::format(R"({{"counters":{{"progress":{}}}}})", value); }
    static int StoredProgress(const std::string& key = "user") {
        const std::string text = StoredSave::Read(key);
        return text.empty() ? 0 : Json::Parse(text)["counters"]["progress"].IntOr(0);
    }

    /// Launches a returning player, and runs until the saves of the start are over.
    void LaunchWith(int storedProgress) {
        Launch([=] { StoredSave::Write(SaveWith(storedProgress)); });
        ASSERT_TRUE(game().WaitUntil([] { return !session().isSaveQueued() && !session().savingUser(); }));
    }

    /// Runs until the game has stopped being ready and is ready again.
    bool RunThroughRestart() {
        return game().WaitUntil(std::not_fn(GameManager::IsReady), 5) && game().WaitUntil(GameManager::IsReady, 20);
    }

    void AcceptAlert() {
        game().Wait(1);
        game().Tap("AcceptButton");
    }
};
