/*
 * Places the children row by row in cells of equal size. The number of rows follows from the
 * width, so the width must be settled before the height is measured.
 */
#include "engine/layout/GridLayout.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(GridLayout, LayoutGroup, cellSize, spacing, columns);

namespace {

constexpr float MOST_COLUMNS = 1000;

} // namespace

int GridLayout::ColumnCount() const {
    // A row has one gap fewer than cells, so one gap is added to the room: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The 0.01 absorbs rounding.
    const float fitting = (InnerLength(0) + spacing.x + 0.01f) / (cellSize.x + spacing.x);
    // Limited before the conversion to int; at least 1, because `RowCount` divides by it.
    return int(std::fmin(std::fmax(columns > 0 ? float(columns) : fitting, 1.f), MOST_COLUMNS));
}

float GridLayout::LengthOf(int cells, int axis) const {
    return cells == 0 ? 0 : float(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

LayoutSize GridLayout::Measure(int axis) {
    const int cells = int(Members().size());
    const int count = axis == 0 ? std::min(cells, ColumnCount()) : RowCount(cells);
    const float length = LengthOf(count, axis) + PaddingAlong(axis);
    return {length, length};
}

void GridLayout::Arrange(int axis) {
    const std::vector<Node*> members = Members();
    const int cells = int(members.size()), perRow = ColumnCount();
    for (int index = 0; index < cells; ++index) {
        const int row = index / perRow;
        const int count = axis == 0 ? std::min(perRow, cells - row * perRow) : RowCount(cells);
        const float offset = float(axis == 0 ? index % perRow : row) * (cellSize[axis] + spacing[axis]);
        Place(*members[index], axis, AlignedStart(axis, LengthOf(count, axis)) + offset, cellSize[axis]);
    }
}
