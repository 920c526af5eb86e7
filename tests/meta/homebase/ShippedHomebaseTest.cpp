/*
 * Holds the shipped homebase data to rules that span several configs, without launching a game.
 * Content() gives every test the same ShippedContent, and RewardsOf leads from a shop item to its
 * reward set, because a slot names what it gives through that set rather than directly. The tests
 * then compare slots, prices, free items, texts and prerequisites with one another, so an edit to
 * one config can fail here on account of another.
 */
#include "town/ShippedContent.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

const ShippedContent& Content() {
    return ShippedContent::Get();
}

/// The rewards of the shop item, as the shop reads them from its reward set.
const Json::Array& RewardsOf(const Json& shopItem) {
    // A wrong type is reported but does not stop the lookup, which goes by the item's name alone.
    EXPECT_EQ(shopItem["$type"].StringOr(), "RewardShopItemConfig");
    return ItemsOf(Content().Config("RewardsConfig")["rewardSets"][shopItem["name"].StringOr()]);
}

TEST(ShippedHomebaseTest, EverySlotSellsItselfWithAFreeItemOfItsOwnAndEveryDecorationSellsItself) {
    const Json& homebase = Content().Config("HomebaseConfig");
    std::vector<std::string> slotIds;
    // Gathered over all slots, while ownItems starts afresh for each one, so an item listed under
    // two slots fails too.
    std::set<std::string> itemIds;
    for (const Json& slot : ItemsOf(homebase["slots"])) {
        const std::string slotId = slot["slotId"].StringOr();
        slotIds.push_back(slotId);
        EXPECT_TRUE(Content().texts.contains("Homebase_" + slotId)) << slotId;

        std::vector<std::string> ownItems;
        for (const Json& item : ItemsOf(slot["items"])) {
            const std::string itemId = item["itemId"].StringOr();
            ownItems.push_back(itemId);
            EXPECT_TRUE(itemIds.insert(itemId).second) << itemId << " is listed twice";
            EXPECT_TRUE(Content().texts.contains("Homebase_" + itemId)) << itemId;
            EXPECT_TRUE(Content().spriteKeys.contains("HomebaseItemIcon_" + itemId)) << itemId;
            EXPECT_TRUE(Content().templateKeys.contains(itemId + "_prefab")) << itemId;
            const Json& shopItem = item["itemShopItemConfig"];
            EXPECT_EQ(shopItem["resourceCostName"].StringOr(), "CityCoin") << itemId;
            EXPECT_GT(shopItem["resourceCostAmount"].DoubleOr(0), 0) << itemId;
            const Json::Array& rewards = RewardsOf(shopItem);
            // An assertion, because the lines below index the first reward; a failure ends the
            // whole test, not just this slot.
            ASSERT_EQ(rewards.size(), 1u) << itemId;
            EXPECT_EQ(rewards[0]["$type"].StringOr(), "HomebaseItemReward") << itemId;
            EXPECT_EQ(rewards[0]["itemId"].StringOr(), itemId);
        }

        const Json& shopItem = slot["slotShopItemConfig"];
        EXPECT_EQ(shopItem["resourceCostName"].StringOr(), "Premium") << slotId;
        const Json::Array& rewards = RewardsOf(shopItem);
        // A slot's set may hold further rewards, but the slot itself has to come first; an item's
        // set holds exactly one reward.
        ASSERT_FALSE(rewards.empty()) << slotId;
        EXPECT_EQ(rewards[0]["$type"].StringOr(), "HomebaseSlotReward") << slotId;
        EXPECT_EQ(rewards[0]["slotId"].StringOr(), slotId);
        const Json::Array& freeItems = ItemsOf(rewards[0]["freeItems"]);
        ASSERT_FALSE(freeItems.empty()) << slotId;
        EXPECT_THAT(ownItems, testing::Contains(freeItems[0].StringOr())) << slotId;
    }
    // The order counts as well as the names, so moving a slot in the config fails here.
    EXPECT_THAT(slotIds, ElementsAre("Keep", "Garden", "Fountain", "Banner", "Statue", "Stall", "Tower", "Pond"));
    EXPECT_GE(itemIds.size(), 20u);
}

TEST(ShippedHomebaseTest, TheGardenOpensByItselfAndItsCheapHedgeIsLeftToBuy) {
    for (const Json& slot : ItemsOf(Content().Config("HomebaseConfig")["slots"])) {
        if (slot["slotId"].StringOr() != "Garden")
            continue;
        EXPECT_TRUE(ItemsOf(slot["prereqs"]).empty());
        const Json& reward = RewardsOf(slot["slotShopItemConfig"])[0];
        // Looks at the first free item only. The check that the slot still lists the hedge keeps
        // this one from passing merely because the hedge is gone.
        EXPECT_NE(ItemsOf(reward["freeItems"])[0].StringOr(), "Garden_Hedge") << "the tutorial has the player buy it";
        std::vector<std::string> items;
        for (const Json& item : ItemsOf(slot["items"]))
            items.push_back(item["itemId"].StringOr());
        EXPECT_THAT(items, testing::Contains("Garden_Hedge"));
        return;
    }
    FAIL() << "no Garden";
}

