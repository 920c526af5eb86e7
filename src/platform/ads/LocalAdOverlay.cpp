#include "platform/ads/LocalAdOverlay.h"

#include "engine/input/Input.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(LocalAdOverlay, Component, OnWatchClick, OnCloseClick);

// The answer closes the overlay, so it is taken only once.
void LocalAdOverlay::Answer(OverlayAnswer answer) {
    if (const auto answered = std::exchange(onAnswer, nullptr))
        answered(answer);
}

void LocalAdOverlay::OnUpdate() {
    if (Input::Current().WasPressed(Key::Escape))
        OnCloseClick();
}
