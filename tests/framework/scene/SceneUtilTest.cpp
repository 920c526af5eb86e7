/*
 * Tries the helpers that search, change and clear a tree of nodes, on the small tree that the
 * fixture shows.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "framework/BaseBehaviour.h"
#include "framework/scene/GameObjectUtil.h"
#include "support/ViewTest.h"

using testing::ElementsAre;

namespace {

class SceneUtilTest : public ViewTest {
protected:
    // Joins the names in the order found, so one string checks both the choice and the order.
    std::string Search(Include include, bool includeParent, int depth) {
        std::string names;
        for (const Button* button :
             GameObjectUtil::GetComponentsInChildren<Button>(&top, include, includeParent, depth))
            names += button->node().name();
        return names;
    }

    Node& top = Show(R"({"name": "T", "Button": {}, "CanvasGroup": {"alpha": 0.5}, "children": [
        {"name": "A", "Button": {}, "children": [
            {"name": "C", "Button": {}, "children": [{"name": "E", "Button": {}}]}]},
        {"name": "B", "active": false, "Button": {}, "children": [{"name": "D", "Button": {}}]},
        {"name": "Plain"}]})");
};

TEST_F(SceneUtilTest, SearchesLevelByLevelAndLeavesOutInactiveBranches) {
    EXPECT_EQ(Search(Include::Inactive, false, 0), "AB");
    // Depth 0 stops at the children and depth 1 at the grandchildren, so E is still left out.
    EXPECT_EQ(Search(Include::Inactive, true, 1), "TABCD");
    // D is not switched off itself but goes with its inactive parent B.
    EXPECT_EQ(Search(Include::ActiveOnly, false, 9), "ACE");

    // Both searches begin at the parent, so C's own button and name don't count.
    EXPECT_EQ(ComponentUtil::GetComponentInAncestors<Button>(&Find("C"))->node().name(), "A");
    EXPECT_FALSE(GameObjectUtil::FindAncestor(&Find("C"), "C"));
    EXPECT_THAT(log.warnings, ElementsAre("Could not find ancestor C of C."));
}

TEST_F(SceneUtilTest, ChangesReachInactiveChildrenToo) {
    BaseBehaviour::SetInteractable(&top, false);
    EXPECT_FALSE(Find<Button>("D").interactable);

    GameObjectUtil::DestroyChildrenWithComponent<Button>(&top, false);
    // Without the immediate flag, A and B stay counted until the next step; with it, as at the
    // end, they go at once.
    EXPECT_EQ(top.childCount(), 3);
    Step();
    ASSERT_EQ(top.childCount(), 1);
    EXPECT_EQ(ComponentUtil::AddComponentCopy(&Find("Plain"), top.GetComponent<CanvasGroup>())->alpha, 0.5f);
    GameObjectUtil::DestroyChildren(&top, true);
    EXPECT_EQ(top.childCount(), 0);
}

} // namespace
