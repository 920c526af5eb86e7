// What stays between towns, tried as a new player would, by taps and absences alone: the shop's, the map's and the
// homebase's tutorials in turn, a week of daily visits to the expedition, the map after a prestige, and a decorated
// homebase shared as a picture.
#include "reliability/PlayTest.h"

#include <set>

#include "engine/render/Bitmap.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/worldmap/WorldMapMarker.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "state/user/UserManager.h"
#include "tutorials/BaseTutorial.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"

using testing::Each;
using testing::ElementsAre;
using testing::Field;

namespace {

constexpr double DAY = 86400;

/// The tutorials of the shipped configuration that teach the shop, the map and the homebase, in that order: the one
/// with the shop's step, then the map's and the homebase's own.
std::vector<std::string> OffTheBoardTutorials() {
    const Json config = Json::Parse(ReadWholeFile(ProgramFolder() / "assets/data/config/TutorialsConfig.json").value());
    std::string shopStep, shop, map, homebase;
    for (const Json& entry : config["tutorials"].items())
        if (entry["typeName"].StringOr() == "FTUETutorialShopStep")
            shopStep = entry["name"].StringOr();
    for (const Json& entry : config["tutorials"].items()) {
        const std::string name = entry["name"].StringOr();
        const std::string type = entry["typeName"].StringOr();
        if (type == "FTUETutorialMap")
            map = name;
        if (type == "FTUETutorialHomebase")
            homebase = name;
        if (entry["stepTutorialNames"].isArray() &&
            std::ranges::any_of(entry["stepTutorialNames"].items(),
                                [&](const Json& step) { return step.StringOr() == shopStep; }))
            shop = name;
    }
    return {shop, map, homebase};
}

class OffTheBoardPlayTest : public PlayTest {
protected:
    /// Plays by taps until the player would leave.
    void Visit() { ASSERT_TRUE(game().Run("autoplay visit")) << testing::PrintToString(game().errors()); }

    void PlayTheTutorials() {
        Launch();
        ASSERT_TRUE(game().Run("autoplay tutorials"));
        Visit();
    }

    static std::shared_ptr<CourseModel> Course(int index) {
        const auto courses = ExpeditionManager::instance().GetCourseModels();
        return index < int(courses.size()) ? courses[index] : nullptr;
    }

