/*
 * Tries out cell layouts with cells that hold plain numbers. A `Number` goes in through the
 * layout, which makes a `NumberCell` for it and sorts by `CompareTo`; the tests read the values
 * back from the nodes. Time comes from a virtual clock that each cell moves on as it is filled, so
 * slices do not depend on the machine's speed. The pooled layouts are put together by hand instead
 * of from a view.
 */
#include "engine/layout/Layout.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "support/SceneTest.h"
#include "ui/cells/BaseAssetPoolCellLayout.h"
#include "ui/cells/BaseCellLayoutDialog.h"
#include "ui/cells/BaseVisibleCell.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

namespace {

struct Number : ICellData {
    Number(std::string id, int value) : id(std::move(id)), value(value) {}
    std::string GetId() const override { return id; }

    std::string id;
    int value;
};

/// Takes two milliseconds to fill.
class NumberCell : public BaseVisibleCell<Number> {
public:
    // Slices are cut by time, so the virtual clock has to move here or a long fill would never use
    // up its share. The cast needs the `Clock` service to be a `VirtualClock`.
    void Populate(std::shared_ptr<Number> number) override {
        BaseCell::Populate(std::move(number));
        static_cast<VirtualClock&>(Service<Clock>()).Advance(0.002);
    }
    int CompareTo(const NumberCell& other) const { return data->value - other.data->value; }

