/*
 * Builds the town that the board tests play in and carries them through launch and restart. The
 * constructor sets the default configs. A test may then replace some through SetPlots or
 * SetEconomy, and Start launches the game on a save written from JSON fragments. Configs are meant
 * to be set before Start. The accessors look up the current board and managers at each call, so
 * they can be used again after Restart.
 */
#include "BoardTest.h"

#include "framework/game/GameManager.h"
#include "gameboard/GameboardPanel.h"
#include "playtest/StoredSave.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"

BoardTest::BoardTest() {
    std::string generators;
    // Each entry ends with its own comma, because Sawmill's entry follows in the list.
    for (const char* name : {"Windmill", "Quarry", "Apiary"})
        generators += fmt::format(R"({{"name": "{}", "type": "Generator", "droneName": "GeneratorDrone"}},)", name);
    SetConfig("InvestmentsConfig", R"({
        "investmentTypes": {"Generator": "G", "Collector": "C", "Seller": "S", "Decorative": "C"},
        "investments": [)" + generators +
                                       R"(
            {"name": "Sawmill", "type": "Generator", "droneName": "GeneratorDrone", "workers": ["Bram", "Hazel"]},
            {"name": "Market", "type": "Seller", "droneName": "SellerDrone"},
            {"name": "Storehouse", "type": "Collector", "droneName": "CollectorDrone"},
            {"name": "Fountain", "type": "Decorative"}, {"name": "Preview", "type": "Decorative"},
            {"name": "Empty", "type": "Decorative"}]})");
    SetConfig("investment_types/G", R"({"droneMoveTime": 2, "templateFileNames": ["Make", "Make", "Make", "Make"]})");
    SetConfig("investment_types/C", R"({"droneMoveTime": 1, "templateFileNames": ["Carry"]})");
    SetConfig("investment_types/S", R"({"droneMoveTime": 2, "templateFileNames": ["Sell"]})");
    SetEconomy("Make", 40, 20);
    SetEconomy("Carry", 100, 30);
    SetEconomy("Sell", 100, 25);
    SetConfig("IdleConfig", R"({"offlineDialogCooldown": 60, "offlineTimeMultiplier": 1, "offlineTimeCap": 604800})");
    SetPlots({"Sawmill", "Windmill", "Empty"});
}

void BoardTest::SetPlots(const std::vector<std::string>& names, const std::string& level) {
    // Market and Storehouse come first and take no generator plot, so names[0] stands on plot 0,
    // names[1] on plot 1.
    std::string entries = R"({"name": "Market", "automation": {}}, {"name": "Storehouse", "automation": {}})";
    for (const std::string& name : names)
        entries += fmt::format(R"(, {{"name": "{}", "automation": {{}}}})", name);
    const std::string members =
        R"("maxWorkerLevel": 5, "investments": [)" + entries + "]" + (level.empty() ? "" : ",") + level;
    // {0} puts the same members into both levels, so a test may start on either. `level` needs no
    // comma of its own at either end.
    SetConfig("prestige/Levels", fmt::format(R"([{{"name": "One", {0}}}, {{"name": "Two", {0}}}])", members));
}

// `more` lands just before "ranks", so unless it is empty it must end with a comma. The second
// rank, at level 3, adds one drone.
void BoardTest::SetEconomy(const std::string& role, int capacity, int speed, const std::string& more) {
    SetConfig("investment_templates/" + role,
              fmt::format(R"({{"cost": 10, "costCoefficient": 1.5, "firstLevelFree": true, "capacity": {},
                  "capacityCoefficient": 1, "speed": {}, "speedCoefficient": 1, {} "ranks": [
                      {{"requiredLevel": 1}}, {{"requiredLevel": 3, "droneCountAdditive": 1}}]}})",
                          capacity, speed, more));
}

void BoardTest::Start(const std::string& investments, const std::string& members) {
    // The comma between the two fragments is written only when `members` has text, which keeps the
    // save valid JSON.
    Launch([save = fmt::format(R"({{"investments": {{{}}} {} {}}})", investments, members.empty() ? "" : ",",
                               members)] { StoredSave::Write(save); });
    CloseDialogs();
}

void BoardTest::CloseDialogs() {
    // Two frames let the dialogs of the launch open before they are closed; the last frame runs
    // the board without them.
    game().Step(2);
    ViewManager::instance().CloseAllDialogs();
    game().Step();
}

void BoardTest::Restart() {
    GameManager::instance().StartRoutine(GameManager::instance().SoftRestart());
    game().Step(2);
    game().WaitUntilReady();
}

Gameboard& BoardTest::board() {
    return *Ref(GameboardPanel::GetGameboard());
}

BaseInvestmentLocator& BoardTest::Locator(const std::string& name) {
    return *Ref(board().GetInvestmentLocatorByName(name));
}

double BoardTest::Points() {
    return ResourceManager::instance().GetResourceAmount("Points");
}
