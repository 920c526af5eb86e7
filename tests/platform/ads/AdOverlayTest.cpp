/*
 * Plays the simulated ads inside a launched game, where the ad service can bring up its overlay
 * and a player has to answer it. Each test starts the service, asks for an ad, waits for the
 * overlay, then taps a button or presses back. The recorder gathers the notifications, and reading
 * them also empties it, so each check sees just what happened since the one before.
 */
#include "support/AdRecorder.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class AdOverlayTest : public GameTest {
protected:
    LocalAdService& ads() { return local().ads; }
    /// What the recorder took, without the frames.
    std::vector<std::string> Told(AdRecorder& recorder) {
        std::vector<std::string> told;
        // A line such as "12 closed" becomes "closed". In a line with no space, `find` gives
        // `npos`, and adding 1 wraps to 0, so the whole line is kept.
        for (const std::string& line : recorder.Take())
            told.push_back(line.substr(line.find(' ') + 1));
        return told;
    }
};

TEST_F(AdOverlayTest, TheVideosButtonsAnswerAsThePlayerWatchesOrCloses) {
    Launch();
    AdRecorder recorder(ads());
    ads().Start("key");
    // Watching to the end gives the reward before the close, while closing early gives no reward
    // at all.
    const std::pair<const char*, std::vector<std::string>> taps[] = {
        {"Watch", {"rewarded Bonus", "closed"}},
        {"Close", {"closed"}},
    };
    for (const auto& [button, told] : taps) {
        ads().ShowRewardedVideo("Bonus");
        // Game time has to pass before the overlay is up and "opened" has been told.
        game().Wait(0.2);
        ASSERT_TRUE(ads().overlay()) << button;
        EXPECT_THAT(Told(recorder), ElementsAre("opened")) << "the video answered before the player did";
        // Emptying the output first makes sure the text found below was printed by this turn's
        // `texts` command, not by an earlier one.
        output.str("");
        game().Run("texts");
        EXPECT_THAT(output.str(), HasSubstr("Simulated video"));
        game().Tap(std::string("LocalAdVideo/") + button);
        game().Wait(0.2);
        EXPECT_FALSE(ads().overlay()) << button;
        EXPECT_THAT(Told(recorder), ElementsAreArray(told)) << button;
    }
}

TEST_F(AdOverlayTest, TheOfferWallClosesByItsButtonAndTheBackKeyClosesOnlyTheOverlay) {
    Launch();
    AdRecorder recorder(ads());
    ads().Start("key");
    ads().ShowOfferWall();
    game().Wait(0.2);
    ASSERT_TRUE(ads().overlay());
    game().Tap("LocalOfferWall/Close");
    game().Wait(0.2);
    EXPECT_FALSE(ads().overlay());
    EXPECT_THAT(Told(recorder), ElementsAre("wall opened", "wall closed"));

    // The dialog goes up first so that the overlay lies above it and both could react to the back
    // key.
    DialogHelper::DisplayConfirmDialog(std::make_shared<ConfirmDialog::Options>());
    game().Wait(1);
    // Without an open dialog here, the last check of the test could not tell a swallowed key from
    // one that got through.
    ASSERT_TRUE(ViewManager::instance().activeDialog());
    ads().ShowRewardedVideo();
    game().Wait(0.2);
    ASSERT_TRUE(ads().overlay());
    game().PressBack();
    game().Wait(0.2);
    EXPECT_FALSE(ads().overlay());
    // The back key counts as closing the video early: no reward is told.
    EXPECT_THAT(Told(recorder), ElementsAre("opened", "closed"));
    EXPECT_TRUE(ViewManager::instance().activeDialog()) << "the key reached the dialog beneath the overlay";
}

} // namespace
