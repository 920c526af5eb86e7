/*
 * Collects the worker levels that automation asks for, reading the prestige configs on every call
 * and keeping no state.
 */
#include "progression/cards/AutomationNeeds.h"

#include "progression/prestige/PrestigeManager.h"

namespace AutomationNeeds {

std::vector<std::pair<std::string, int>> GetWorkerLevels(int prestigeLevel) {
    std::vector<std::pair<std::string, int>> levels;
    // Empty entries, investments without automation and unnamed workers are skipped.
    for (const auto& investment : PrestigeManager::instance().GetPrestigeInvestmentConfigs(prestigeLevel))
        if (investment && investment->automation)
            for (const auto& [worker, level] : investment->automation->workerLevels)
                if (!worker.empty())
                    levels.emplace_back(worker, level);
    return levels;
}

int GetPreviousWorkerLevel(const std::string& workerName, int prestigeLevel) {
    // The search runs downwards and stops at the first need. From level 5, if level 4 does not
    // need the worker and level 3 asks for 2, the answer is 2. At prestige level 1 the loop does
    // not run and the result is 0.
    for (int earlier = prestigeLevel - 1; earlier >= 1; --earlier)
        if (const auto config = PrestigeManager::instance().GetLevelConfig(earlier))
            if (const int level = config->GetAutomationWorkerLevel(workerName); level > 0)
                return level;
    return 0;
}

} // namespace AutomationNeeds
