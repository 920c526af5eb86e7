/*
 * Late in each update, shrinks the node by the tighter of two ratios: 200 by 100 in a 100 by 100
 * parent gives 0.5.
 */
#include "engine/layout/ScaleToFit.h"

#include "engine/scene/Node.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(ScaleToFit, Component, size);

void ScaleToFit::OnLateUpdate() {
    const Node* parent = node().parent();
    if (!parent || size.x <= 0 || size.y <= 0)
        return;
    const Vec2 room = parent->size();
    const float scale = std::min({1.f, room.x / size.x, room.y / size.y});
    if (node().scale() != Vec2{scale, scale})
        node().SetScale(scale);
}
