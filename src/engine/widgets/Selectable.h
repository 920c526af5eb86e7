#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/widgets/Image.h"

enum class Transition {
    None,
    Shrink,     ///< A little smaller while pressed, grey while disabled.
    SpriteSwap, ///< Other sprites on `image`; the children sink while pressed.
};
DESCRIBE_ENUM(Transition, None, Shrink, SpriteSwap);

/// A control that can be pressed and switched off. The pointer reaches it anywhere in its node's rectangle.
class Selectable : public Visual, public IPointerHandler {
public:
    /// `interactable`, and under no canvas group that is not.
    bool IsInteractable() const;
    bool isPressed() const { return m_pressed && IsInteractable(); }

    void OnPointerDown(const PointerEvent&) override { m_pressed = true; }
    void OnPointerUp(const PointerEvent&) override { m_pressed = false; }
    void OnPointerEnter(const PointerEvent&) override { m_pressed = true; }
    void OnPointerExit(const PointerEvent&) override { m_pressed = false; }
    void Affect(DrawState& state) override;
    void AffectChildren(DrawState& state) override;
    /// Pressed, it shrinks what lies below it towards the middle of its rectangle, which it therefore reaches, or
    /// sinks it by `pressedDepth`.
    Rect Reach() const override;

    bool interactable = true;
    Transition transition = Transition::Shrink;
    /// The node's own unless the template names another.
    Ref<Image> image;
    Sprite pressedSprite;
    /// Without one, a disabled control turns grey.
    Sprite disabledSprite;
    float pressedDepth = 0;
    /// Empty for a silent control.
    std::string clickSound = "UI_Click";

    /// A control that has a sound was clicked; the game plays it.
    static inline Event<const std::string&> clickSoundEvent;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void PlayClickSound() const;

private:
    bool m_pressed = false;
};
