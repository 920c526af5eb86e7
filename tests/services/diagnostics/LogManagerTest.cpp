/*
 * Checks the log records that are posted to a remote collector, here a server within the test. Log
 * calls start uploads, Uploads steps the scene until none is open and takes the posts, and
 * NextWindow first moves the clock on so that the throttle opens again. The tests cover a record's
 * fields, the limits on a flood of errors, and that neither the player's guid nor the token shows
 * up in a log.
 */
#include "services/diagnostics/LogManager.h"

#include "framework/platform/BuildManifest.h"
#include "platform/Digest.h"
#include "services/session/SessionManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <thread>

namespace {

using testing::HasSubstr;
using testing::Not;

struct LogManagerTest : GameTest {
    LogManagerTest() {
        // The server is a member and so exists before this body runs, which lets its address go
        // into the config. The token and the tag come back in the path of the posts:
        // /inputs/T/tag/test/.
        PatchConfig("environment", R"({"loggly": {"token": "T", "tag": "test", "url": ")" + server.url() + "\"}}");
    }

    /// Lets the uploads end without letting the game's time pass.
    std::vector<LoopbackServer::Post> Uploads() {
        while (LogManager::instance().numConnections() > 0) {
            game().scene().Step();
            std::this_thread::yield();
        }
        return server.TakePosts();
    }

    std::vector<LoopbackServer::Post> NextWindow() {
        // Far enough to leave the current throttle window. The step then lets the manager notice
        // it before the uploads are awaited.
        game().clock().Advance(31);
        game().Step();
        return Uploads();
    }

    LoopbackServer server{{}};
};

TEST_F(LogManagerTest, ARecordIsAFormWithTheLastBreadcrumbsAndFieldsThatCannotBeReplaced) {
    files["BuildManifest.json"] = R"({"buildNumber": "57"})";
    Launch();
    EXPECT_EQ(BuildManifest::GetInfoText(), "1.0.0b57 local");
    LogManager& remote = LogManager::instance();
    for (int i = 0; i < 10; ++i)
        remote.AddBreadcrumb(std::to_string(i));
    // 60 characters but 61 bytes, as ü takes two in UTF-8. With "cut" added it is shortened to
    // just this, so the limit counts characters and does not split one.
    const std::string longest = std::string(59, 'x') + "ü";
    remote.AddBreadcrumb(longest + "cut");
    remote.SendLog("a&b=c", "here", LogManager::LogType::Warning, {{"sid", "forged"}, {"Extra", "1"}});

    const auto posts = Uploads();
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].path, "/inputs/T/tag/test/");
    // The ten latest breadcrumbs, newest first: the long one and 9 down to 1, so 0 has dropped
    // out. The caller's "sid" gives way to the real session, while "Extra" is added.
    const std::map<std::string, std::string> expected = {
        {"Message", "a&b=c"},  {"Type", "Warning"}, {"Breadcrumbs", longest + ",9,8,7,6,5,4,3,2,1"},
        {"BuildNumber", "57"}, {"Extra", "1"},      {"sid", SessionManager::sessionId()}};
    EXPECT_THAT(posts[0].fields, testing::IsSupersetOf(expected));
    EXPECT_THAT(local().crashReporter.journal().Read("Log"), testing::Contains(Json("breadcrumb: " + longest)));
}

TEST_F(LogManagerTest, AStormOfErrorsIsThrottledAndFinallySilenced) {
    Launch();
    const auto storm = [&] {
        for (int i = 0; i < 7; ++i)
            Log::Error("storm");
        return Uploads().size();
    };
    // Five of the seven errors get through before the throttle closes.
    EXPECT_EQ(storm(), 5);
    // Each new window opens with a record that carries the count of throttled windows so far. It
    // takes one of the five places, which leaves four for the next storm.
    for (int window = 1; window < 5; ++window) {
        EXPECT_EQ(NextWindow().at(0).fields.at("ThrottleCount"), std::to_string(window));
        EXPECT_EQ(storm(), 4);
    }
    // After the fifth throttled window nothing is sent any more, not even the summary, until a
    // reset.
    EXPECT_EQ(NextWindow().size(), 0);
    EXPECT_EQ(storm(), 0);

    LogManager::instance().StartRoutine(LogManager::instance().Reset());
    EXPECT_EQ(storm(), 5);
    log.TakeErrors();
}

TEST_F(LogManagerTest, NoCredentialReachesALog) {
    Launch([&] { local().publisher.SignIn(7, "Ann"); });
    // Read now, as the next launch signs the player out and the account no longer gives this
    // token.
    const std::string token = local().publisher.GetAccount().authToken;
    Launch([&] { local().publisher.SignIn(0, ""); });
    const std::string guid = SessionManager::instance().GetGuid(false);

    const auto posts = Uploads();
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].fields.at("authId"), Sha256Hex(guid));
    EXPECT_EQ(posts[0].fields.at("priorAuthId"), "7");
    const auto clean = testing::AllOf(Not(HasSubstr(guid)), Not(HasSubstr(token)));
    EXPECT_THAT(posts[0].fields, testing::Each(testing::Pair(testing::_, clean)));
    EXPECT_THAT(log.infos, testing::Each(clean));
}

} // namespace
