#pragma once

#include <vector>

#include "framework/BaseBehaviour.h"

class Animator;
class GrayscaleEffect;
class ShineEffect;

/// The root of a decoration's view: how it bounces, shines and greys.
class HomebaseItem : public BaseBehaviour {
public:
    static constexpr const char* BOUNCE_STATE = "Bounce";

    /// Plays "Bounce" again from its start.
    void PlayBounceAnimation();
    void TriggerShiny(bool enabled);
    void TriggerGray(bool enabled);

    Ref<Animator> animator;
    std::vector<Ref<ShineEffect>> shinyElements;
    std::vector<Ref<GrayscaleEffect>> grayElements;
};
