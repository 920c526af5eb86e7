#pragma once

#include <string>

#include "engine/render/DrawList.h"

/// Lifts its node and all below it out of the tree's order of drawing, and out of the masks above it.
class Canvas : public Visual {
public:
    /// Lowest first.
    static constexpr std::string_view SORTING_LAYERS[] = {"Default", "UI - Gameboard", "UI - Screen", "UI - Dialog",
                                                          "UI - Overlay"};

    void Affect(DrawState& state) override;
    /// Out of the masks above, what lies below it may draw anywhere on the screen.
    Rect Reach() const override { return Anywhere(); }

    /// Off, the canvas is drawn in its place in the tree.
    bool overrideSorting = true;
    /// One of `SORTING_LAYERS`; empty for that of the canvas above.
    std::string sortingLayer;
    /// Within the layer, higher is in front.
    int sortingOrder = 0;
    /// A name by which `Renderer::Capture` can choose this branch.
    std::string captureLayer;
    /// Drawn also while the camera is disabled, as the screen of an outside service that the game gives way to.
    bool overDisabledCamera = false;

protected:
    void OnCreate() override;
};
