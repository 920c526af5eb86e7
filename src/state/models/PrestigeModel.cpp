/*
 * Moves the prestige counters within integer bounds and carries the pending bonus into the next
 * cycle.
 */
#include "state/models/PrestigeModel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

int AddWithin(int value, int delta, int lowest) {
    // Adds in 64 bits, so the sum cannot overflow before it is clamped: 1 with a delta of -5 and a
    // lowest of 1 stays 1.
    return static_cast<int>(std::clamp<int64_t>(int64_t{value} + delta, lowest, INT_MAX));
}

} // namespace

void PrestigeModel::LevelUp(int levelDelta) {
    // Worked out before the reset below, which puts `prestigeLevel` back to 1.
    const int level = AddWithin(prestigeLevel, levelDelta, 1);
    *this = {};
    prestigeLevel = level;
}

void PrestigeModel::UpdateQuestsCompleted(int delta) {
    questsCompleted = AddWithin(questsCompleted, delta, 0);
}

void PrestigeModel::UpdateCycle(int newCycle) {
    cycle = newCycle;
    ApplyProductionBonus();
}

void PrestigeModel::ApplyProductionBonus() {
    productionBonus += std::exchange(productionBonusPending, 0);
}
