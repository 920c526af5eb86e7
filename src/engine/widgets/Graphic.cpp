#include "engine/widgets/Graphic.h"

#include "engine/layout/Layout.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(Graphic, Component, color, raycastTarget);

void Graphic::OnSizeChanged() {
    Layout::MarkChanged(node());
}
