/*
 * Gives the canvas the named sorting layer at the start; with no canvas or an empty name nothing
 * is changed.
 */
#include "ui/widgets/OverrideCanvasSortingLayer.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Canvas.h"

DESCRIBE(OverrideCanvasSortingLayer, BaseBehaviour, canvas, sortingLayerName);

void OverrideCanvasSortingLayer::OnStart() {
    if (canvas && !sortingLayerName.empty())
        canvas->sortingLayer = sortingLayerName;
}