    int refreshes = 0;

private:
    void RefreshInternal() override { ++refreshes; }
};
class NumberLayout : public BaseCellLayout<NumberCell> {};
class PooledNumberLayout : public BaseAssetPoolCellLayout<NumberCell> {};
class NumberDialog : public BaseCellLayoutDialog<NumberLayout> {};

DESCRIBE(NumberCell, BaseBehaviour, spriteRenderer);
DESCRIBE(NumberLayout, AnyCellLayout);
DESCRIBE(PooledNumberLayout, AnyCellLayout);
DESCRIBE(NumberDialog, BaseDialog, cellLayout);

class CellLayoutTest : public SceneTest {
protected:
    CellLayoutTest() {
        AddFiles(
            {{"views/NumberCell.json", R"({"NumberCell": {"spriteRenderer": "#"}, "children": [{"name": "Face"}]})"},
             {"views/NumberDialog.json", R"({"size": [400, 500], "Mask": {}, "Button": {},
                      "ScrollView": {"content": "#List"}, "NumberDialog": {"cellLayout": "#"},
                      "NumberLayout": {"layoutGroup": "#List", "cellPrefab": "NumberCell"},
                      "children": [{"name": "List", "anchor": "stretch-top", "ColumnLayout": {},
                                    "ContentFitter": {"vertical": true}}]})"}});
        dialog = Template::Find("NumberDialog").Instantiate<NumberDialog>();
        layout = dialog->cellLayout;
    }

    static std::shared_ptr<Number> Item(std::string id, int value) { return std::make_shared<Number>(id, value); }
    // Runs against the cells' ascending order, so a sorted result proves that the layout sorted:
    // `Countdown(3)` gives 3, 2, 1, and zero gives an empty list.
    static NumberLayout::DataList Countdown(int from) {
        NumberLayout::DataList items;
        for (int value = from; value > 0; --value)
            items.push_back(Item(std::to_string(value), value));
        return items;
    }
    /// In the order of the nodes.
    std::vector<int> Shown() const {
        std::vector<int> values;
        for (const Node* cell : layout->layoutGroup->children())
            values.push_back(cell->GetComponent<NumberCell>()->data->value);
        return values;
    }

    Ref<NumberDialog> dialog;
    Ref<NumberLayout> layout;
};

TEST_F(CellLayoutTest, IndexesSortsAndRefusesRepeatedIds) {
    // The second `c` and the null are refused, while both items with an empty id get in, since an
    // empty id is not indexed and cannot clash. That leaves 3, 5, 1 and 4.
    layout->PopulateCells({Item("c", 3), Item("", 5), Item("c", 9), nullptr, Item("a", 1), Item("", 4)});
    EXPECT_THAT(Shown(), ElementsAre(1, 3, 4, 5));
    EXPECT_THAT(layout->GetCellIds(), ElementsAre("a", "c"));
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("Cannot add cell; cell panel already contains c.", "Cannot add cell; cellData is null."));
    EXPECT_EQ(layout->GetCell(1), layout->GetCell("c"));
    EXPECT_EQ(layout->GetCell(-1), nullptr);
    EXPECT_EQ(layout->GetCell(4), nullptr);

    layout->RemoveCell("a");
    // The node goes without the layout being asked; `c` must be free again all the same, or adding
    // it anew would be refused.
    layout->GetCell("c")->node().Destroy();
    EXPECT_EQ(layout->AddCell(Item("c", 7)), layout->GetCell("c"));
    layout->SortCells([](const NumberCell& a, const NumberCell& b) { return a.data->value >= b.data->value; });
    EXPECT_THAT(Shown(), ElementsAre(7, 5, 4));
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(CellLayoutTest, ALongListFillsInSlicesBehindALockedDialog) {
    dialog->StartPopulateCellsRoutine(Countdown(250), true, false);
    dialog->StartPopulateCellsRoutine(Countdown(3), true, false);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("already running")));
    // `exchange` returns the last count and stores the new one, so the difference is one slice: 33
    // or 34 cells at 2 ms, about 67 ms. Seven slices make 231 to 238 cells; the rest of the 250
    // arrive in the step that ends the fill, so the loop never measures that smaller slice.
    for (int filled = 0; dialog->populating(); Step()) {
        ASSERT_THAT(layout->GetCellCount() - std::exchange(filled, layout->GetCellCount()), AllOf(Ge(33), Le(34)));
        EXPECT_FALSE(layout->layoutGroup->activeSelf());
        EXPECT_FALSE(dialog->node().GetComponent<Button>()->interactable);
    }
    EXPECT_THAT(Shown(), SizeIs(250));
    EXPECT_TRUE(std::ranges::is_sorted(Shown()));
    EXPECT_TRUE(layout->layoutGroup->activeSelf());
    EXPECT_TRUE(dialog->node().GetComponent<Button>()->interactable);
}

TEST_F(CellLayoutTest, AFillThatIsStoppedOrOvertakenDoesNotLinger) {
    layout->StartPopulateCellsRoutine(Countdown(250));
    EXPECT_TRUE(layout->populating());
    layout->SetActive(false);
    layout->SetActive(true);
    Step();
    EXPECT_FALSE(layout->populating());

    layout->StartPopulateCellsRoutine(Countdown(250));
    layout->PopulateCells(Countdown(2));
    // At 33 cells or more a step, 250 need eight steps, so a fill still alive would show within
    // twenty.
    Step(20);
    EXPECT_THAT(Shown(), ElementsAre(1, 2));
}

TEST_F(CellLayoutTest, ACellOutOfViewPutsOffItsRefreshUntilItScrollsIn) {
    layout->PopulateCells(Countdown(20));
    Step(2);
    // The first cell refreshes on both requests; for the last one, out of view, they merge into a
    // single refresh once it scrolls in.
    layout->RefreshCells();
    layout->RefreshCells();
    const NumberCell& last = *layout->GetCell(19);
    EXPECT_EQ(layout->GetCell(0)->refreshes, 2);
    EXPECT_EQ(last.refreshes, 0);
    EXPECT_FALSE(last.node().FindChild("Face")->activeSelf());

    dialog->node().GetComponent<ScrollView>()->SetVerticalNormalizedPosition(0);
    Step(3);
    EXPECT_EQ(last.refreshes, 1);
    EXPECT_TRUE(last.node().FindChild("Face")->activeSelf());
    EXPECT_FALSE(layout->GetCell(0)->visible());
}

TEST_F(CellLayoutTest, PooledCellsOutliveTheirLayout) {
    const auto makeLayout = [this]() -> PooledNumberLayout& {
        auto& pooled = Spawn<PooledNumberLayout>();
        pooled.layoutGroup = &pooled.node();
        pooled.cellPrefab = Template::Find("NumberCell");
        return pooled;
    };
    PooledNumberLayout& first = makeLayout();
    // A `Ref` turns false once its object is destroyed, which tells whether the cell survived its
    // layout.
    const Ref<NumberCell> cell = first.AddCell(Item("a", 1));
    first.node().Destroy();
    Step();
    ASSERT_TRUE(cell);
    EXPECT_EQ(makeLayout().AddCell(Item("b", 2)), cell);
    EXPECT_TRUE(cell->node().activeInHierarchy());
}

} // namespace
