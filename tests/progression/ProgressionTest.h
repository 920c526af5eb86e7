#pragma once

#include "progression/prestige/PrestigeManager.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/workers/WorkerManager.h"
#include "support/GameTest.h"

/// The whole game with its own buildings, but with two small levels, three workers and no trophies.
///
/// Each level wants two quests and has the Market, the Storehouse, the Sawmill and the Windmill. Bram at level 2
/// and 100 Points automate the Sawmill.
class ProgressionTest : public GameTest {
protected:
    ProgressionTest();

    /// Each entry holds the members that one level has besides, or in place of, the usual ones.
    void SetLevels(const std::vector<std::string>& levels);
    void SetTrophies(const std::vector<std::string>& trophies);
    /// Launches on a save with these members; `beforeStart` sets up the stand-ins besides.
    void Start(const std::string& members = {}, const Action& beforeStart = {});
    /// Launches again on what the game saves when the player quits.
    void Relaunch() { Launch(); }
    /// Until the restart that ends a reset is over.
    void AwaitRestart();

    /// A quest to earn so much Workers, which pays 1 Premium; `members` add to it or replace.
    static std::string Quest(const std::string& name, const std::string& members);
    static std::vector<std::string> ShownQuests() { return prestige().GetCurrentlyDisplayedQuests(); }
    static bool Claim(const std::string& name, int tier = 1);
    static double Amount(const std::string& resource);
    static void Give(const std::string& resource, double amount);
    /// The class of the dialog on top; empty without one.
    static std::string TopDialog();

    static PrestigeManager& prestige() { return PrestigeManager::instance(); }
    static StatisticManager& statistics() { return StatisticManager::instance(); }
    static TrophyManager& trophies() { return TrophyManager::instance(); }
    static WorkerManager& workers() { return WorkerManager::instance(); }

    /// Joins events for the length of the test.
    Tracked listener;
};
