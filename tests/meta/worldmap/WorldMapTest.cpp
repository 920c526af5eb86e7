#include "content/text/LocalizationManager.h"
#include "engine/input/HitTest.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/VectorLine.h"
#include "meta/worldmap/DistrictMultiplierDialog.h"
#include "meta/worldmap/MapNavigationButton.h"
#include "meta/worldmap/WorldMapMarker.h"
#include "meta/worldmap/WorldMapNode.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "playtest/Sight.h"
#include "progression/ProgressionTest.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/links/DeepLinkHelper.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/progress/ProgressBarBehaviour.h"

using testing::HasSubstr;

namespace {

/// Ten small levels in three cells of four: levels 1-4, 5-8 and 9-10. Each cell pays its level count in Premium.
class WorldMapTest : public ProgressionTest {
protected:
    /// The map as loaded and refreshed from its first frame, or null when it did not load.
    WorldMapScreen* LoadRefreshedMap() {
        WorldMapScreen* opened = nullptr;
        ViewManager::instance().LoadScreen<WorldMapScreen>([&opened](BaseScreen& screen) {
            opened = screen.As<WorldMapScreen>();
            opened->Refresh();
        });
        game().WaitUntil([&opened] { return opened != nullptr; });
        return opened;
    }

    WorldMapTest() {
        std::vector<std::string> levels;
        for (int level = 1; level <= 10; ++level)
            levels.push_back(fmt::format(
                R"("prestige": {0}, "productionBonus": {0}, "districtProductionMultiplier": {1})", level, level + 0.5));
        SetLevels(levels);
        PatchConfig("PrestigeConfig", R"({"mapConfigs": [
            {"name": "Low", "prestigeLevels": 4, "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 4}]},
            null,
            {"name": "Middle", "prestigeLevels": 4, "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 40}]},
            {"name": "High", "prestigeLevels": 4}]})");
    }

    /// At a level, with the map last shown at another.
    void StartAt(int level, int lastShown) {
        Start(fmt::format(R"("prestigeModel": {{"prestigeLevel": {}}}, "counters": {{"WorldMapScreen_Level": {},
            "InvestmentUnlocks_Market": 1, "InvestmentUnlocks_Storehouse": 1, "InvestmentUnlocks_Sawmill": 1}})",
                          level, lastShown));
        Settle();
    }

    /// Past the town's greetings, which the map would wait for.
    void Settle() {
        for (int round = 0; round < 3; ++round) {
            game().Wait(1);
            ViewManager::instance().CloseAllDialogs();
        }
    }

    WorldMapScreen& OpenMap() {
        EXPECT_TRUE(game().Run("map"));
        auto* map = ViewManager::instance().activeScreen()->As<WorldMapScreen>();
        if (!map)
            throw std::runtime_error("the map did not open");
        return *map;
    }

    static WorldMapCell& Cell(WorldMapScreen& map, const std::string& name) {
        WorldMapCell* cell = map.cellLayout->GetCell(name);
        if (!cell)
            throw std::runtime_error("no cell " + name);
        return *cell;
    }

    static std::string Text(const std::string& key, const Replacements& replacements = {}) {
        return LocalizationManager::instance().GetText(key, replacements);
    }

    static int LastShown() { return UserManager::instance().GetCounter(WorldMapScreen::LEVEL_COUNTER); }
};

