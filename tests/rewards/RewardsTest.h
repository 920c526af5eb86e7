/*
 * Sets up a small, fixed game world for tests of rewards and loot, with short helpers to build
 * rewards and look at results. The constructor lays down the configuration, then SetUp starts the
 * town and finishes preparing the item and loot managers before a test body runs. The configs
 * refer to one another by name, so renaming a worker or resource in one means following it through
 * the others.
 */
#pragma once

#include <gmock/gmock.h>

#include "framework/config/JsonUtil.h"
#include "production/TownTest.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/RewardHelper.h"
#include "rewards/loot/LootManager.h"
#include "state/items/ItemManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialog.h"

/// The small town with items, abilities, loot and five workers, whose levels take 1, 10, 30 and 40 cards in all.
/// Prestige level 2 needs 30 cards of Ann and 10 of Bob beyond level 1, which needs Cat and Dan; level 3 is a soft
/// wall.
class RewardsTest : public TownTest {
protected:
    // Runs before SetUp, and before the constructor of a derived fixture, which can therefore add
    // configs of its own in time for the start.
    RewardsTest() {
        SetConfig("ResourcesConfig",
                  R"({"resources": [{"name": "Points"}, {"name": "Premium"}, {"name": "Workers"}]})");
        // Key has a limit and Nail has none, which gives tests both kinds of item.
        SetConfig("ItemsConfig", R"({"items": [{"name": "Key", "limit": 3}, {"name": "Nail"}]})");
        SetConfig("AbilitiesConfig", R"({"abilities": [{"name": "Rush", "maxDuration": 1800}]})");
        // Card costs are per step, so the totals add up as 1, 1 + 9 = 10, 10 + 20 = 30 and 30 + 10
        // = 40. The cost and multiplier lists run in parallel with four entries each; a further
        // level needs an entry in all of them.
        SetConfig("WorkersConfig", R"({"workerFileNames": {"Folk": false}, "levels": {"cardCosts": [1, 9, 20, 10],
            "resourceCosts": {"Common": [0, 100, 300, 0], "Epic": [0, 0, 0, 0]},
            "investmentProductionMultipliers": {"Common": [1, 2, 3, 4], "Epic": [1, 2, 3, 4]}}})");
        // The path ends in the name listed under workerFileNames, and each rarity used here needs
        // its own lists in the levels above.
        SetConfig("workers/Folk", R"([{"name": "Ann", "rarity": "Common"}, {"name": "Bob", "rarity": "Common"},
            {"name": "Cat", "rarity": "Common"}, {"name": "Dan", "rarity": "Common"}, {"name": "Eve", "rarity": "Epic"}])");
        // Ann at level 3 takes 1 + 9 + 20 = 30 cards and Bob at level 2 takes 1 + 9 = 10. Cat's
        // level 2 is already asked for in the first entry, so the second adds nothing for her.
        SetConfig("prestige/Levels", R"([
            {"maxWorkerLevel": 2, "investments": [{"name": "Shop"}, {"name": "Cart"},
                {"name": "Farm", "automation": {"workerLevels": {"Cat": 2, "Dan": 1}}}]},
            {"investments": [{"name": "Farm", "automation": {"workerLevels": {"Ann": 3, "Bob": 2, "Cat": 2}}}]},
            {"isSoftWall": true, "investments": [{"name": "Farm", "automation": {"workerLevels": {"Ann": 4}}}]}])");
        // Several tables are edge cases: Nobody asks for a Rare worker where there are only Common
        // and Epic ones, Weightless leaves out its odds, and Dust and Mote hold tiny amounts. The
        // milestones are out of numeric order and include a null.
        SetConfig("LootsConfig", R"({"lootTableNameFallback": "Gem", "lootTables": [
            {"name": "Gem", "lootOdds": [{"odds": 1, "loot": {"$type": "ResourceLoot", "resourceName": "Premium", "amount": 1}}]},
            {"name": "Ann", "lootOdds": [{"odds": 1, "loot": {"$type": "WorkerCardLoot", "workerName": "Ann", "count": 3}}]},
            {"name": "Masters", "lootOdds": [{"odds": 1, "loot": {"$type": "WorkerCardLoot", "workerName": "Ann", "count": 3}},
                                             {"odds": 2, "loot": {"$type": "WorkerCardLoot", "workerName": "Bob", "count": 1}}]},
            {"name": "Range", "lootOdds": [{"odds": 1, "loot": {"$type": "ResourceRangeLoot", "resourceName": "Points", "min": 1, "max": 9}}]},
            {"name": "Wide", "lootOdds": [{"odds": 1, "loot": {"$type": "ResourceRangeLoot", "resourceName": "Points", "min": 1, "max": 1000000}}]},
            {"name": "Nobody", "lootOdds": [{"odds": 1, "loot": {"$type": "WorkerRarityCardLoot", "rarity": "Rare", "count": 1}}]},
            {"name": "Weightless", "lootOdds": [{"loot": {"$type": "ResourceLoot", "resourceName": "Points", "amount": 1}}]},
            {"name": "Dust", "lootOdds": [{"odds": 1, "loot": {"$type": "ResourceLoot", "resourceName": "Premium", "amount": 1e-20}}]},
            {"name": "Mote", "lootOdds": [{"odds": 1, "loot": {"$type": "ResourceLoot", "resourceName": "Premium", "amount": 1e-9}}]}],
            "investmentPurchaseReward": {"Generator": {"$type": "ResourceReward", "resourceName": "Premium", "amount": 2}},
            "prestigeMilestones": {"10": {"$type": "ItemReward", "name": "Ten"}, "1": {"$type": "ItemReward", "name": "One"}, "5": null},
            "softWallMilestones": {"$type": "ItemReward", "name": "Wall"},
            "onPrestigeRewards": {"2": [{"$type": "ItemReward", "name": "Two"}]}})");
    }

    void SetUp() override {
        Start(AutomatedSave());
        Finish(ItemManager::instance().PreInitialize());
        Finish(loot().PreInitialize());
        Step();
        // Drops the warnings gathered during the start, so that a test looking at the log meets
        // only its own.
        log.TakeWarnings();
    }

    template <class T = IReward>
    static std::shared_ptr<T> Load(const std::string& type, const std::string& fields = {}) {
        // Fields are pasted in as raw JSON, with a comma only when there are some: ItemReward with
        // a name of Key becomes {"$type": "ItemReward","name": "Key"}. Braces inside the fields
        // need no doubling, because fmt does not parse its arguments.
        return JsonUtil::DeserializeObject<T>(
            fmt::format(R"({{"$type": "{}"{}{}}})", type, fields.empty() ? "" : ",", fields));
    }

    static std::string Granted(const RewardGrant& grant) {
        return RewardHelper::SummarizeRewards(RewardHelper::GetAppliedRewards(grant));
    }
    static double Cards(const std::string& worker) { return WorkerManager::instance().GetWorkerCards(worker); }
    static LootManager& loot() { return LootManager::instance(); }
    // Null when no dialog is open. Ask again after each accept, since another dialog may have
    // taken its place.
    static BaseDialog* dialog() { return ViewManager::instance().activeDialog(); }
};
