/*
 * Looks up a rate by worker rarity or resource name and uses it to turn amounts into the cost
 * resource or back, rounded down to whole units. An unset name or rarity stops a conversion with
 * 0, while a failed lookup gives a rate of 0, for which the static functions return the amount
 * unchanged.
 */
#include "shop/config/RewardCostConfig.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "progression/workers/WorkerRarity.h"

DESCRIBE(RewardCostConfig, void, workerRarityToCost, resourceToCost);

double RewardCostConfig::GetRewardCost(WorkerRarity rarity) const {
    if (!workerRarityToCost) {
        Log::Warning("Failed to get reward cost; workerRarity is not set");
        return 0;
    }
    if (const auto found = workerRarityToCost->find(rarity); found != workerRarityToCost->end())
        return found->second;
    Log::Warning("Failed to get reward cost; {} is not mapped in workerRarityToCost", EnumName(rarity));
    return 0;
}

double RewardCostConfig::GetRewardCost(const std::string& resourceName) const {
    if (resourceName.empty()) {
        Log::Warning("Failed to get reward cost; resourceName is not set");
        return 0;
    }
    // A table that prices no resources at all is not a mistake: it prices only cards.
    if (!resourceToCost)
        return 0;
    if (const auto found = resourceToCost->find(resourceName); found != resourceToCost->end())
        return found->second;
    Log::Warning("Failed to get reward cost; {} is not mapped in resourceToCost", resourceName);
    return 0;
}

// Small amounts can round away entirely: 10 at a rate of 0.25 gives 2, but 3 at that rate gives 0.
double RewardCostConfig::ConvertCost(double amount, double rate) {
    if (amount > 0 && rate > 0)
        return std::floor(amount * rate);
    // Reached when either number fails, and tested again only to pick the message; if both fail,
    // the amount is the one reported.
    if (amount > 0)
        Log::Warning("Failed to convert amountToConvert ; convertionRate must be grater than 0");
    else
        Log::Warning("Failed to convert amount; amountToConvert cannot be less or equal than 0");
    return amount;
}

double RewardCostConfig::RevertCost(double premiumAmount, double rate) {
    // The rate test also prevents a division by zero. Rounding down both ways can lose units: 7 at
    // a rate of 0.5 converts to 3, which reverts to 6.
    if (premiumAmount > 0 && rate > 0)
        return std::floor(premiumAmount / rate);
    if (premiumAmount > 0)
        Log::Warning("Failed to convert premiumAmount ; convertionRate must be grater than 0");
    else
        Log::Warning("Failed to convert amount; premiumAmount cannot be less or equal than 0");
    return premiumAmount;
}

double RewardCostConfig::ConvertRewardCost(const std::string& resourceName, double amount) const {
    if (resourceName.empty()) {
        Log::Warning("Failed to convert amountToConvert; resourceName is not set");
        return 0;
    }
    // When resourceToCost is not set the rate is 0, so an amount of 50 comes back as 50.
    return ConvertCost(amount, GetRewardCost(resourceName));
}

double RewardCostConfig::ConvertRewardCost(WorkerRarity rarity, double amount) const {
    // None is refused here only; GetRewardCost looks it up like any other rarity.
    if (rarity == WorkerRarity::None) {
        Log::Warning("Failed to convert amountToConvert; cannot convert WorkerRarity.None");
        return 0;
    }
    return ConvertCost(amount, GetRewardCost(rarity));
}

double RewardCostConfig::RevertRewardCost(const std::string& resourceName, double premiumAmount) const {
    if (resourceName.empty()) {
        Log::Warning("Failed to convert premiumAmount; resourceName is not set");
        return 0;
    }
    return RevertCost(premiumAmount, GetRewardCost(resourceName));
}
