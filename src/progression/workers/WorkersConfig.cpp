/*
 * Answers what each worker level costs and yields, from tables that hold one entry per level.
 * Single values go through `AtLevel` and running totals through `SumToLevel`, so both treat
 * missing tables and levels out of range alike. `PreInitialize` derives the card total and warns
 * of tables whose length differs from the maximum level.
 */
#include "progression/workers/WorkersConfig.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

DESCRIBE(WorkerLevelsConfig, void, cardCosts, resourceCosts, investmentProductionMultipliers, maxCumulativeCards);
DESCRIBE(WorkersConfig, void, workerFileNames, rarityColors, levels, lockedWorkerTintAlpha);

namespace {

template <class T>
T AtLevel(const std::vector<T>* table, int level, T outside) {
    // Level 1 is the entry at index 0.
    return table && level >= 1 && level <= std::ssize(*table) ? (*table)[level - 1] : outside;
}

template <class T>
double SumToLevel(const std::vector<T>* table, int level) {
    if (!table)
        return 0;
    // For costs of 1, 2 and 4, level 2 gives 3 and level 9 gives the full 7. The sum starts from a
    // double, so integer costs cannot overflow on the way.
    return std::accumulate(table->begin(), table->begin() + std::clamp<ptrdiff_t>(level, 0, std::ssize(*table)), 0.0);
}

} // namespace

void WorkerLevelsConfig::PreInitialize() {
    const int maxLevel = GetMaxLevel();
    maxCumulativeCards = GetCumulativeCardsForLevel(maxLevel);
    if (maxLevel <= 0)
        return Log::Warning("Worker max level is <= 0.");

    const auto checkLengths = [&](std::string_view what, const auto& tables) {
        for (const auto& [rarity, table] : tables)
            if (std::ssize(table) != maxLevel)
                Log::Warning("Worker {} for {} ({}) not equal to max level ({}).", what, rarity, table.size(),
                             maxLevel);
    };
    // A mismatch is only logged; levels that a short table lacks get the fallback value.
    checkLengths("resource cost", resourceCosts);
    checkLengths("investment multiplier", investmentProductionMultipliers);
}

int WorkerLevelsConfig::GetCardCost(int level) const {
    return AtLevel(&cardCosts, level, 0);
}

int WorkerLevelsConfig::GetCumulativeCardsForLevel(int level) const {
    // Limited before the cast, since converting a double beyond the int range is undefined.
    return static_cast<int>(std::clamp<double>(SumToLevel(&cardCosts, level), 0, std::numeric_limits<int>::max()));
}

double WorkerLevelsConfig::GetResourceCost(WorkerRarity rarity, int level) const {
    return AtLevel(Lookup(resourceCosts, rarity), level, 0.0);
}

double WorkerLevelsConfig::GetCumulativeResourceCost(WorkerRarity rarity, int level) const {
    return SumToLevel(Lookup(resourceCosts, rarity), level);
}

double WorkerLevelsConfig::GetInvestmentProductionMultiplier(WorkerRarity rarity, int level) const {
    // The fallback is 1, not 0, so a missing entry leaves production unchanged.
    return AtLevel(Lookup(investmentProductionMultipliers, rarity), level, 1.0);
}
