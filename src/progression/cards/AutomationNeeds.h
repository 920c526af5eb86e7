#pragma once

#include <string>
#include <utility>
#include <vector>

/// What the automation of the prestige levels asks of the workers, as the loot rules read it.
namespace AutomationNeeds {

/// Each worker with the level asked for, in board order. A worker whom two investments need is listed twice.
std::vector<std::pair<std::string, int>> GetWorkerLevels(int prestigeLevel);
/// The level that the nearest lower prestige level to need the worker asks for, or 0.
int GetPreviousWorkerLevel(const std::string& workerName, int prestigeLevel);

} // namespace AutomationNeeds
