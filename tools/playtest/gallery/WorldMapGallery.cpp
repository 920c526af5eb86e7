// The world map over the towns, its reward and its district dialog.
#include "framework/game/GameManager.h"
#include "meta/worldmap/DistrictMultiplierDialog.h"
#include "meta/worldmap/WorldMapDistricts.h"
#include "meta/worldmap/WorldMapNode.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "playtest/gallery/Gallery.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/models/PrestigeModel.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/notices/ToasterWindow.h"

namespace {

/// The town that the mid-game pictures stand in, with the one before it passed and not yet claimed.
constexpr int MID_GAME_LEVEL = 5;

void Restart(Playtest& game) {
    GameManager& manager = GameManager::instance();
    const RoutineHandle restart = manager.StartRoutine(manager.SoftRestart());
    game.WaitUntil([&] { return !restart.running(); });
}

/// At a level, as the map last showed it, so that the map opens without a walk.
void StageLevel(Playtest& game, int level) {
    if (const auto model = PrestigeManager::instance().GetPrestigeModel())
        model->prestigeLevel = level;
    UserManager::instance().SetCounter(WorldMapScreen::LEVEL_COUNTER, level);
    Restart(game);
    // The town greets its player with what it has built; the map is the picture.
    for (int round = 0; round < 4; ++round) {
        game.Wait(1);
        ViewManager::instance().CloseAllDialogs();
    }
}

WorldMapScreen* OpenMap(Playtest& game) {
    ViewManager::instance().LoadScreen<WorldMapScreen>(
        [](BaseScreen& screen) { screen.As<WorldMapScreen>()->Refresh(); });
    WorldMapScreen* map = nullptr;
    game.WaitUntil([&] {
        BaseScreen* screen = ViewManager::instance().activeScreen();
        map = screen ? screen->As<WorldMapScreen>() : nullptr;
        return map && !map->IsRefreshing();
    });
    return map;
}

void BackToTheStart(Playtest& game) {
    ViewManager::instance().CloseAllDialogs();
    UserManager::instance().SetFlag(WorldMapDistricts::ClaimedFlagName("Honeycombe"), false);
    StageLevel(game, 1);
}

const GalleryEntry MAP_START("WorldMapScreen", [](Playtest& game) { OpenMap(game); });

const GalleryEntry MAP_MID_GAME(
    "WorldMapScreen_Claimable",
    [](Playtest& game) {
        StageLevel(game, MID_GAME_LEVEL);
        OpenMap(game);
    },
    BackToTheStart);

/// At the last town, as the map rests there: the top of the road, with nothing beyond it, and the gift of the town
/// before it waiting in view.
const GalleryEntry MAP_LAST_TOWN(
    "WorldMapScreen_LastTown",
    [](Playtest& game) {
        StageLevel(game, PrestigeManager::instance().GetMaxLevels());
        OpenMap(game);
        // The last town's trophies are toasted over the title first.
        game.WaitUntil([&game] { return !game.scene().FindComponent<ToasterWindow>(); }, 30);
        game.Wait(1);
    },
    BackToTheStart);

const GalleryEntry MAP_REWARD(
    "WorldMapScreen_Reward",
    [](Playtest& game) {
        StageLevel(game, MID_GAME_LEVEL);
        WorldMapScreen* map = OpenMap(game);
        WorldMapCell* cell = map && map->cellLayout ? map->cellLayout->GetCell("Honeycombe") : nullptr;
        if (cell && cell->mapNode)
            cell->mapNode->OnProgressBarButtonClick();
        // Through the chest to the rewards.
        game.Wait(3);
    },
    BackToTheStart);

const GalleryEntry DISTRICT_MULTIPLIER("DistrictMultiplierDialog",
                                       [](Playtest&) { DialogHelper::Display<DistrictMultiplierDialog>(false); });

} // namespace
