#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Collections.h"
#include "engine/reflect/Object.h"

/// What it takes to automate an investment on one prestige level.
struct PrestigeInvestmentAutomationConfig {
    bool AreWorkerAutomationRequirementMet() const;
    /// The workers have their levels, and the player has the Points.
    bool CanAutomate() const;
    /// 0 for a worker who is not needed.
    int GetWorkerLevel(const std::string& workerName) const { return ValueOr(workerLevels, workerName); }
    bool HasAssignedWorker(const std::string& workerName) const { return workerLevels.contains(workerName); }
    std::vector<std::string> GetAllAutomationWorkers() const;

    /// In Points.
    double unlockCost = 0;
    StringMap<int> workerLevels;
};

/// One investment of a prestige level.
class PrestigeInvestmentConfig : public Object {
public:
    std::vector<std::string> GetAllAutomationWorkers() const;

    std::string name;
    /// Null when it cannot be automated on this level.
    std::shared_ptr<PrestigeInvestmentAutomationConfig> automation;
};

/// A plot that shows an investment of a coming level.
class PrestigePreviewInvestmentConfig : public PrestigeInvestmentConfig {
public:
    std::string previewInvestmentName;
    std::string previewTimeWarpShopItemName;
};

using PrestigeInvestmentConfigs = std::vector<std::shared_ptr<PrestigeInvestmentConfig>>;
