#pragma once

#include "engine/layout/LayoutGroup.h"

/// Children of one size in rows, from the top left. Each row is aligned on its own, so a short last one is centred too.
class GridLayout : public LayoutGroup {
public:
    LayoutSize Measure(int axis) override;
    void Arrange(int axis) override;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;

private:
    int ColumnCount() const;
    int RowCount(int cells) const { return (cells + ColumnCount() - 1) / ColumnCount(); }
    float LengthOf(int cells, int axis) const;
};