TEST_F(WorldMapTest, CellsCoverTheirRunsOfLevelsAndTakeTheirStateFromTheCurrentOne) {
    StartAt(6, 6);
    WorldMapScreen& map = OpenMap();
    // The last group at the top; the empty entry leaves no cell.
    ASSERT_EQ(map.cellLayout->GetCells().size(), 3u);
    EXPECT_EQ(map.cellLayout->GetCell(0)->GetId(), "High");
    WorldMapCell &low = Cell(map, "Low"), &middle = Cell(map, "Middle"), &high = Cell(map, "High");
    EXPECT_EQ(low.data->levelCount(), 4);
    EXPECT_EQ(middle.data->levelConfigs.front()->prestige, 5);
    EXPECT_EQ(high.data->levelCount(), 2);
    EXPECT_EQ(high.data->levelConfigs.back()->prestige, 10);
    EXPECT_EQ(map.GetMapCellForPrestigeLevel(8), &middle);
    EXPECT_EQ(map.GetMapCellForPrestigeLevel(11), nullptr);
    EXPECT_EQ(middle.data->previousCellName, "Low");
    EXPECT_EQ(middle.data->nextCellName, "High");

    EXPECT_TRUE(low.hasCompletedCell);
    EXPECT_EQ(low.achievedLevel, 4);
    EXPECT_TRUE(low.CanClaimReward());
    EXPECT_TRUE(middle.isActiveMapCell);
    EXPECT_EQ(middle.achievedLevel, 1);
    EXPECT_EQ(map.activeMapCell(), &middle);
    EXPECT_FALSE(middle.CanClaimReward());
    EXPECT_FALSE(high.isActiveMapCell || high.hasCompletedCell);
    EXPECT_EQ(high.mapNode->progresssBarText->text,
              Text("WorldMap_Cell_Locked", {{"previousCell", Text("WorldMap_Middle")}}));
    EXPECT_EQ(low.mapNode->progresssBarText->text, Text("WorldMap_Cell_Claimable"));
    EXPECT_EQ(middle.mapNode->nameText->text, Text("WorldMap_Middle"));
    EXPECT_EQ(middle.mapNode->plaqueLevelText->text, "5");
}

TEST_F(WorldMapTest, TheLastLevelOfACellLeavesItActiveWithOneLevelToGo) {
    StartAt(10, 10);
    WorldMapScreen& map = OpenMap();
    WorldMapCell& high = Cell(map, "High");
    EXPECT_TRUE(high.isActiveMapCell);
    EXPECT_EQ(high.achievedLevel, 1);
    EXPECT_TRUE(Cell(map, "Middle").hasCompletedCell);
    // The first level of a cell has none passed.
    StartAt(5, 5);
    WorldMapScreen& again = OpenMap();
    EXPECT_EQ(Cell(again, "Middle").achievedLevel, 0);
    EXPECT_TRUE(Cell(again, "Middle").isActiveMapCell);
}

TEST_F(WorldMapTest, ACellsRewardIsClaimedOnceEvenWhenItsConfirmationIsClosed) {
    StartAt(6, 6);
    OpenMap();
    const double premium = Amount("Premium");
    EXPECT_TRUE(game().Run("map claim Low"));
    ASSERT_EQ(TopDialog(), "RewardsConfirmDialog");
    // Closed, not accepted.
    ViewManager::instance().activeDialog()->OnCloseButtonClick();
    ASSERT_TRUE(game().WaitUntil([] { return TopDialog() != "RewardsConfirmDialog"; }));
    EXPECT_EQ(Amount("Premium"), premium + 4);
    EXPECT_FALSE(game().Run("map claim Low"));
    log.TakeErrors();
    EXPECT_EQ(Amount("Premium"), premium + 4);

    Relaunch();
    Settle();
    WorldMapScreen& map = OpenMap();
    EXPECT_FALSE(Cell(map, "Low").CanClaimReward());
    EXPECT_TRUE(Cell(map, "Low").HasClaimedReward());
    EXPECT_FALSE(Cell(map, "Low").mapNode->progressBarButton->node().activeSelf());
    EXPECT_EQ(Amount("Premium"), premium + 4);
}

// A claimed town has one look, whether its confirmation was accepted or closed: complete, its bar full, no gift.
TEST_F(WorldMapTest, AClaimedTownLooksTheSameHoweverItsConfirmationIsLeft) {
    StartAt(10, 10);
    WorldMapScreen& map = OpenMap();
    for (const auto& [name, accepted] : {std::pair{"Low", false}, std::pair{"Middle", true}}) {
        SCOPED_TRACE(accepted ? "accepted" : "closed");
        WorldMapNode& node = *Cell(map, name).mapNode;
        node.OnProgressBarButtonClick();
        ASSERT_EQ(TopDialog(), "RewardsConfirmDialog");
        auto* confirmation = ViewManager::instance().activeDialog()->As<ConfirmDialog>();
        accepted ? confirmation->OnAcceptButtonClick() : confirmation->OnCloseButtonClick();
        ASSERT_TRUE(game().WaitUntil([] { return TopDialog() != "RewardsConfirmDialog"; }));
        EXPECT_FALSE(node.rewardsButton->node().activeSelf()) << "no gift that pays nothing";
        EXPECT_FALSE(node.progressBarButton->node().activeSelf());
        EXPECT_EQ(node.progresssBarText->text, Text("WorldMap_Cell_Complete"));
        EXPECT_TRUE(node.claimedLevelProgressBar->node().activeSelf());
        EXPECT_EQ(node.claimedLevelProgressBar->currentValue(), node.claimedLevelProgressBar->maxValue());
    }
    log.TakeErrors();
}

