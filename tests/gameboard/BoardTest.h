#pragma once

#include "gameboard/Gameboard.h"
#include "production/investments/InvestmentManager.h"
#include "support/GameTest.h"

/// The whole game on the shipped board, with a town of round numbers. Each generator makes 40 in 2 seconds and carries
/// it for 2 more; Storehouse carries 100 at 30 a second, and Market 100 at 25 a second.
class BoardTest : public GameTest {
protected:
    BoardTest();

    /// Puts these behind Market and Storehouse, on two levels. `level` holds more members of both.
    void SetPlots(const std::vector<std::string>& names, const std::string& level = {});
    void SetEconomy(const std::string& role, int capacity, int speed, const std::string& more = {});
    /// Launches a save with these members of "investments", and further members.
    void Start(const std::string& investments, const std::string& members = {});
    void CloseDialogs();
    void Restart();

    static Gameboard& board();
    static BaseInvestmentLocator& Locator(const std::string& name);
    static InvestmentManager& investments() { return InvestmentManager::instance(); }
    static double Stock(const std::string& name) { return investments().GetInvestmentStorage(name); }
    static double Points();

    Tracked listener;
};
