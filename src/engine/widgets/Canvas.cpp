/*
 * Reports an unknown sorting layer on creation and writes the canvas's settings into the drawing
 * state.
 */
#include "engine/widgets/Canvas.h"

#include "engine/scene/Scene.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(Canvas, Component, overrideSorting, sortingLayer, sortingOrder, captureLayer, overDisabledCamera);

void Canvas::OnCreate() {
    if (!sortingLayer.empty() && !Contains(SORTING_LAYERS, sortingLayer))
        Log::Error("{} names the unknown sorting layer \"{}\".", node().path(), sortingLayer);
}

void Canvas::Affect(DrawState& state) {
    if (!captureLayer.empty())
        state.captureLayer = captureLayer;
    state.overDisabledCamera = state.overDisabledCamera || overDisabledCamera;
    if (!overrideSorting)
        return;
    // An empty or unknown name keeps the inherited layer; "UI - Screen" gives 2.
    if (const auto* layer = std::ranges::find(SORTING_LAYERS, sortingLayer); layer != std::end(SORTING_LAYERS))
        state.sortingLayer = int(layer - SORTING_LAYERS);
    state.sortingOrder = sortingOrder;
    // Replaces the inherited clip instead of narrowing it, which frees the branch from masks
    // above.
    state.clip = Scene::Current().root().rect();
}
