#pragma once

#include <string>
#include <vector>

/// What a sensible player would want, judged from the numbers that the game shows. It changes nothing.
namespace Advisor {

double GetPurse();
/// A rough figure, in Points a second, for a town in which everything runs.
double EstimateIncome();
/// The investments worth a level, best first: the next plot, trifles, what a quest asks for, and the weakest link.
std::vector<std::string> GetWantedInvestments();
/// The least that a wanted level or an automation costs.
double GetCheapestWish();
/// Empty when nobody can be levelled up.
std::string FindWorkerToLevelUp();

} // namespace Advisor