TEST_F(WorldMapTest, ATapOnAClaimableCellsBannerClaimsItsReward) {
    StartAt(10, 10);
    WorldMapScreen& map = OpenMap();
    ASSERT_TRUE(Cell(map, "Middle").CanClaimReward());
    WorldMapNode& node = *Cell(map, "Middle").mapNode;
    const double premium = Amount("Premium");
    // On the banner with the district's name, as the road's guide tells the player to tap: as much of it as is in
    // view.
    const auto point = Sight::ReachablePoint(node.progressBarButton->node());
    ASSERT_TRUE(point);
    EXPECT_TRUE(node.bannerBackgroundImage->node().worldBounds().Contains(*point));
    game().TapAt(*point);
    ASSERT_TRUE(game().WaitUntil([] { return TopDialog() == "RewardsConfirmDialog"; }, 3));
    EXPECT_GT(Amount("Premium"), premium);
    EXPECT_TRUE(Cell(map, "Middle").HasClaimedReward());
    log.TakeErrors();
}

// From the first frame that shows through the fade, the map rests on the player's own town, with its banner, plaque
// and the pin wholly on the road, not under the bars above and below, in either orientation, and with the town left
// behind in view too while its gift waits: its medallion, gift, name plate and claim, whether they stand below the
// medallion (upright) or beside it (in the low landscape view, where the road is drawn smaller).
TEST_F(WorldMapTest, TheMapOpensOnThePlayersTownWhollyBetweenTheBars) {
    // Five districts of two levels, so that the one in view is not held at an end of the road.
    PatchConfig("PrestigeConfig", R"({"mapConfigs": [
        {"name": "A", "prestigeLevels": 2, "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 1}]},
        {"name": "B", "prestigeLevels": 2, "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 2}]},
        {"name": "C", "prestigeLevels": 2}, {"name": "D", "prestigeLevels": 2}, {"name": "E", "prestigeLevels": 2}]})");
    for (const Platform platform : {Platform::Android, Platform::Web})
        for (const std::string claimed : {"", R"("A_Claimed": true, "B_Claimed": true)"}) {
            SCOPED_TRACE(std::string(GetPlatformName(platform)) +
                         (claimed.empty() ? " with rewards waiting" : " with all claimed"));
            options.game.platform = platform;
            Start(fmt::format(R"("prestigeModel": {{"prestigeLevel": 5}}, "flags": {{{}}}, "counters": {{
                "WorldMapScreen_Level": 5, "InvestmentUnlocks_Market": 1, "InvestmentUnlocks_Storehouse": 1,
                "InvestmentUnlocks_Sawmill": 1}})",
                              claimed));
            Settle();
            WorldMapScreen* opened = LoadRefreshedMap();
            ASSERT_TRUE(opened);
            WorldMapScreen& map = *opened;
            ASSERT_TRUE(game().WaitUntil([&map] {
                return map.line() && map.fadeImage && !map.fadeImage->node().activeInHierarchy();
            })) << "the map did not show";
            ASSERT_EQ(map.activeMapCell(), &Cell(map, "C"));
            const Node& road = *map.root().FindDescendant("Viewport");
            const HitTest hits;
            const WorldMapNode &own = *Cell(map, "C").mapNode, &behind = *Cell(map, "B").mapNode;
            EXPECT_EQ(behind.rewardsButton->node().activeSelf(), claimed.empty());
            std::vector<const Node*> parts = {&own.bannerBackgroundImage->node(), &own.plaqueImage->node(),
                                              &map.playerMarker->image->node()};
            if (claimed.empty()) {
                ASSERT_TRUE(behind.progressBarTextContainer->activeInHierarchy());
                EXPECT_EQ(behind.progresssBarText->text, Text("WorldMap_Cell_Claimable"));
                for (const Node* part : {&behind.rewardsButton->node(), &behind.iconImage->node(),
                                         &behind.bannerBackgroundImage->node(), behind.progressBarTextContainer.get()})
                    parts.push_back(part);
            }
            for (const Node* part : parts) {
                SCOPED_TRACE(part->path());
                ASSERT_TRUE(part->activeInHierarchy());
                const Rect bounds = part->worldBounds();
                // Not cut by the road's edge, and nothing of the bars over any of it.
                const Rect visible = DrawList::VisibleBounds(*part);
                EXPECT_LT((visible.min() - bounds.min()).length() + (visible.max() - bounds.max()).length(), 0.01f);
                for (const float y : {0.02f, 0.5f, 0.98f})
                    for (const float x : {0.02f, 0.5f, 0.98f}) {
                        const Node* hit = hits.At(bounds.min() + bounds.size() * Vec2{x, y});
                        EXPECT_TRUE(hit && hit->IsWithin(road))
                            << (hit ? hit->path() : "nothing") << " at " << x << "," << y;
                    }
            }
            ViewManager::instance().UnloadActiveScreen();
            ASSERT_TRUE(game().WaitUntil([] { return !ViewManager::instance().activeScreen(); }));
        }
}

