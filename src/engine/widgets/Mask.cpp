/*
 * Narrows the clip handed down, so nested masks can only shrink it.
 */
#include "engine/widgets/Mask.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(Mask, Component);

void Mask::AffectChildren(DrawState& state) {
    state.clip = state.clip.Intersection(node().worldBounds());
}
