#include "rewards/loot/LootTableConfig.h"

#include "engine/reflect/Describe.h"
#include "rewards/RewardAmounts.h"

DESCRIBE(LootOddsConfig, void, odds, modifier, loot);
DESCRIBE(LootTableConfig, void, name, lootOdds);
// A table's weights are summed, and a draw is made against the sum, which they must not carry to infinity. A weight
// at or below 0 never wins.
DESCRIBE_RANGE(LootOddsConfig, odds, -FLT_MAX, RewardAmounts::MOST_ODDS);

namespace {

float WeightOf(const std::shared_ptr<LootOddsConfig>& entry, int modifierIndex) {
    return entry ? std::max(0.0f, entry->GetOdds(modifierIndex)) : 0;
}

} // namespace

float LootOddsConfig::GetOdds(int modifierIndex) const {
    return modifierIndex == 0 ? odds : odds + odds * modifier * static_cast<float>(modifierIndex);
}

float LootTableConfig::GetTotalOdds(int modifierIndex) const {
    float total = 0;
    for (const auto& entry : lootOdds)
        total += WeightOf(entry, modifierIndex);
    return total;
}

const LootOddsConfig* LootTableConfig::Pick(float threshold, int modifierIndex) const {
    const LootOddsConfig* last = nullptr;
    float sum = 0;
    for (const auto& entry : lootOdds) {
        if (const float weight = WeightOf(entry, modifierIndex); weight > 0) {
            last = entry.get();
            sum += weight;
            if (threshold < sum)
                break;
        }
    }
    // A draw can equal the total, which no sum exceeds.
    return last;
}
