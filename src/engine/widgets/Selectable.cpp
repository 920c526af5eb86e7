/*
 * Turns the press flag and the `interactable` fields into the look of a control. The pointer
 * handlers only set the flag; `Affect` and `AffectChildren` read it at each draw and write the
 * result into the image's override sprite and the draw state. `Reach` has to cover whatever those
 * two can move.
 */
#include "engine/widgets/Selectable.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/CanvasGroup.h"

DESCRIBE(Selectable, Component, interactable, transition, image, pressedSprite, disabledSprite, pressedDepth,
         clickSound);

namespace {

constexpr float PRESSED_SCALE = 0.94f;

} // namespace

void Selectable::OnCreate() {
    if (!image)
        image = node().GetComponent<Image>();
}

// The press is forgotten here, so that the control does not come back looking pressed.
void Selectable::OnDisable() {
    m_pressed = false;
    if (image)
        image->overrideSprite = nullptr;
}

void Selectable::PlayClickSound() const {
    if (!clickSound.empty())
        clickSoundEvent.Raise(clickSound);
}

// One enabled group that is not interactable blocks the control from any height above it, whatever
// nearer groups say. A disabled group is passed over.
bool Selectable::IsInteractable() const {
    for (const Node* above = &node(); above; above = above->parent())
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return interactable;
}

// The look is worked out as the control is drawn, so that `interactable` can be a plain field.
void Selectable::Affect(DrawState& state) {
    const bool swaps = transition == Transition::SpriteSwap;
    if (image)
        image->overrideSprite = !swaps          ? nullptr
                                : !interactable ? disabledSprite
                                : isPressed()   ? pressedSprite
                                                : nullptr;
    if (!interactable && transition != Transition::None && !(swaps && disabledSprite))
        state.grayscale = true;
    if (transition == Transition::Shrink && isPressed()) {
        const Vec2 centre = node().worldBounds().center();
        // Scaling about a centre c needs the origin c * (1 - scale). With c at 100 that is 6, and
        // 100 * 0.94 + 6 is 100 again, so the middle stays put.
        state.nudge = state.nudge * Affine::From(centre * (1 - PRESSED_SCALE), 0, {PRESSED_SCALE, PRESSED_SCALE});
    }
}

Rect Selectable::Reach() const {
    // The children that sink may lie outside this node's rectangle, so it gives no bound for them.
    if (pressedDepth != 0)
        return Anywhere();
    const Rect rect = Affine{}.Bounds(node().rect());
    return Rect::FromCorners(rect.min() - Vec2{1, 1}, rect.max() + Vec2{1, 1});
}

void Selectable::AffectChildren(DrawState& state) {
    if (transition == Transition::SpriteSwap && isPressed())
        state.nudge.origin.y -= pressedDepth;
}