    /// The picture that the last share wrote, from where the game said it lies.
    Bitmap SharedPicture() {
        const std::string said = "Homebase - Image for sharing saved to ";
        for (auto info = log.infos.rbegin(); info != log.infos.rend(); ++info)
            if (info->starts_with(said))
                return Bitmap::FromPng(ReadWholeFile(info->substr(said.size())).value());
        ADD_FAILURE() << "no picture was shared";
        return Bitmap(1, 1);
    }
};

TEST_F(OffTheBoardPlayTest, TheShopTheMapAndTheHomebaseAreTaughtInTurnAndEachEnds) {
    const std::vector<std::string> taught = OffTheBoardTutorials();
    ASSERT_THAT(taught, Each(testing::Not(testing::IsEmpty())));
    std::vector<std::string> finished;
    Tracked watch;
    watch.Listen(TutorialManager::onFinishTutorialEvent, [&](BaseTutorial& tutorial) {
        if (std::ranges::find(taught, tutorial.name()) != taught.end())
            finished.push_back(tutorial.name());
    });
    Launch();
    Autoplayer player(game());
    const TutorialManager& tutorials = TutorialManager::instance();
    const auto allFinished = [&] {
        return settled() &&
               std::ranges::all_of(taught, [&](const auto& name) { return tutorials.IsTutorialFinished(name); });
    };
    while (!allFinished()) {
        ASSERT_LT(game().clock().UnixTime() - options.now, 3 * DAY) << "stuck at level " << level();
        player.TakeTurn();
    }
    EXPECT_EQ(finished, taught);
    EXPECT_TRUE(log.errors.empty());
}

// The map's tutorial ends on the map, and the homebase's follows it as soon as the player is back on the board, not
// on the next visit.
TEST_F(OffTheBoardPlayTest, TheHomebaseIsTaughtOnceThePlayerLeavesTheMap) {
    const std::vector<std::string> taught = OffTheBoardTutorials();
    ASSERT_EQ(taught.size(), 3U);
    Launch([&] {
        // Every tutorial is finished but the map's and the homebase's, with their steps, on the level that opens them.
        const Json config =
            Json::Parse(ReadWholeFile(ProgramFolder() / "assets/data/config/TutorialsConfig.json").value());
        std::set<std::string> left{taught[1], taught[2]};
        for (const Json& entry : config["tutorials"].items())
            if (left.contains(entry["name"].StringOr()) && entry["stepTutorialNames"].isArray())
                for (const Json& step : entry["stepTutorialNames"].items())
                    left.insert(step.StringOr());
        Json flags = Json::MakeObject();
        for (const Json& entry : config["tutorials"].items())
            if (!left.contains(entry["name"].StringOr()))
                flags.Set("tutorial_" + entry["name"].StringOr(), true);
        Json save = Json::MakeObject({{"prestigeModel", Json::MakeObject({{"prestigeLevel", 4}, {"cycle", 1}})}});
        save.Set("flags", std::move(flags));
        StoredSave::Write(save.Dump());
    });
    const TutorialManager& tutorials = TutorialManager::instance();
    ASSERT_TRUE(game().Run("wait 2"));
    // The day's find greets the player first: opened, and the expedition closed again.
    for (int dialog = 0; dialog < 5 && ViewManager::instance().activeDialog(); ++dialog) {
        if (ViewManager::instance().activeDialog()->className() == "ClaimDailyRewardDialog")
            ASSERT_TRUE(game().Run("tap AcceptButton"));
        else
            game().PressBack();
        ASSERT_TRUE(game().Run("wait 2"));
    }
    ASSERT_TRUE(tutorials.IsTutorialActive(taught[1]));
    ASSERT_TRUE(game().Run("tap NarratorDialog"));
    ASSERT_TRUE(game().Run("map"));
    for (int message = 0; message < 5 && !tutorials.IsTutorialFinished(taught[1]); ++message)
        ASSERT_TRUE(game().Run("tap NarratorDialog") && game().Run("wait 2"));
    ASSERT_TRUE(tutorials.IsTutorialFinished(taught[1]));
    EXPECT_FALSE(tutorials.IsTutorialActive(taught[2]));
    game().PressBack();
    ASSERT_TRUE(game().Run("wait 1"));
    EXPECT_TRUE(tutorials.IsTutorialActive(taught[2]));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(OffTheBoardPlayTest, AWeekOfDailyVisitsClaimsSevenDaysAMissedDayIsBoughtBackAndAPerfectCoursePays) {
    PlayTheTutorials();
    for (int day = 1; day < 7; ++day) {
        game().Away(DAY);
        Visit();
    }
    const auto first = Course(0);
    ASSERT_TRUE(first);
    EXPECT_THAT(first->days, Each(testing::Pointee(Field(&DayModel::state, DayModel::State::Claimed))));
    EXPECT_TRUE(first->claimedMilestoneReward);
    // The milestone led on to the next course, whose first day was claimed at once.
    EXPECT_EQ(ExpeditionManager::instance().GetCurrentCourseIndex(), 1);

    // Two days away: the day between is missed, and bought back on the return.
    const int saves = Course(1)->saves;
    game().Away(2 * DAY);
    Visit();
    const auto second = Course(1);
    EXPECT_THAT(second->days[0]->state, DayModel::State::Claimed);
    EXPECT_THAT(second->days[1]->state, DayModel::State::Claimed);
    EXPECT_THAT(second->days[2]->state, DayModel::State::Claimed);
    EXPECT_EQ(second->saves, saves - 1);
    // Once a course is enough.
    game().Away(2 * DAY);
    Visit();
    EXPECT_EQ(Course(1)->days[3]->state, DayModel::State::Missed);
    EXPECT_EQ(Course(1)->days[4]->state, DayModel::State::Claimed);
    EXPECT_EQ(Course(1)->saves, saves - 1);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(OffTheBoardPlayTest, TheMapShowsThePlayersTownAndWalksTheMarkerAfterAPrestige) {
    PlayTheTutorials();
    ASSERT_TRUE(game().Run("map"));
    const auto* map = ViewManager::instance().activeScreen()->As<WorldMapScreen>();
    ASSERT_TRUE(map && map->activeMapCell() && map->activeMapCell()->data);
    const auto& levels = map->activeMapCell()->data->levelConfigs;
    EXPECT_TRUE(std::ranges::any_of(levels, [](const auto& config) { return config->prestige == level(); }));
    game().PressBack();

    // The player opens the map again after the next prestige, and the marker walks to the new town.
    const int from = level();
    std::vector<Vec2> walk;
    bool walked = false;
    Autoplayer player(game());
    for (int turn = 0; !walked; ++turn) {
        ASSERT_LT(turn, 20000) << "the marker never walked";
        player.TakeTurn();
        const BaseScreen* screen = ViewManager::instance().activeScreen();
        if (auto* shown = screen ? const_cast<BaseScreen*>(screen)->As<WorldMapScreen>() : nullptr;
            shown && level() > from) {
            if (shown->playerMarker)
                walk.push_back(shown->playerMarker->node().worldPosition());
            walked = !shown->IsRefreshing() && walk.size() > 1;
        }
    }
    EXPECT_GT(std::ranges::count_if(walk, [&](Vec2 at) { return at != walk.front(); }), 0) << "the marker stood still";
    EXPECT_EQ(UserManager::instance().GetCounter(WorldMapScreen::LEVEL_COUNTER), level());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(OffTheBoardPlayTest, ADecoratedHomebaseIsSharedAsAPictureThatShowsIt) {
    PlayTheTutorials();
    Autoplayer player(game());
    for (int turn = 0; player.pastimes().shares == 0 || player.pastimes().decorationsBought == 0 ||
                       ViewManager::instance().activeScreen();
         ++turn) {
        ASSERT_LT(turn, 20000) << "the homebase was never decorated and shared";
        player.TakeTurn();
    }
    const Bitmap decorated = SharedPicture();
    EXPECT_EQ(decorated.width(), decorated.height());
    EXPECT_GT(decorated.width(), 100);

    // Without the decorations the player bought, the same homebase gives another picture.
    HomebaseManager& homebase = HomebaseManager::instance();
    for (const auto& slot : *homebase.GetSlotsOwned())
        if (slot->itemId != homebase.GetFreeItemOnSlot(slot->slotId))
            homebase.SetItemOnSlot(slot->slotId, "null");
    ASSERT_TRUE(game().Run("homebase open"));
    ASSERT_TRUE(game().Run("homebase share"));
    const Bitmap bare = SharedPicture();
    ASSERT_EQ(bare.width(), decorated.width());
    int differing = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            differing += bare.Row(y)[x] != decorated.Row(y)[x];
    EXPECT_GT(differing, bare.width() * bare.height() / 200) << "the decorations are not in the picture";
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
