/*
 * Turns a named loot table, or a map of table names to roll counts, into rewards drawn through
 * LootManager. Both Grant methods check their configuration, resolve names to tables, multiply the
 * configured count by the application's count, and hand the drawn grants to Report. The limit
 * checks resolve the same names but only ask LootManager whether the tables are valid.
 */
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
// Each draw is made and granted one by one. A count below 1 draws nothing.
DESCRIBE_RANGE(LootTableReward, count, INT_MIN, RewardAmounts::MOST_DRAWS);
DESCRIBE_RANGE(LootTablesReward, rolls, INT_MIN, RewardAmounts::MOST_DRAWS);

bool BaseLootTableReward::RequireTable(const std::shared_ptr<LootTableConfig>& table) const {
    if (!table)
        Log::Warning("Cannot apply {}; loot table config is null", className());
    return table != nullptr;
}

bool LootTableReward::Grant(const Application& application, Outcome& outcome) const {
    if (!Require("count", count > 0))
        return false;
    const auto table = GetLootTableConfig();
    // The second argument is the number of draws: 2 applications with a `count` of 3 ask for 6.
    // RequireTable stands first in the && so that a missing table ends the grant before any draw.
    return RequireTable(table) && Report(outcome, LootManager::instance().RollForGrants(
                                                      table, RewardAmounts::Product(application.count, count), true,
                                                      combine, sort, application.modifierIndex));
}

// The answer comes from the table, not from GetLimit and GetCurrentCount, which both return 0.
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

bool LootTablesReward::Grant(const Application& application, Outcome& outcome) const {
    if (!Require("rolls", rolls.has_value()))
        return false;
    const LootManager& loot = LootManager::instance();
    RewardGrants granted;
    // A name that yields no table skips only its own rolls; the other tables are still drawn, and
    // the reported list may be empty.
    for (const auto& [name, count] : *rolls) {
        if (const auto table = GetLootTableConfig(name); RequireTable(table)) {
            const int times = RewardAmounts::Product(application.count, count);
            // `combine` and `sort` are passed as false because Arrange applies them once to the
            // joined list. Done table by table, equal rewards from two tables would stay apart.
            RewardHelper::Append(granted,
                                 loot.RollForGrants(table, times, true, false, false, application.modifierIndex));
        }
    }
    return Report(outcome, RewardHelper::Arrange(std::move(granted), combine, sort));
}

bool LootTablesReward::IsWithinLimit(int) const {
    // An unset `rolls` fails, and has to be tested before the map is read. An empty map passes,
    // since all_of holds for no elements.
    return rolls && std::all_of(rolls->begin(), rolls->end(), [&](const auto& roll) {
               return LootManager::IsLootTableValid(GetLootTableConfig(roll.first));
           });
}

std::shared_ptr<LootTableConfig> LootTablesReward::GetLootTableConfig(const std::string& lootTableName) const {
    if (!lootTableName.empty())
        return LootManager::instance().GetLootTableConfig(lootTableName);
    // For an empty key Grant logs twice: here, and again in RequireTable when it receives the
    // null.
    Log::Warning("Cannot apply {}; \"rolls\" field contains a null or empty key.", className());
    return nullptr;
}
