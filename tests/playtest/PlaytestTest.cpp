/*
 * Checks the playtest's script commands against a scene of widgets: that runs repeat, that a
 * refused command gives its reason, and what the reports on texts, the store and the ads print.
 * Run returns whether a command succeeded, its output goes to the stream given to the game, and
 * the reason for a failure is the last of the game's errors. The store and ad tests also reach
 * into the local services, to set up state and to see what a command changed.
 */
#include "playtest/Playtest.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

#include "engine/assets/AssetSource.h"
#include "engine/widgets/Label.h"
#include "platform/LocalServices.h"
#include "support/TemporaryFolder.h"

using testing::HasSubstr;

namespace {

/// Plays the scene of every widget in place of the game.
class PlaytestTest : public testing::Test {
protected:
    PlaytestTest() { Log::SetConsole(false); }

    static Playtest::Options Widgets(uint64_t seed = 1) {
        return {.game = {.assetsFolder = ProgramFolder() / "../../tests/scenes/widgets"}, .seed = seed};
    }

    std::ostringstream out;
    TemporaryFolder folder;
};

TEST_F(PlaytestTest, TheSameScriptAndSeedGiveTheSamePicture) {
    // Plays a fresh game from the seed and returns the picture's bytes. The calls share one file
    // name, so each reads its picture before the next overwrites it.
    const auto picture = [&](uint64_t seed) {
        Playtest game(Widgets(seed), out);
        game.Run("monkey 60");
        game.Run("shot " + (folder.path() / "shot.png").string());
        game.Quit();
        EXPECT_THAT(game.errors(), testing::IsEmpty());
        return ReadWholeFile(folder.path() / "shot.png").value();
    };
    const std::string first = picture(7);
    EXPECT_EQ(Bitmap::FromPng(first).height(), 960);
    // Compared as plain truths, so a failure doesn't print whole PNG files. Seed 7 must repeat
    // byte for byte, while seed 8 must differ, or the seed would have no effect on the monkey.
    EXPECT_TRUE(first == picture(7));
    EXPECT_FALSE(first == picture(8));
}

TEST_F(PlaytestTest, ACommandThatCannotBeDoneSaysWhyAndTheScriptGoesOn) {
    Playtest game(Widgets(), out);
    // A null reason means the line must succeed. The order matters: Row6 is hidden until the list
    // is dragged, and Buy is covered only once the tap on Dropdown has opened its list.
    const std::pair<const char*, const char*> script[] = {
        {"# a comment", nullptr},        {"tap Row6", "hidden"},
        {"drag List 0 600", nullptr},    {"tap List/Row6/Label", nullptr},
        {"tap Buttons/Row6", "no node"}, {"tap Title", "takes no pointer"},
        {"tap Dropdown", nullptr},       {"tap Buy", "covered by Main/Body/Values/Dropdown/List/Outside"},
        {"wait", "usage: wait SECONDS"}, {"wait 1s", "no usable number"},
        {"away -5", "negative"},         {"shot /nowhere/shot.png", "cannot write"},
        {"dance", "no such command"},
    };
    for (const auto& [line, reason] : script) {
        // Stops at a wrong result, because the check below reads the last error, which belongs to
        // this line only if the line has just failed.
        ASSERT_EQ(game.Run(line), !reason) << line;
        if (reason)
            EXPECT_THAT(game.errors().back(), HasSubstr(reason));
    }
}

TEST_F(PlaytestTest, ReportsWhatIsVisibleAndWhatIsClipped) {
    Playtest game(Widgets(), out);
    game.Run("clipped");
    EXPECT_EQ(out.str(), "");
    game.Run("texts");
    EXPECT_THAT(out.str(), testing::AllOf(HasSubstr("timber for [ResourceIcon_Points]1,250"), HasSubstr("First page"),
                                          testing::Not(HasSubstr("Second page"))));

    // Forgets the texts printed above, then makes two faults: a word too long for its button and a
    // title moved sideways by 500.
    out.str("");
    game.scene().root().FindDescendant("Buy")->GetComponentInChildren<Label>()->SetText("Donaudampfschifffahrt");
    game.scene().root().FindDescendant("Title")->SetPosition({500, 0});
    game.Run("clipped");
    // The title is listed first although it was changed last, so the report doesn't follow the
    // order of the changes.
    EXPECT_EQ(out.str(), "Main/Body/Ribbon/Title: Every widget\nMain/Body/Buttons/Buy/Label: Donaudampfschifffahrt\n");
}

TEST_F(PlaytestTest, ListsTheStoresLedgerAndSetsHowItsSheetAnswers) {
    Playtest game(Widgets(), out);
    LocalStore& store = Service<LocalServices>().store;
    game.Run("store");
    EXPECT_EQ(out.str(), "");
    // Puts an entry into the ledger without a purchase, which gives the command something to list.
    store.AddUnconfirmed("android.gems");
    game.Run("store");
    EXPECT_EQ(out.str(), "TK-000001 android.gems unconfirmed\n");

    // The element type is deduced from the first pair, so the others can be bare braces. "buy"
    // comes last because the end of the test expects that answer to survive two refused commands.
    for (const auto& [word, answer] : {std::pair{"later", SheetAnswer::Later}, {"buy", SheetAnswer::Buy}}) {
        EXPECT_TRUE(game.Run(fmt::format("store answer {}", word)));
        EXPECT_EQ(store.answer, answer);
    }
    EXPECT_FALSE(game.Run("store answer maybe"));
    EXPECT_THAT(game.errors().back(), HasSubstr("buy, cancel, fail or later"));
    EXPECT_FALSE(game.Run("store sell"));
    EXPECT_THAT(game.errors().back(), HasSubstr("usage: store"));
    EXPECT_EQ(store.answer, SheetAnswer::Buy);
}

TEST_F(PlaytestTest, PrintsWhatTheAdServiceRecordedAndScriptsItsAnswers) {
    Playtest game(Widgets(), out);
    LocalAdService& ads = Service<LocalServices>().ads;
    ads.SetUserId("0123abcd");
    ads.SetSegment("SkipAdsSubscription");
    ads.Start("app-key");
    ads.ShowRewardedVideo("Home");
    game.Run("ads");
    // The app key is printed first although the user id and the segment were set before it.
    EXPECT_EQ(out.str(), "app key app-key\nuser id 0123abcd\nsegment SkipAdsSubscription\nshown video Home\n");

    for (const auto& [word, answer] : {std::pair{"late", VideoAnswer::Late},
                                       {"never", VideoAnswer::Never},
                                       {"closefirst", VideoAnswer::ClosedFirst},
                                       {"watch", VideoAnswer::Watch}}) {
        EXPECT_TRUE(game.Run(fmt::format("ads answer {}", word)));
        EXPECT_EQ(ads.answer, answer);
    }
    // An unknown word is refused and leaves the last accepted answer, Watch, in place.
    EXPECT_FALSE(game.Run("ads answer maybe"));
    EXPECT_THAT(game.errors().back(), HasSubstr("watch, closefirst, close, fail, late or never"));
    EXPECT_EQ(ads.answer, VideoAnswer::Watch);

    std::vector<std::string> credited;
    Tracked listener;
    listener.Listen(ads.offerWallCredited, [&](const Json& credit) { credited.push_back(credit.Dump()); });
    // Besides a plain 7, these cover an empty object, a zero, a string in place of a number, and
    // 4294967296, one more than 32 unsigned bits can hold.
    for (const char* word : {"7", "none", "zero", "text", "huge"})
        EXPECT_TRUE(game.Run(fmt::format("ads credit {}", word))) << word;
    EXPECT_FALSE(game.Run("ads credit -1"));
    // The listener hears the credits after this request and a short wait. They arrive unaltered
    // and in script order, and the refused -1 adds none.
    ads.GetOfferWallCredits();
    game.Run("wait 0.1");
    EXPECT_THAT(credited, testing::ElementsAre(R"({"credits":7})", "{}", R"({"credits":0})", R"({"credits":"ten"})",
                                               R"({"credits":4294967296})"));
    // This word is accepted like the others, but it switches pollsSucceed off.
    EXPECT_TRUE(game.Run("ads credit fail"));
    EXPECT_FALSE(ads.pollsSucceed);
    EXPECT_FALSE(game.Run("ads show"));
    EXPECT_THAT(game.errors().back(), HasSubstr("usage: ads"));
}

} // namespace