// Every town that the map opens with in view stands whole on the road, clear of the title's ribbon and of the bars,
// or out of sight altogether: at the road's foot, in its middle with a town's reward waiting below the player's and
// with all claimed, and at its top, upright and in the low landscape view. A town above the player's had stood under
// the ribbon upright, with only its name plate and its line showing, while the map rested low for a waiting gift.
TEST_F(WorldMapTest, EveryTownInViewAsTheMapOpensStandsWholeClearOfTheTitle) {
    PatchConfig("PrestigeConfig", R"({"mapConfigs": [
        {"name": "A", "prestigeLevels": 2, "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 1}]},
        {"name": "B", "prestigeLevels": 2, "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 2}]},
        {"name": "C", "prestigeLevels": 2}, {"name": "D", "prestigeLevels": 2},
        {"name": "E", "prestigeLevels": 2, "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 3}]}]})");
    struct Case {
        int level;
        const char* flags;
    };
    const char* allClaimed = R"("A_Claimed": true, "B_Claimed": true)";
    for (const Platform platform : {Platform::Android, Platform::Web})
        for (const Case& visit : {Case{1, ""}, Case{5, ""}, Case{5, allClaimed}, Case{7, allClaimed}, Case{10, ""}}) {
            SCOPED_TRACE(fmt::format("{} at {}{}", GetPlatformName(platform), visit.level,
                                     *visit.flags ? " with all claimed" : ""));
            options.game.platform = platform;
            Start(fmt::format(R"("prestigeModel": {{"prestigeLevel": {0}}}, "flags": {{{1}}}, "counters": {{
                "WorldMapScreen_Level": {0}, "InvestmentUnlocks_Market": 1, "InvestmentUnlocks_Storehouse": 1,
                "InvestmentUnlocks_Sawmill": 1}})",
                              visit.level, visit.flags));
            Settle();
            WorldMapScreen* opened = LoadRefreshedMap();
            ASSERT_TRUE(opened);
            WorldMapScreen& map = *opened;
            ASSERT_TRUE(game().WaitUntil([&map] { return map.line() && !map.IsRefreshing(); }))
                << "the map did not rest";
            game().Wait(1);
            const Node& road = *map.root().FindDescendant("Viewport");
            // The road reaches up to the top bar, with none of the screen's backdrop between them.
            const Node* beam = game().scene().root().FindDescendant("Beam");
            ASSERT_TRUE(beam);
            EXPECT_GE(road.worldBounds().max().y, beam->worldBounds().y);
            // Below the middle of the view a town may run on under the bottom bar, as the road does.
            const float middle = road.worldBounds().center().y;
            const HitTest hits;
            int whole = 0;
            for (WorldMapCell* cell : map.cellLayout->GetCells()) {
                SCOPED_TRACE(cell->GetId());
                const WorldMapNode& town = *cell->mapNode;
                std::vector<std::string> covered;
                int seen = 0, below = 0;
                for (const Node* part : {&town.iconImage->node(), town.lockContainer.get(), &town.plaqueImage->node(),
                                         &town.bannerBackgroundImage->node(), town.progressBarContainer.get(),
                                         town.progressBarTextContainer.get(), &town.rewardsButton->node()}) {
                    if (!part || !part->activeInHierarchy())
                        continue;
                    const Rect bounds = part->worldBounds();
                    for (const float y : {0.02f, 0.5f, 0.98f})
                        for (const float x : {0.02f, 0.5f, 0.98f}) {
                            const Vec2 point = bounds.min() + bounds.size() * Vec2{x, y};
                            const Node* hit = hits.At(point);
                            if (hit && hit->IsWithin(road))
                                ++seen;
                            else if (point.y < middle)
                                ++below;
                            else
                                covered.push_back(fmt::format("{} at {},{} under {}", part->name(), x, y,
                                                              hit ? hit->path() : "nothing"));
                        }
                }
                if (seen > 0)
                    EXPECT_THAT(covered, testing::IsEmpty()) << "a town in view only in part";
                whole += seen > 0 && covered.empty() && below == 0;
            }
            EXPECT_GE(whole, 2) << "the player's town and another in view";
            ViewManager::instance().UnloadActiveScreen();
            ASSERT_TRUE(game().WaitUntil([] { return !ViewManager::instance().activeScreen(); }));
        }
}

