/*
 * Checks how item counts change, how often an item's effect is applied and when an item counts as
 * new. The fixture configures five items that differ in limit, type or availability, and launches
 * the game on them. The tests then change counts through ItemManager and read the outcome from its
 * return values, its callbacks, the error log, the saved user or the live effect applicators.
 */
#include "state/items/ItemManager.h"

#include "production/boosts/EffectManager.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

class ItemManagerTest : public GameTest, public Tracked {
protected:
    ItemManagerTest() {
        // The text goes through fmt::format, so its own braces are doubled, and {0} stands for the
        // effect that four of the items share. The argument is not a format string and keeps
        // single braces. Relic has no effect, and its prerequisite keeps it unavailable.
        SetConfig("ItemsConfig",
                  fmt::format(R"({{"items": [
            {{"name": "Ring", "type": "Simple", "limit": 5, {0}}},
            {{"name": "Bell", "type": "Crafted", "limit": 5, "applicationLimit": 3, {0}}},
            {{"name": "Nail", {0}}},
            {{"name": "Wand", "forceApplyOnly": true, {0}}},
            {{"name": "Relic", "type": "Simple", "prereqs": [{{"$type": "DisabledPrerequisite"}}]}}]}})",
                              R"("effects": [{"$type": "MultiplyTraitEffect", "trait": "Luck", "multiple": 2}])"));
        Launch();
    }

    static ItemManager& items() { return ItemManager::instance(); }

    /// The count of each live application of the item's effect.
    static std::vector<int> Applications(const std::string& name) {
        // One element for each applicator, so {5} is a single applicator applied five times. The
        // match is by prefix: an item whose name begins with another's would be counted for both.
        std::vector<int> counts;
        for (const auto& applicator : EffectManager::instance().effectApplicators())
            if (applicator->id().starts_with("Item-" + name))
                counts.push_back(applicator->applicationCount());
        return counts;
    }
};

TEST_F(ItemManagerTest, AGrantIsWholeOrRefused) {
    std::vector<int> counts;
    Listen(items().itemCountModifiedCallbacks, [&](const std::string&, int count) { counts.push_back(count); });
    // Ring's limit is 5. 4 is taken, 4 + 2 = 6 is refused whole and leaves 4, and INT_MAX is
    // refused too, although the sum would overflow an int. The last call adds the default of 1 and
    // reaches 5. The callback gets the new count, and refused grants do not reach it.
    EXPECT_TRUE(items().AddItem("Ring", 4));
    EXPECT_FALSE(items().AddItem("Ring", 2));
    EXPECT_FALSE(items().AddItem("Ring", INT_MAX));
    EXPECT_FALSE(items().AddItem("Unheard"));
    EXPECT_TRUE(items().AddItem("Ring"));
    EXPECT_THAT(counts, ElementsAre(4, 5));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("New count exceeds item limit.", "New count exceeds item limit.",
                                              "Unable to add item Unheard, item config not found."));

    // Nail has no limit, so its count stops at INT_MAX instead of wrapping round.
    items().AddItem("Nail", INT_MAX);
    items().AddItem("Nail");
    EXPECT_EQ(items().GetItemCount("Nail"), INT_MAX);
    // A count of 0 removes the entry from the user's items rather than storing a zero.
    items().SetItemCount("Ring", 0);
    EXPECT_FALSE(UserManager::instance().GetUser()->items.contains("Ring"));
}

TEST_F(ItemManagerTest, BoostsApplyOnceForEachItemUpToItsLimit) {
    for (const char* name : {"Ring", "Bell", "Nail", "Wand"}) {
        items().AddItem(name);
        // 7 is above Ring's limit of 5 and Bell's applicationLimit of 3, which cap their
        // applications. Nail has no cap and gets all 7.
        items().SetItemCount(name, 7);
    }
    // The second pass runs after a relaunch and expects the same numbers, so a restart must
    // neither lose the effects nor add them twice.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_THAT(Applications("Ring"), ElementsAre(5));
        EXPECT_THAT(Applications("Bell"), ElementsAre(3));
        EXPECT_THAT(Applications("Nail"), ElementsAre(7));
        EXPECT_THAT(Applications("Wand"), IsEmpty());
        Launch();
    }
    // Wand is applied only when forced. Forcing it twice still gives 7 applications, not 14, and a
    // count of 0 takes them away.
    items().ApplyItemEffects("Wand", true);
    items().ApplyItemEffects("Wand", true);
    EXPECT_THAT(Applications("Wand"), ElementsAre(7));
    items().SetItemCount("Wand", 0);
    EXPECT_THAT(Applications("Wand"), IsEmpty());
}

TEST_F(ItemManagerTest, AnAvailableItemIsNewAboveTheCountLastSeen) {
    const ItemType simple[] = {ItemType::Simple};
    // Neither may count as new here: Bell is not of the type asked for, and Relic is Simple but
    // unavailable.
    items().AddItem("Bell");
    items().AddItem("Relic");
    EXPECT_FALSE(items().IsAnyItemMarkedNew(simple));

    items().AddItem("Ring", 3);
    EXPECT_TRUE(items().IsAnyItemMarkedNew(simple));
    // Marks 3 as the count last seen. Falling to 1 does not lower the mark, so going back to 3 is
    // not new, but 4 is.
    items().MarkItemAsOld(*items().GetItemConfig("Ring"));
    for (const int count : {1, 3, 4}) {
        items().SetItemCount("Ring", count);
        EXPECT_EQ(items().IsAnyItemMarkedNew(simple), count == 4) << count;
    }
}

} // namespace
