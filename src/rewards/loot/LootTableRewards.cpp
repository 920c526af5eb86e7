#include "rewards/loot/LootTableRewards.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "rewards/RewardAmounts.h"
#include "rewards/RewardHelper.h"
#include "rewards/loot/LootManager.h"

DESCRIBE(LootTableReward, BaseIndeterminateReward, name, count, combine, sort);
DESCRIBE(LootTablesReward, BaseIndeterminateReward, rolls, combine, sort);

bool BaseLootTableReward::RequireTable(const std::shared_ptr<LootTableConfig>& table) const {
    if (!table)
        Log::Warning("Cannot apply {}; loot table config is null", className());
    return table != nullptr;
}

void LootTableReward::Apply(int applicationCount, bool displayMessage, Node*, int modifierIndex) {
    if (!Require("count", count > 0))
        return;
    const auto table = GetLootTableConfig();
    if (!RequireTable(table))
        return;
    m_rewards = LootManager::instance().RollForRewards(table, RewardAmounts::Product(applicationCount, count), true,
                                                       combine, sort, modifierIndex);
    BaseReward::Apply(applicationCount, displayMessage);
}

bool LootTableReward::IsWithinLimit(int) const {
    return LootManager::IsLootTableValid(GetLootTableConfig());
}

std::shared_ptr<LootTableConfig> LootTableReward::GetLootTableConfig() const {
    return Require("name", !name.empty()) ? LootManager::instance().GetLootTableConfig(name) : nullptr;
}

Sprite LootTableReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite("LootTableIcon_", name);
}

std::string LootTableReward::LocalizeAmount(int applicationCount) const {
    return StringUtil::FormatInt(RewardAmounts::Product(applicationCount, count));
}

std::string LootTableReward::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("LootTableName_", name);
}

StringMap<std::string> LootTableReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"name", LocalizeName()}, {"amount", LocalizeAmount(applicationCount)}};
}

void LootTablesReward::Apply(int applicationCount, bool displayMessage, Node*, int modifierIndex) {
    if (!Require("rolls", rolls.has_value()))
        return;
    Rewards granted;
    for (const auto& [name, count] : *rolls)
        if (const auto table = GetLootTableConfig(name); RequireTable(table))
            RewardHelper::Append(
                granted, LootManager::instance().RollForRewards(table, RewardAmounts::Product(applicationCount, count),
                                                                true, false, false, modifierIndex));
    m_rewards = RewardHelper::Arrange(std::move(granted), combine, sort);
    BaseReward::Apply(applicationCount, displayMessage);
}

bool LootTablesReward::IsWithinLimit(int) const {
    return rolls && std::all_of(rolls->begin(), rolls->end(), [&](const auto& roll) {
               return LootManager::IsLootTableValid(GetLootTableConfig(roll.first));
           });
}

std::shared_ptr<LootTableConfig> LootTablesReward::GetLootTableConfig(const std::string& lootTableName) const {
    if (!lootTableName.empty())
        return LootManager::instance().GetLootTableConfig(lootTableName);
    Log::Warning("Cannot apply {}; \"rolls\" field contains a null or empty key.", className());
    return nullptr;
}