// At the road's foot the map rests on its first town, and the town after it, with its lock, stands whole on the road
// below the title as well, however low the road's view.
TEST_F(WorldMapTest, AtTheRoadsFootTheNextTownStandsWholeBelowTheTitleAndTheRoadRunsOnUnderTheBar) {
    for (const Platform platform : {Platform::Android, Platform::Web}) {
        SCOPED_TRACE(GetPlatformName(platform));
        options.game.platform = platform;
        StartAt(1, 1);
        WorldMapScreen& map = OpenMap();
        game().Wait(1);
        ASSERT_EQ(map.activeMapCell(), &Cell(map, "Low"));
        const WorldMapCell* next = map.cellLayout->GetCell(1);
        ASSERT_TRUE(next && next->mapNode);
        const Node& medallion = next->mapNode->iconImage->node();
        ASSERT_TRUE(medallion.activeInHierarchy());
        EXPECT_EQ(DrawList::VisibleBounds(medallion), medallion.worldBounds());
        // The road comes in from under the bar, rather than begin in the grass below the first town.
        const VectorLine& road = *map.line();
        const Node* shelf = ViewManager::instance().GetNavigationBar()->node().FindDescendant("Shelf");
        ASSERT_TRUE(shelf);
        EXPECT_LT(road.node().worldTransform().Apply(road.points().back()).y, shelf->worldBounds().max().y);
        ViewManager::instance().UnloadActiveScreen();
        ASSERT_TRUE(game().WaitUntil([] { return !ViewManager::instance().activeScreen(); }));
    }
}

TEST_F(WorldMapTest, DuringTheWalkAClaimableBannerDoesNotAskForATapAndAfterItItsClaimPays) {
    StartAt(9, 5);
    NavigationBar* bar = ViewManager::instance().GetNavigationBar();
    ASSERT_TRUE(bar && bar->mapButton());
    bar->SelectNavigationButton(bar->mapButton());
    ASSERT_TRUE(game().WaitUntil([] {
        return ViewManager::instance().activeScreen() && ViewManager::instance().activeScreen()->As<WorldMapScreen>();
    }));
    auto& map = *ViewManager::instance().activeScreen()->As<WorldMapScreen>();
    WorldMapNode* node = nullptr;
    // Mid-walk: the marker is on its way from the cell seen last, the claim waits for it.
    ASSERT_TRUE(game().WaitUntil(
        [&] {
            node = map.cellLayout && map.cellLayout->GetCell("Low") ? map.cellLayout->GetCell("Low")->mapNode.get()
                                                                    : nullptr;
            return node && !node->progressBarButton->interactable;
        },
        5));
    ASSERT_TRUE(Cell(map, "Low").CanClaimReward());
    EXPECT_EQ(node->progresssBarText->text, Text("WorldMap_Cell_Complete"));

    // Once the marker stands, the banner asks and its tap pays.
    ASSERT_TRUE(game().WaitUntil([&] { return node->progressBarButton->interactable && !map.IsRefreshing(); }, 30));
    EXPECT_EQ(node->progresssBarText->text, Text("WorldMap_Cell_Claimable"));
    const double premium = Amount("Premium");
    node->OnProgressBarButtonClick();
    ASSERT_TRUE(game().WaitUntil([] { return TopDialog() == "RewardsConfirmDialog"; }, 3));
    EXPECT_EQ(Amount("Premium"), premium + 4);
    log.TakeErrors();
}

