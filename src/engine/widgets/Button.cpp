/*
 * Answers a click with the sound, then the event, while interactable.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(Button, Selectable, onClick);

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable())
        return;
    PlayClickSound();
    onClick.Raise();
}
