#pragma once

#include "engine/layout/Layout.h"

/// A component whose coming, going and resizing changes the layout around it. After assigning one of its fields at run
/// time, call `Layout::MarkChanged`.
class LayoutPart : public Component {
protected:
    void OnEnable() override { Layout::MarkChanged(node()); }
    void OnDisable() override { Layout::MarkChanged(node()); }
    void OnSizeChanged() override { Layout::MarkChanged(node()); }
};
