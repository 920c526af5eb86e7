#include "progression/cards/WorkerCardLootTableRewards.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"

DESCRIBE(WorkerCardLootTableReward, LootTableReward, rarity, iconName);
DESCRIBE(WorkerCardLootTablesReward, LootTablesReward, rarity, iconName, replacementKeys);

namespace {

Sprite LoadPackIcon(WorkerRarity rarity, const std::string& iconName) {
    return SpriteManager::instance().LoadSprite(iconName.empty() ? fmt::format("WorkerCardLoot_{}", rarity) : iconName);
}

} // namespace

Sprite WorkerCardLootTableReward::GetIcon() const {
    return LoadPackIcon(rarity, iconName);
}

Sprite WorkerCardLootTablesReward::GetIcon() const {
    return LoadPackIcon(rarity, iconName);
}

StringMap<std::string> WorkerCardLootTablesReward::GetLocalizationReplacements(int) const {
    StringMap<std::string> replacements;
    for (const auto& [placeholder, key] : replacementKeys)
        if (!placeholder.empty() && !key.empty())
            replacements[placeholder] = LocalizationManager::instance().GetText(key);
    return replacements;
}