TEST_F(WorldMapTest, AReturningPlayerSeesTheMarkerWalkFromTheLevelSeenLast) {
    StartAt(9, 5);
    int walks = 0;
    double walkedAt = 0;
    listener.Listen(ViewManager::screenLoadedEvent, [&](BaseScreen& screen) {
        if (auto* map = screen.As<WorldMapScreen>()) {
            EXPECT_TRUE(map->WillWalkMarker());
            listener.StopListening(map->onAnimationCompleteEvent);
            listener.Listen(map->onAnimationCompleteEvent, [&] {
                ++walks;
                walkedAt = Time::time();
            });
        }
    });
    const double openedAt = Time::time();
    WorldMapScreen& map = OpenMap();
    WorldMapCell &middle = Cell(map, "Middle"), &high = Cell(map, "High");
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(LastShown(), 9);
    EXPECT_FALSE(map.WillWalkMarker());
    // The cell left behind filled its bar, to all four of its levels.
    EXPECT_EQ(middle.mapNode->achievedLevelProgressBar->currentValue(), 4);
    // Up the map the fraction falls; at 5 % of the line a second.
    ASSERT_GT(middle.linePercentage, high.linePercentage);
    const double walk =
        (middle.linePercentage - high.linePercentage) / WorldMapScreen::PLAYER_MARKER_PERCENTAGE_PER_SECOND;
    EXPECT_GE(walkedAt - openedAt, walk);
    EXPECT_LT(walkedAt - openedAt, walk + 3);
    const Vec2 end = map.line()->GetPoint(high.linePercentage);
    EXPECT_LT((map.playerMarker->node().localPosition() - end).length(), 0.5f);

    // Nothing more to walk on the next visit.
    EXPECT_TRUE(game().Run("map"));
    EXPECT_EQ(walks, 1);

    // Back on the board, the button shows the same screen again and refreshes it, which replays the walk.
    ViewManager::instance().UnloadActiveScreen();
    ASSERT_TRUE(game().WaitUntil([] { return !ViewManager::instance().activeScreen(); }));
    EXPECT_TRUE(game().Run("map level 5"));
    EXPECT_EQ(&OpenMap(), &map);
    EXPECT_EQ(walks, 2);
    EXPECT_EQ(LastShown(), 9);
}

TEST_F(WorldMapTest, TheLinkToTheMapRefreshesIt) {
    StartAt(6, 5);
    DeepLinkHelper::LoadScreenByName("WorldMapScreen");
    EXPECT_TRUE(game().WaitUntil([] { return LastShown() == 6; }));
}

TEST_F(WorldMapTest, AWalkEndsOnTheNextFrameWhenThereIsNoWayToGoAndStopsAtTheEndOfTheLine) {
    StartAt(1, 1);
    WorldMapScreen& map = OpenMap();
    int walks = 0;
    listener.Listen(map.onAnimationCompleteEvent, [&] { ++walks; });
    map.StartRoutine(map.AnimatePlayerOverLine(0.3f, 0.3f));
    EXPECT_EQ(walks, 0);
    game().Step(1);
    EXPECT_EQ(walks, 1);

    // From 0.9 to beyond the end takes as long as the whole way, and ends at the line's end.
    map.StartRoutine(map.AnimatePlayerOverLine(0.9f, 1.4f));
    game().Wait(9);
    EXPECT_EQ(walks, 1);
    game().Wait(1.5);
    EXPECT_EQ(walks, 2);
    EXPECT_EQ(map.playerMarker->node().localPosition(), map.line()->GetPoint(1));
}

