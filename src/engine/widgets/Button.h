/*
 * Declares a control that offers its clicks as an event.
 */
#pragma once

#include "engine/scene/ViewEvent.h"
#include "engine/widgets/Selectable.h"

class Button : public Selectable, public IClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override;

    ViewEvent<> onClick;
};
