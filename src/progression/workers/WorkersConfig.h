#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Collections.h"
#include "progression/workers/WorkerRarity.h"

/// The level tables that all workers share. Entry i of a table belongs to level i + 1; outside a table a cost is 0
/// and a multiplier is 1.
struct WorkerLevelsConfig {
    /// Sums the card costs, and warns of tables whose length is not the maximum level.
    void PreInitialize();

    int GetMaxLevel() const { return static_cast<int>(cardCosts.size()); }
    int GetCardCost(int level) const;
    int GetCumulativeCardsForLevel(int level) const;
    double GetResourceCost(WorkerRarity rarity, int level) const;
    double GetCumulativeResourceCost(WorkerRarity rarity, int level) const;
    double GetInvestmentProductionMultiplier(WorkerRarity rarity, int level) const;

    std::vector<int> cardCosts;
    /// In the resource "Workers".
    OrderedMap<WorkerRarity, std::vector<double>> resourceCosts;
    OrderedMap<WorkerRarity, std::vector<double>> investmentProductionMultipliers;
    int maxCumulativeCards = 0;
};

struct WorkersConfig {
    /// The lists in "config/workers"; true marks one that comes with downloaded content.
    StringMap<bool> workerFileNames;
    /// As "#RRGGBB".
    OrderedMap<WorkerRarity, std::string> rarityColors;
    std::optional<WorkerLevelsConfig> levels;
    float lockedWorkerTintAlpha = 0;
};
