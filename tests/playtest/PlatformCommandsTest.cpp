/*
 * Runs playtest script lines that stand in for a platform's own services, the web store and the
 * tracking prompt, and checks what they print. The platform is chosen before the launch.
 */
#include "support/GameTest.h"

namespace {

using PlatformCommandsTest = GameTest;

TEST_F(PlatformCommandsTest, AScriptBuysAtTheWebStoreOfTheWebBuild) {
    options.game.platform = Platform::Web;
    Launch([this] {
        local().backend.webProducts = Json::Parse(R"([{"identifier": "web_a", "name": "A", "price": 100},
                                                      {"identifier": "web_b", "name": "B", "price": 900}])");
    });
    for (const char* line :
         {"webstore products", "webstore buy web_b", "webstore answer cancel", "webstore buy web_a", "webstore unused"})
        EXPECT_TRUE(game().Run(line)) << line;
    // The two products come first, then "bought" for web_b. The cancel answer makes the purchase
    // of web_a fail, so web_b alone is listed as unused.
    EXPECT_EQ(output.str(), "web_a\tA\t100\nweb_b\tB\t900\n"
                            "bought\n"
                            "Purchase failed, not able to finalize purchase\n"
                            "web_b\tB\t900\n");
    EXPECT_FALSE(game().Run("webstore answer maybe"));
    EXPECT_FALSE(game().Run("webstore sell"));
    log.TakeErrors();
}

TEST_F(PlatformCommandsTest, AScriptAnswersTheTrackingPromptOfTheIPhone) {
    options.game.platform = Platform::IPhone;
    Launch([] { StoredSave::Write(R"({"prestigeModel": {"prestigeLevel": 3}})"); });
    for (const char* line : {"tracking", "tracking answer Denied", "tap AcceptButton", "wait 1", "tracking"})
        EXPECT_TRUE(game().Run(line)) << line;
    // The answer is set before the tap, and the state changes from "not asked 0" to "asked 1"
    // after it.
    EXPECT_EQ(output.str(), "not asked 0\nasked 1\n");
}

} // namespace
