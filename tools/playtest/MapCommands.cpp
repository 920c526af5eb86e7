// The commands that open the world map and claim its districts as the player would.
#include <ostream>

#include "meta/worldmap/MapNavigationButton.h"
#include "meta/worldmap/WorldMapNode.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "playtest/Command.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

// Null covers both another screen being in front and the map being the active screen with its node
// hidden, so callers need only one test for a map that the player can see.
WorldMapScreen* ShownMap() {
    BaseScreen* screen = ViewManager::instance().activeScreen();
    auto* map = screen ? screen->As<WorldMapScreen>() : nullptr;
    return map && map->node().activeInHierarchy() ? map : nullptr;
}

// Completion is tested first, so a cell with both flags set reads as complete, not active.
const char* State(const WorldMapCell& cell) {
    return cell.hasCompletedCell ? "complete" : cell.isActiveMapCell ? "active" : "locked";
}

void List(Playtest& game, const WorldMapScreen& map) {
    // These two numbers come before the layout is tested, so a map without a layout still prints
    // them.
    game.out() << "level " << PrestigeManager::instance().GetTotalPrestigeLevel() << ", last shown "
               << map.GetFurthestPrestigeLevel() << '\n';
    if (!map.cellLayout)
        return;
    for (const WorldMapCell* cell : map.cellLayout->GetCells()) {
        if (!cell->data)
            continue;
        const auto& levels = cell->data->levelConfigs;
        game.out() << cell->data->cellName << ": levels ";
        // The range is the first and last entry in list order, with no sorting: entries 5, 6 and 9
        // print "5-9", and a single 5 prints "5-5". The empty case must be split off, because
        // front and back need at least one entry.
        if (levels.empty())
            game.out() << "none";
        else
            game.out() << levels.front()->prestige << "-" << levels.back()->prestige;
        game.out() << ", " << State(*cell) << ", " << cell->achievedLevel << " passed";
        if (cell->CanClaimReward())
            game.out() << ", claimable";
        else if (cell->hasCompletedCell && cell->HasClaimedReward())
            game.out() << ", claimed";
        game.out() << '\n';
    }
}

/// Through the navigation bar, as a tap on its map button; then until the refresh and its walk are over.
WorldMapScreen& Open(Playtest& game) {
    ViewManager& views = ViewManager::instance();
    if (!ShownMap()) {
        NavigationBar* bar = views.GetNavigationBar();
        BaseNavigationButton* button = bar ? bar->mapButton() : nullptr;
        if (!button)
            throw PlaytestError("the navigation bar has no map button");
        // Asked before the selection, so that a map that is still closed to the player fails at
        // once and not after the ten seconds of waiting below.
        if (!button->CanSelect())
            throw PlaytestError("the map cannot be opened yet");
        bar->SelectNavigationButton(button);
        if (!game.WaitUntil([] { return ShownMap() != nullptr; }, 10))
            throw PlaytestError("the map did not open");
    } else {
        // A map that is already shown is refreshed instead, so both branches reach the wait below
        // with a refresh asked for.
        ShownMap()->Refresh();
    }
    // The walk waits while a dialog is open, as it waits for the player to close it.
    const auto done = [&views] { return !ShownMap() || !ShownMap()->IsRefreshing() || views.activeDialog(); };
    // The wait ends when the map is gone, its refresh is over or a dialog is open, and the tests
    // after it tell these apart. A vanished map must throw here, since the next lines dereference
    // it. A dialog is an error only while the refresh still runs; one that opens after it does no
    // harm to the listing.
    if (!game.WaitUntil(done, 120) || !ShownMap())
        throw PlaytestError("the map's refresh did not end");
    if (BaseDialog* dialog = views.activeDialog(); dialog && ShownMap()->IsRefreshing())
        throw PlaytestError("the map waits for the " + dialog->className() + " in front to close");
    return *ShownMap();
}

void Claim(Playtest& game, const std::string& name) {
    WorldMapScreen* map = ShownMap();
    // Opens the map only when it is not shown, so a claim on a visible map starts no new refresh.
    if (!map)
        map = &Open(game);
    WorldMapCell* cell = map->cellLayout ? map->cellLayout->GetCell(name) : nullptr;
    if (!cell)
        throw PlaytestError("the map has no cell " + name);
    if (!cell->CanClaimReward())
        throw PlaytestError(name + " has nothing to claim");
    // As the tap on the node's claim does.
    if (cell->mapNode)
        cell->mapNode->OnProgressBarButtonClick();
    // The outcome is read back from the cell and not assumed from the click. A click that changes
    // nothing, or a cell without a node to click, is therefore printed and not thrown.
    game.out() << name << (cell->HasClaimedReward() ? " claimed\n" : " granted nothing\n");
}

const Command MAP("map [claim|level] [CELL|N]",
                  "opens the world map from the navigation bar (or refreshes it), waits for its walk and lists its "
                  "cells; \"map claim CELL\" claims a cell's reward as its button does; \"map level N\" sets the "
                  "level that the map last showed, to replay a walk",
                  [](Playtest& game, const Arguments& arguments) {
                      if (arguments.count() == 0)
                          return List(game, Open(game));
                      const std::string& verb = arguments.Word(0);
                      if (verb == "claim" && arguments.count() == 2)
                          return Claim(game, arguments.Word(1));
                      if (verb == "level" && arguments.count() == 2) {
                          // Only the counter changes and the map stays as it is, so "map level 3"
                          // needs a plain "map" after it to show an effect. The cast drops any
                          // fraction.
                          UserManager::instance().SetCounter(WorldMapScreen::LEVEL_COUNTER,
                                                             static_cast<int>(arguments.Amount(1)));
                          return;
                      }
                      throw PlaytestError("usage: map [claim CELL] [level N]");
                  });

} // namespace
