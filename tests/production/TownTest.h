#pragma once

#include "production/idle/IdleManager.h"
#include "production/investments/InvestmentManager.h"
#include "support/PlatformTest.h"

/// The managers of production on a small town with round numbers, and no board: nothing moves unless a test moves it.
///
/// At level 1 the generators Farm and Mine each make 10 a second, the collector Cart carries 20 a trip, which takes 6
/// seconds to a stop one plot away and 2 more for each plot further, and the seller Shop sells 3 a second. Well makes 1
/// Water a second, which is not collected.
class TownTest : public PlatformTest {
protected:
    static constexpr int START_TIME = 1'800'000'000;

    TownTest();

    void SetConfig(const std::string& name, std::string json);
    /// Puts these investments on the board, in this order. Each is automated for 2500 Points and Ann at level 2.
    void SetBoard(const std::vector<std::string>& names);
    /// Starts the managers on that save. The absence is credited on the next frame.
    void Start(const std::string& save = "{}", bool withServerTime = true);
    /// A save in which Shop, Cart and Farm are at level 1 and automated, with further investments and members.
    static std::string AutomatedSave(const std::string& investments = {}, const std::string& members = {});
    /// The game is paused while the server's clock moves.
    void Away(int seconds);

    static InvestmentManager& investments() { return InvestmentManager::instance(); }
    static IdleManager& idle() { return IdleManager::instance(); }
    static double Amount(const std::string& resource = "Points");
    static void Give(double amount, const std::string& resource = "Points");
    static double Statistic(const std::string& name);
    static std::string Save();

    /// Joins events for the length of the test.
    Tracked listener;
};
