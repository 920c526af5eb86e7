/*
 * Tells whether an investment can be automated, from the Points and the worker levels, and which
 * workers that takes.
 */
#include "progression/prestige/PrestigeInvestmentConfig.h"

#include "engine/reflect/Describe.h"
#include "progression/workers/WorkerManager.h"
#include "state/resources/ResourceManager.h"

DESCRIBE(PrestigeInvestmentAutomationConfig, void, unlockCost, workerLevels);
DESCRIBE(PrestigeInvestmentConfig, Object, name, automation);
DESCRIBE(PrestigePreviewInvestmentConfig, PrestigeInvestmentConfig, previewInvestmentName, previewTimeWarpShopItemName);

bool PrestigeInvestmentAutomationConfig::AreWorkerAutomationRequirementMet() const {
    // With no workers listed this is true, so the Points alone decide.
    return std::all_of(workerLevels.begin(), workerLevels.end(), [](const auto& required) {
        return WorkerManager::instance().GetWorkerLevel(required.first) >= required.second;
    });
}

bool PrestigeInvestmentAutomationConfig::CanAutomate() const {
    return ResourceManager::instance().HasResourceAmount("Points", unlockCost) && AreWorkerAutomationRequirementMet();
}

std::vector<std::string> PrestigeInvestmentAutomationConfig::GetAllAutomationWorkers() const {
    std::vector<std::string> names;
    // Entries without a name are left out, and the order is that of the map.
    for (const auto& [name, level] : workerLevels)
        if (!name.empty())
            names.push_back(name);
    return names;
}

std::vector<std::string> PrestigeInvestmentConfig::GetAllAutomationWorkers() const {
    // The empty list lets a caller append the result without testing for automation first, as
    // PrestigeLevelConfig does.
    return automation ? automation->GetAllAutomationWorkers() : std::vector<std::string>();
}
