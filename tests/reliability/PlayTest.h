#pragma once

#include "framework/game/GameManager.h"
#include "playtest/autoplay/Autoplayer.h"
#include "progression/prestige/PrestigeManager.h"
#include "support/GameTest.h"
#include "support/LongRun.h"

/// The shipped game as a player gets it, tutorials and all.
class PlayTest : public GameTest {
protected:
    PlayTest() {
        options.skipTutorials = false;
        AnnounceSalesAsShipped();
        ShowNewsAsShipped();
    }

    /// Starts on the last level, with eight automated generators.
    void LaunchLateSave() {
        options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
        Launch();
        options.saveFile.clear();
    }

    static int level() { return PrestigeManager::instance().GetTotalPrestigeLevel(); }
    /// Ready, and not in the middle of a prestige.
    static bool settled() { return GameManager::IsReady() && !PrestigeManager::instance().resetting(); }

    /// Plays so many turns, and then on until the game has settled.
    void Play(int turns) {
        Autoplayer player(game());
        while (turns-- > 0 || !settled())
            player.TakeTurn();
    }
};