TEST_F(WorldMapTest, TheLineRunsThroughEveryAnchorAndEachCellKnowsItsPlaceOnIt) {
    StartAt(1, 1);
    WorldMapScreen& map = OpenMap();
    ASSERT_TRUE(map.linesDrawn() && map.linePercentagesEvaluated());
    const std::vector<Vec2>& points = map.line()->points();
    EXPECT_EQ(points.size(), size_t(map.lineSegments) + 1);
    float previous = 2;
    for (WorldMapCell* cell : map.cellLayout->GetCells()) {
        for (const Ref<WorldMapMarker>& marker : cell->markers)
            EXPECT_NE(std::ranges::find(points, marker->rect->localPosition()), points.end());
        // From the top down.
        EXPECT_LT(cell->linePercentage, 1);
        EXPECT_LT(previous == 2 ? -1 : previous, cell->linePercentage);
        previous = cell->linePercentage;
    }
}

// From the first frame in which the map shows through its fade, the pin stands on the road, and stays on it as it
// walks.
TEST_F(WorldMapTest, ThePinStandsOnTheRoadFromTheMomentTheMapShows) {
    StartAt(9, 5);
    WorldMapScreen* opened = LoadRefreshedMap();
    ASSERT_TRUE(opened);
    WorldMapScreen& map = *opened;
    // How far the pin's point is from the road as drawn, in canvas units.
    const auto offTheRoad = [&map] {
        const Node& pin = map.playerMarker->image->node();
        const VectorLine& line = *map.line();
        const Vec2 at = pin.LocalToWorld({});
        float nearest = std::numeric_limits<float>::max();
        const std::vector<Vec2>& points = line.points();
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec2 from = line.node().LocalToWorld(points[i]), to = line.node().LocalToWorld(points[i + 1]);
            const Vec2 along = to - from, off = at - from;
            const float squared = along.x * along.x + along.y * along.y;
            const float t = squared > 0 ? std::clamp((off.x * along.x + off.y * along.y) / squared, 0.f, 1.f) : 0;
            nearest = std::min(nearest, (at - (from + along * t)).length());
        }
        return nearest;
    };
    int shown = 0;
    for (int frame = 0; frame < 1200 && (shown == 0 || map.IsRefreshing()); ++frame) {
        game().Step(1);
        const Image* fade = map.fadeImage.get();
        if (!map.line() || (fade && fade->node().activeInHierarchy() && fade->color.a > 0.98f))
            continue;
        ++shown;
        ASSERT_LT(offTheRoad(), 1) << "at frame " << frame;
    }
    EXPECT_GT(shown, 60) << "the walk is seen";
    EXPECT_FALSE(map.IsRefreshing());
}

// From the first frame that shows through the fade, the road stands where it rests, not at its foot to scroll away from
// there; and while the pin walks from the town seen last, the road moves under it, so that it stays in view above the
// bar all the way, upright and in the low landscape view.
TEST_F(WorldMapTest, FromItsFirstFrameTheMapRestsWhereItIsToAndKeepsTheWalkingPinInView) {
    struct Case {
        int level, lastShown;
    };
    for (const Platform platform : {Platform::Android, Platform::Web})
        for (const Case& visit : {Case{10, 10}, Case{10, 1}}) {
            SCOPED_TRACE(fmt::format("{} at {} after {}", GetPlatformName(platform), visit.level, visit.lastShown));
            options.game.platform = platform;
            StartAt(visit.level, visit.lastShown);
            WorldMapScreen* opened = LoadRefreshedMap();
            ASSERT_TRUE(opened);
            WorldMapScreen& map = *opened;
            const Node& road = *map.root().FindDescendant("Viewport");
            const NavigationBar* bar = ViewManager::instance().GetNavigationBar();
            // The walk holds the claims back: the first town's gift answers no tap until the pin stands.
            const Button& gift = *Cell(map, "Low").mapNode->progressBarButton;
            std::optional<float> first;
            int walking = 0, outOfView = 0;
            for (int frame = 0, after = 0; frame < 1800 && after < 30; ++frame) {
                game().Step(1);
                const Image* fade = map.fadeImage.get();
                if (!map.line() || (fade && fade->node().activeInHierarchy() && fade->color.a > 0.98f))
                    continue;
                after = map.IsRefreshing() ? 0 : after + 1;
                if (!first)
                    first = map.contentRect->position().y;
                if (gift.interactable)
                    continue;
                ++walking;
                const Vec2 pin = map.playerMarker->image->node().worldBounds().center();
                const float floor =
                    bar && bar->node().activeInHierarchy() ? bar->node().worldBounds().max().y : road.worldBounds().y;
                if (pin.y < floor || pin.y > road.worldBounds().max().y)
                    ++outOfView;
            }
            ASSERT_FALSE(map.IsRefreshing());
            EXPECT_EQ(outOfView, 0) << "frames of the walk with the pin out of view";
            if (visit.level > visit.lastShown)
                EXPECT_GT(walking, 60);
            else
                EXPECT_NEAR(map.contentRect->position().y, first.value_or(0), 0.5f)
                    << "the road scrolled after it showed";
            ViewManager::instance().UnloadActiveScreen();
            ASSERT_TRUE(game().WaitUntil([] { return !ViewManager::instance().activeScreen(); }));
        }
}

