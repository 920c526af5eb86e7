/*
 * Runs the board-updating behaviour over saved boards and reads the adjusted copy from under the
 * behaviour's own node.
 */
#include "framework/editor/UpdateGameboardsFromTargetBehaviour.h"
#include "support/ViewTest.h"

namespace {

using UpdateGameboardsTest = ViewTest;

TEST_F(UpdateGameboardsTest, LinesEachBoardUpWithTheWorkingOne) {
    AddFiles({{"views/OldBoard.json", R"({"children": [
        {"name": "Road", "position": [5, 30]}, {"name": "Tree", "position": [7, 100]},
        {"name": "AdHocAdLocator1"}]})"}});
    auto& action = Spawn<UpdateGameboardsFromTargetBehaviour>();
    action.workingGameboard = &Show(R"({"children": [
        {"name": "Road", "position": [0, 10]}, {"name": "AdHocTradeLocator1", "position": [9, 9]}]})");
    auto& tool = Spawn<AffectAllPrefabsUtil>();
    tool.affectBehaviour = &action;
    tool.prefabs = {Template(), Template::Find("OldBoard")};
    tool.AffectAllPrefabs();

    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Adjusting OldBoard"));
    std::string placed;
    for (const Node* child : action.node().children().at(0)->children())
        placed += fmt::format("{} {} {}, ", child->name(), child->localPosition().x, child->localPosition().y);
    // Road takes its working place. Tree keeps its x of 7 while its y gains 20, the gap between
    // Road's old 30 and its working 10. AdHocTradeLocator1 comes in at 0 0, not at its working 9
    // 9.
    EXPECT_EQ(placed, "Road 0 10, Tree 7 120, AdHocTradeLocator1 0 0, ");
}

} // namespace
