/*
 * Lays out small groups of nodes and compares the resulting rectangles, then changes content and
 * checks that sizes follow. Changes are picked up on the next step, not at once, so each test
 * steps before it measures. The last test counts arranging passes to show that an unchanged layout
 * costs nothing.
 */
#include "engine/layout/LinearLayout.h"
#include "engine/widgets/Label.h"
#include "support/ViewTest.h"

namespace {

using Edges = std::vector<std::array<int, 4>>;

class LayoutTest : public ViewTest {
protected:
    /// Left, top, width and height of each active child, from the parent's top left corner.
    static Edges ChildrenOf(const Node& parent) {
        Edges edges;
        // World y grows upwards, so the distance from the top is taken between the upper edges.
        // Inactive children are left out.
        for (const Node* child : parent.children())
            if (const Rect outer = parent.worldBounds(), inner = child->worldBounds(); child->activeSelf())
                edges.push_back({int(std::lround(inner.x - outer.x)), int(std::lround(outer.max().y - inner.max().y)),
                                 int(std::lround(inner.width)), int(std::lround(inner.height))});
        return edges;
    }
};

TEST_F(LayoutTest, PlacesChildren) {
    // The group is 400 by 300 and a child is 100 by 100 unless told otherwise. In the first case
    // 100 + 20 + 60 leaves 220, so the row starts at 110, and the inactive child adds no spacing.
    // With weights 1 and 2, the 300 beside the first child are split into 100 and 200, while the
    // ignored child stays centred at 150. The grid fits two cells of 190 with 20 between them, and
    // centres the third at 105.
    const std::pair<const char*, Edges> cases[] = {
        {R"("RowLayout": {"spacing": 20}, "children": [{}, {"active": false}, {"size": [60, 40], "pivot": [0, 1]}])",
         {{110, 100, 100, 100}, {230, 130, 60, 40}}},
        {R"("ColumnLayout": {"padding": [1, 2, 3, 4], "alignment": "BottomRight"}, "children": [{}, {}])",
         {{297, 96, 100, 100}, {297, 196, 100, 100}}},
        {R"("RowLayout": {"expandChildWidth": true, "expandChildHeight": true}, "children": [{"width": 9}, {}])",
         {{0, 0, 200, 300}, {200, 0, 200, 300}}},
        {R"("RowLayout": {}, "children": [{}, {"LayoutElement": {"flexibleWidth": 1}},
            {"LayoutElement": {"flexibleWidth": 2}}, {"LayoutElement": {"ignoreLayout": true}}])",
         {{0, 100, 100, 100}, {100, 100, 100, 100}, {200, 100, 200, 100}, {150, 100, 100, 100}}},
        {R"("RowLayout": {}, "children": [{}, {"LayoutElement": {"preferredWidth": 900}}])",
         {{0, 100, 100, 100}, {100, 100, 300, 100}}},
        // A scaled child takes its scaled size, about whatever pivot it has.
        {R"("RowLayout": {}, "children": [{"scale": [0.5, 0.5]}, {}])", {{125, 125, 50, 50}, {175, 100, 100, 100}}},
        {R"("ColumnLayout": {"spacing": 10}, "children": [{"scale": [-0.5, 0.5], "pivot": [0, 1]}, {}])",
         {{175, 70, 50, 50}, {150, 130, 100, 100}}},
        {R"("GridLayout": {"cellSize": [190, 50], "spacing": [20, 10], "alignment": "Top"}, "children": [{}, {}, {}])",
         {{0, 0, 190, 50}, {210, 0, 190, 50}, {105, 60, 190, 50}}},
    };
    for (const auto& [json, edges] : cases) {
        Node& group = Show(fmt::format(R"({{"size": [400, 300], {}}})", json));
        EXPECT_EQ(ChildrenOf(group), edges) << json;
        // Arranging a finished layout again must not move anything, or it would drift with each
        // rebuild.
        Layout::Rebuild(group);
        EXPECT_EQ(ChildrenOf(group), edges) << "changed by a second rebuild: " << json;
    }
}

TEST_F(LayoutTest, AChangeDeepInsideResizesThePanelWithinTheFrame) {
    Node& panel = Show(R"({"width": 320, "ContentFitter": {"vertical": true},
        "ColumnLayout": {"padding": 10, "fitChildHeight": true, "expandChildWidth": true}, "children": [
            {"name": "Picture"},
            {"ColumnLayout": {"fitChildHeight": true, "expandChildWidth": true},
             "children": [{"name": "Text", "Label": {"text": "Timber", "fontSize": 50}}]}]})");
    // Two paddings of 10, the picture's 100 and one line of text at 60.
    EXPECT_NEAR(panel.size().y, 20 + 100 + 60, 1);

    // The text has 300 of width after padding, so the three words wrap to three lines of 60.
    Find<Label>("Text").SetText("Timber Timber Timber");
    Step();
    EXPECT_NEAR(panel.size().y, 20 + 100 + 180, 2);

    Find("Picture").Destroy();
    Step();
    EXPECT_NEAR(panel.size().y, 20 + 180, 2);

    panel.SetActive(false);
    // The text changes while the panel is inactive, and the change has to take effect once it is
    // shown again. Only the padding of 20 is left.
    Find<Label>("Text").SetText("");
    Step();
    panel.SetActive(true);
    Step();
    EXPECT_EQ(panel.size().y, 20);
}

TEST_F(LayoutTest, NothingIsRebuiltWhileNothingChanges) {
    struct CountingRow : RowLayout {
        // Arrange runs once per axis, so a full rebuild counts as two passes.
        void Arrange(int axis) override {
            ++passes;
            RowLayout::Arrange(axis);
        }
        int passes = 0;
    };
    auto& row = Spawn<CountingRow>("Row");
    row.fitChildWidth = true;
    auto& label = Node::Create("Text", &row.node()).AddComponent<Label>();
    label.SetText("12");
    Step(5);
    // Neither setting the same text nor moving the row changes a size, so the count stays at the
    // two passes of the first layout.
    label.SetText("12");
    row.node().SetPosition({5, 5});
    Step(5);
    EXPECT_EQ(row.passes, 2);
}

} // namespace