// The first opening scrolls to the town seen last, at the road's foot, and after the walk to the player's town at its
// top, each time within the road's ends: no ground beyond them is shown, and nothing springs back from there.
TEST_F(WorldMapTest, TheFirstOpeningScrollsOnlyWithinTheRoadsEnds) {
    StartAt(9, 1);
    WorldMapScreen* opened = LoadRefreshedMap();
    ASSERT_TRUE(opened);
    WorldMapScreen& map = *opened;
    const ScrollView* view = map.contentRect->GetComponentInParents<ScrollView>();
    ASSERT_TRUE(view);
    float farthest = 0;
    // On to the end of the last scroll, which the refresh leaves running.
    for (int frame = 0, after = 0; frame < 1200 && after < 60; ++frame) {
        game().Step(1);
        after = map.IsRefreshing() ? 0 : after + 1;
        const Vec2 at = map.contentRect->position();
        farthest = std::max(farthest, std::abs(view->Clamped(at).y - at.y));
    }
    EXPECT_LT(farthest, 1) << "beyond an end of the road";
    EXPECT_FALSE(map.IsRefreshing());
}

TEST_F(WorldMapTest, TheMapButtonFollowsTheMapsConditions) {
    PatchConfig("PrestigeConfig",
                R"({"mapPrereqs": [{"$type": "FlagPrerequisite", "key": "MapOpen", "value": true}]})");
    StartAt(1, 1);
    NavigationBar* bar = ViewManager::instance().GetNavigationBar();
    ASSERT_TRUE(bar && bar->mapButton());
    EXPECT_FALSE(bar->mapButton()->CanSelect());
    EXPECT_TRUE(bar->mapButton()->disabledContainer->activeSelf());
    UserManager::instance().SetFlag("MapOpen", true);
    EXPECT_TRUE(bar->mapButton()->CanSelect());
    // It shows itself open once its conditions pass, without waiting for the bar to be built again.
    game().Wait(1.5);
    EXPECT_FALSE(bar->mapButton()->disabledContainer->activeSelf());
    EXPECT_FALSE(bar->mapButton()->IsDynamicDisplayLinkEnabled());
}

TEST_F(WorldMapTest, TheMultiplierDialogTellsTheCurrentMultipliers) {
    StartAt(3, 3);
    auto* dialog = DialogHelper::Display<DistrictMultiplierDialog>(false);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->currentMultiplierLabelText->text, Text("WealthInfoDialog_CurrentMultiplierLabelText"));
    EXPECT_EQ(dialog->currentMultiplierValueText->text, "3x");
    EXPECT_EQ(dialog->currentWealthMultiplierLabelText->text,
              Text("WealthInfoDialog_CurrentWealthMultiplierLabelText"));
    EXPECT_EQ(dialog->currentWealthMultiplierValueText->text, "3.5x");

    const PrestigeLevelConfig none{}, bonus{.productionBonus = 1.5f};
    EXPECT_FALSE(DistrictMultiplierDialog::GetBonusValueText(nullptr));
    EXPECT_FALSE(DistrictMultiplierDialog::GetBonusValueText(&none));
    EXPECT_EQ(DistrictMultiplierDialog::GetBonusValueText(&bonus),
              Text("InfoMessage_PrestigeLevelBonusApplied", {{"bonus", "1.5"}}));

    ViewManager::instance().CloseAllDialogs();
    StartAt(10, 10);
    dialog = DialogHelper::Display<DistrictMultiplierDialog>(false);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("nextLevelConfig is not set")));
    EXPECT_EQ(dialog->currentMultiplierValueText->text, "10x");
}

} // namespace