TEST(ShippedHomebaseTest, TheCoinsOfTheRoadThroughEveryTownBuyEveryDecorationThatIsNotGiven) {
    // Town coins come only on leaving a town; a level without its own entry pays as the one below it.
    const Json& byLevel = Content().Config("LootsConfig")["onPrestigeRewards"];
    // The last town is never left, so only the levels below this count pay. With 4 towns and
    // entries for levels 1 and 3, the road earns level 1's coins twice and level 3's once.
    const size_t towns = ItemsOf(Content().Config("prestige/Levels")).size();
    ASSERT_GT(towns, 1u);
    double earned = 0;
    const Json::Array* paid = nullptr;
    for (size_t level = 1; level < towns; ++level) {
        if (const Json& own = byLevel[std::to_string(level)]; !ItemsOf(own).empty())
            paid = &ItemsOf(own);
        // Level 1 needs an entry of its own, as there is none below it to fall back on.
        ASSERT_NE(paid, nullptr) << "nothing paid on leaving town " << level;
        for (const Json& reward : *paid)
            if (reward["resourceName"].StringOr() == "CityCoin")
                earned += reward["amount"].DoubleOr(0);
    }

    double prices = 0;
    for (const Json& slot : ItemsOf(Content().Config("HomebaseConfig")["slots"])) {
        const Json::Array& freeItems = ItemsOf(RewardsOf(slot["slotShopItemConfig"])[0]["freeItems"]);
        for (const Json& item : ItemsOf(slot["items"])) {
            // Free items come with their slot, so their prices are left out of the sum.
            const bool given = std::ranges::any_of(
                freeItems, [&](const Json& id) { return id.StringOr() == item["itemId"].StringOr(); });
            if (!given)
                prices += item["itemShopItemConfig"]["resourceCostAmount"].DoubleOr(0);
        }
    }
    // Without this, a config with neither coins nor prices would pass the comparison below, where
    // an exact match is enough.
    EXPECT_GT(earned, 0);
    EXPECT_LE(prices, earned) << "a player who spends every coin on decorations still cannot own them all";
}

// Searches the printed JSON, so the coin is found at any depth. The quotes keep longer names that
// merely begin with CityCoin from matching.
bool PaysCityCoin(const Json& rewards) {
    return rewards.Dump().find("\"CityCoin\"") != std::string::npos;
}

// The homebase and its coins come with its tutorial: the homebase opens where the tutorial can start, and no coin is
// paid on the way to its town, so that the tutorial's grant is what the player first buys with.
TEST(ShippedHomebaseTest, NoHomebaseGoodsReachThePlayerBeforeTheHomebaseTutorialsTown) {
    Json gate;
    for (const Json& tutorial : ItemsOf(Content().Config("TutorialsConfig")["tutorials"]))
        if (tutorial["name"].StringOr() == "FTUETutorialHomebase")
            gate = tutorial["prereqs"];
    int town = 0;
    for (const Json& prereq : ItemsOf(gate))
        if (prereq["$type"].StringOr() == "PrestigeLevelPrerequisite")
            town = prereq["prestigeLevel"].IntOr(0);
    // Fails when the tutorial or its level prerequisite is not found, as town is then still 0.
    // Town 1 fails too: no level lies before it, and the checks below would test nothing.
    ASSERT_GT(town, 1);

    const Json::Array& opens = ItemsOf(Content().Config("HomebaseConfig")["prereqs"]);
    // The homebase may ask for more than the tutorial does, but not for less.
    for (const Json& prereq : ItemsOf(gate))
        EXPECT_THAT(opens, testing::Contains(prereq)) << prereq.Dump();

    // A prestige out of a level pays that level's rewards in the next town.
    for (const auto& [level, rewards] : Content().Config("LootsConfig")["onPrestigeRewards"].members())
        EXPECT_FALSE(std::stoi(level) < town && PaysCityCoin(rewards)) << "a prestige out of level " << level;

    // A district's reward is claimed once its last level is left behind.
    int last = 0;
    for (const Json& district : ItemsOf(Content().Config("PrestigeConfig")["mapConfigs"])) {
        // Adds up to the number of the district's last level. Districts of 3 and 4 levels end at 3
        // and 7, so with the tutorial in town 5 only the first must pay no coins. A district
        // without a count is taken as one level.
        last += district["prestigeLevels"].IntOr(1);
        EXPECT_FALSE(last < town && PaysCityCoin(district["rewards"])) << district["name"].StringOr();
    }
}

} // namespace
