/*
 * Checks how an achievement's name is turned into the id of the running platform, and that an
 * unlock reaches the platform once even across launches. The fixture's config repeats a name with
 * ids for different platforms, and the tests compare the ids found with the unlocks in the local
 * journal.
 */
#include "services/achievements/PlatformAchievementManager.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class PlatformAchievementManagerTest : public GameTest {
protected:
    PlatformAchievementManagerTest() {
        // On Android the first Mayor entry has no fitting id and is passed over, and the second
        // wins over the third. Builder has no Android id, which gives the tests a name that is
        // configured but can't be unlocked there.
        SetConfig("PlatformAchievementsConfig", R"({"achievements": [
            {"name": "Mayor", "achievementIds": {"IPhonePlayer": "ios.mayor"}},
            {"name": "Mayor", "achievementIds": {"Android": "first.mayor"}},
            {"name": "Mayor", "achievementIds": {"Android": "second.mayor"}},
            {"name": "Builder", "achievementIds": {"IPhonePlayer": "ios.builder"}}]})");
    }

    static PlatformAchievementManager& achievements() { return PlatformAchievementManager::instance(); }
    std::vector<Json> Unlocks() { return local().activity.journal().Read("UnlockAchievement"); }
};

TEST_F(PlatformAchievementManagerTest, TheFirstEntryWithAnIdForThisPlatformWins) {
    Launch();
    EXPECT_FALSE(achievements().IsEnabled());
    EXPECT_EQ(achievements().GetAchievementId("Mayor"), "first.mayor");
    EXPECT_EQ(achievements().GetAchievementId("Builder"), "") << "configured for another platform only";
    EXPECT_EQ(achievements().GetAchievementId("Nobody"), "");

    // Set before the launch, so that the game starts as an iPhone and the same names give other
    // ids.
    options.game.platform = Platform::IPhone;
    Launch();
    EXPECT_EQ(achievements().GetAchievementId("Mayor"), "ios.mayor");
    EXPECT_EQ(achievements().GetAchievementId("Builder"), "ios.builder");
}

TEST_F(PlatformAchievementManagerTest, AnAchievementIsUnlockedOnceADeviceAndOnlyWhereItHasAnId) {
    Launch();
    achievements().UnlockPlatformAchievement("Builder");
    EXPECT_FALSE(achievements().IsAchievementCompleted("Builder"));
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("ios.builder"));

    EXPECT_FALSE(achievements().IsAchievementCompleted("Mayor"));
    achievements().UnlockPlatformAchievement("Mayor");
    achievements().UnlockPlatformAchievement("Mayor");
    EXPECT_TRUE(achievements().IsAchievementCompleted("Mayor"));
    // The second launch shows that completion is stored and not just held in memory: the unlock
    // after it adds nothing to the journal.
    Launch();
    achievements().UnlockPlatformAchievement("Mayor");
    EXPECT_TRUE(achievements().IsAchievementCompleted("Mayor"));
    EXPECT_THAT(Unlocks(), ElementsAre(Json("first.mayor")));
}

} // namespace
