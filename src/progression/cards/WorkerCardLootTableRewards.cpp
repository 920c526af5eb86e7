/*
 * Gives card loot tables the look of a card pack: a picture by rarity, an amount text worked out
 * from the table's entries, and description texts looked up by key. The amount is shown as a
 * number or range of cards only when the whole table consists of usable card entries; otherwise
 * the ordinary loot table text is used.
 */
#include "progression/cards/WorkerCardLootTableRewards.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "rewards/RewardAmounts.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/loot/LootTableConfig.h"

DESCRIBE(WorkerCardLootTableReward, LootTableReward, rarity, iconName);
DESCRIBE(WorkerCardLootTablesReward, LootTablesReward, rarity, iconName, replacementKeys);

namespace {

// Without a name of its own, the picture depends on how the rarity is formatted, so each rarity in
// use needs a sprite named to match.
Sprite LoadPackIcon(WorkerRarity rarity, const std::string& iconName) {
    return SpriteManager::instance().LoadSprite(iconName.empty() ? fmt::format("WorkerCardLoot_{}", rarity) : iconName);
}

} // namespace

Sprite WorkerCardLootTableReward::GetIcon() const {
    return LoadPackIcon(rarity, iconName);
}

std::string WorkerCardLootTableReward::LocalizeAmount(int applicationCount) const {
    const auto table = GetLootTableConfig();
    int least = INT_MAX;
    int most = 0;
    // A missing table counts as an empty one and ends at the check for `most` below.
    for (const auto& entry : table ? table->lootOdds : LootOdds()) {
        const auto reward = entry && entry->IsValid() && entry->odds > 0 ? entry->loot->GetReward() : nullptr;
        const auto* cards = dynamic_cast<const IWorkerCardReward*>(reward.get());
        // One entry that is null, invalid, without odds or not made of cards is enough to give up
        // the range, as it would no longer describe every draw.
        if (!cards)
            return LootTableReward::LocalizeAmount(applicationCount);
        least = std::min(least, cards->MinAmount());
        most = std::max(most, cards->MaxAmount());
    }
    // No entry has set the bounds, so `least` may still be INT_MAX and must not be shown.
    if (most == 0)
        return LootTableReward::LocalizeAmount(applicationCount);
    // Two applications of 3 draws make 6 draws. If entries give from 1 to 4 cards, the text runs
    // from 6 to 24.
    const int draws = RewardAmounts::Product(applicationCount, count);
    const std::string min = StringUtil::FormatInt(RewardAmounts::Product(draws, least));
    const std::string max = StringUtil::FormatInt(RewardAmounts::Product(draws, most));
    return least == most ? min : RewardAmounts::LocalizeRange("RewardAmountRange", min, max, min);
}

Sprite WorkerCardLootTablesReward::GetIcon() const {
    return LoadPackIcon(rarity, iconName);
}

StringMap<std::string> WorkerCardLootTablesReward::GetLocalizationReplacements(int) const {
    StringMap<std::string> replacements;
    // Pairs with an empty side are skipped. The texts are fetched anew at each call.
    for (const auto& [placeholder, key] : replacementKeys)
        if (!placeholder.empty() && !key.empty())
            replacements[placeholder] = LocalizationManager::instance().GetText(key);
    return replacements;
}
