/*
 * Multiplies opacity down the tree: 0.5 inside 0.5 gives 0.25.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(CanvasGroup, Component, alpha, interactable, blocksRaycasts);

void CanvasGroup::Affect(DrawState& state) {
    state.alpha *= std::clamp(alpha, 0.f, 1.f);
    state.blocksRaycasts &= blocksRaycasts;
}
