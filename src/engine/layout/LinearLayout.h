#pragma once

#include "engine/layout/LayoutGroup.h"

/// Children in one line. Each keeps its own size unless the fields below, or its own `LayoutElement` or
/// `ContentFitter`, say otherwise; a scaled child takes its scaled size. Where room is short, those sized by their
/// content give way.
class LinearLayout : public LayoutGroup {
public:
    LayoutSize Measure(int axis) override;
    void Arrange(int axis) override;

    float spacing = 0;
    /// Labels and groups among the children get the size of their content.
    bool fitChildWidth = false;
    bool fitChildHeight = false;
    /// The children fill the group: across the line each does, along it they share the room.
    bool expandChildWidth = false;
    bool expandChildHeight = false;

protected:
    explicit LinearLayout(int axis) : m_axis(axis) {}

private:
    /// In this group's space: a scaled child takes its scaled size.
    LayoutSize MeasureChild(const Node& child, int axis) const;
    LayoutSize MeasureUnscaled(const Node& child, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int m_axis;
};

/// From left to right.
class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};
