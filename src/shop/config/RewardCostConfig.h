#pragma once

#include <optional>
#include <string>

#include "engine/core/Collections.h"

enum class WorkerRarity;

/// Prices rewards in one cost resource: so much of it for a worker card of each rarity, or for a unit of a resource.
/// A missing rate leaves an amount unconverted, after a warning.
struct RewardCostConfig {
    double GetRewardCost(WorkerRarity rarity) const;
    double GetRewardCost(const std::string& resourceName) const;

    /// floor(amount × rate), or the amount itself when either is not above 0.
    static double ConvertCost(double amount, double rate);
    /// floor(premiumAmount ÷ rate), or the amount itself when either is not above 0.
    static double RevertCost(double premiumAmount, double rate);

    double ConvertRewardCost(const std::string& resourceName, double amount) const;
    double ConvertRewardCost(WorkerRarity rarity, double amount) const;
    double RevertRewardCost(const std::string& resourceName, double premiumAmount) const;

    std::optional<OrderedMap<WorkerRarity, double>> workerRarityToCost;
    std::optional<StringMap<double>> resourceToCost;
};
