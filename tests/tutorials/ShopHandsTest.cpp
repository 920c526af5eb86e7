/*
 * Checks the hands of a tutorial step that leads the player into the shop. The fixture writes a
 * shop of twelve chests followed by one warp, and a tutorial whose single step is ShopLeadStep,
 * then launches the game. The test opens the shop, gives the step a target low on the screen and
 * expects its own hand to be hidden while the hand at the edge shows. A tap on that edge hand must
 * then scroll the list.
 */
#include "support/GameTest.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/ScrollView.h"
#include "shop/views/ShopScreen.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialUIPointer.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "ui/core/ViewManager.h"

namespace {

/// Leads into the shop to buy the time warp "Warp", and points at `target`.
class ShopLeadStep : public FTUETutorialStep {
public:
    std::optional<ShopLead> GetShopLead() const override { return ShopLead{"Warp", 0.5f}; }
    Node* GetNavPointerTarget() const override { return target; }
    /// Over the shop, as a step there is.
    std::string GetCanvasSortingString() const override { return "UI - Dialog"; }

    // Static because the game builds the step from its config, so the test has no instance to fill
    // before the launch. It is null until the test sets it, which leaves the step without a target
    // at first.
    static inline Ref<Node> target;
};

class ShopHandsTest : public GameTest {
protected:
    ShopHandsTest() {
        // The first map is keyed by the names of the config files, the display order by the
        // category names inside them: the file Warps holds the category TimeWarp.
        SetConfig("ShopConfig", R"({"includedFileNames": {"Warps": false, "Chests": false},
                                    "categoryDisplayOrder": ["Chests", "TimeWarp"]})");
        // The warps come after a long list of chests, so the shop scrolls to reach them.
        std::string chests;
        // The comma goes before each item but the first, so the joined list stays valid JSON.
        for (int i = 0; i < 12; ++i)
            chests += fmt::format(R"({}{{"$type": "RewardShopItemConfig", "name": "Chest{}", "category": "Chests"}})",
                                  i ? "," : "", i);
        SetConfig("shop_categories/Chests",
                  R"({"shopCategoryConfig": {"name": "Chests"}, "shopItemsConfig": {"items": [)" + chests + "]}}");
        SetConfig("shop_categories/Warps", R"({"shopCategoryConfig": {"name": "TimeWarp"}, "shopItemsConfig":
            {"items": [{"$type": "TimeWarpShopItemConfig", "name": "Warp", "category": "TimeWarp", "period": 3600,
                        "resourceCostName": "Premium", "resourceCostAmount": 10}]}})");
        options.skipTutorials = false;
        SetConfig("TutorialsConfig", R"({"tutorials": [
            {"$type": "FTUETutorialConfig", "name": "FTUETutorialIntroduction", "typeName": "FTUETutorial",
             "stepTutorialNames": ["Lead"]},
            {"$type": "FTUETutorialStepConfig", "name": "Lead", "typeName": "ShopLeadStep"}]})");
        Launch();
    }
};

TEST_F(ShopHandsTest, InTheShopAStepThatLeadsThereKeepsItsOwnLowerEdgeAndTheEdgeHandScrollsToItsItem) {
    ViewManager::instance().LoadScreenByName("ShopScreen");
    game().Wait(1);
    BaseScreen* shop = ViewManager::instance().activeScreen();
    ASSERT_TRUE(shop && shop->className() == "ShopScreen");
    const float height = Scene::Current().root().size().y;
    Node& target = Node::Create("Target", &shop->node());
    target.SetWorldPosition({540, 0.4f * height});
    ShopLeadStep::target = &target;

    FTUETutorial& tutorial = *TutorialManager::instance().GetActiveFTUE();
    // The step started while its target was still null, so the pointers are refreshed once the
    // target is set.
    tutorial.ForceRefreshPointer();
    game().Wait(0.5);
    const FTUETutorialStep& step = *tutorial.activeSteps().at(0);
    ASSERT_TRUE(step.scrollNavPointer);
    // Above the board's lower edge, but below the step's own one in the shop.
    EXPECT_FALSE(step.navPointer()->IsVisible());
    EXPECT_TRUE(step.scrollNavPointer->IsVisible());

    ScrollView* scroll = static_cast<ShopScreen*>(shop)->scrollRect;
    ASSERT_NE(scroll, nullptr);
    // Content moves up, to a greater y, when the list is scrolled to what lies further down.
    const float before = scroll->content->position().y;
    game().Tap("PointerPanel/Hand");
    game().Wait(1);
    EXPECT_GT(scroll->content->position().y, before);
}

} // namespace

DESCRIBE(ShopLeadStep, FTUETutorialStep);
