#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// How the player leaves a simulated ad.
enum class OverlayAnswer { Watch, Close };

/// The stand-in for the ad service's own screen over the game: it says that it is simulated and answers by its
/// buttons, Watch (to the end) and Close. The back key closes it, and the game beneath does not see it.
class LocalAdOverlay : public Component {
public:
    void OnWatchClick() { Answer(OverlayAnswer::Watch); }
    void OnCloseClick() { Answer(OverlayAnswer::Close); }

    std::function<void(OverlayAnswer)> onAnswer;

    static bool IsShown() { return s_shown > 0; }

private:
    void OnEnable() override { ++s_shown; }
    void OnDisable() override { --s_shown; }
    void OnUpdate() override;
    void Answer(OverlayAnswer answer);

    static inline int s_shown = 0;
};
