#pragma once

#include <string>

#include "engine/scene/Component.h"

class FrameAnimation;

struct StateNameToAnimationReference {
    std::string stateName;
    /// The name of a clip.
    std::string animation;
};

/// Lets the states of the animator on its node choose the clip that `skeletonGraphic` loops.
class AnimatorStateHandler : public Component {
public:
    /// Empty for a state without an entry.
    std::string GetAnimationForState(std::string_view stateName) const;
    /// A state without an entry leaves the clip that is playing.
    void PlayAnimationForState(const std::string& stateName);

    Ref<FrameAnimation> skeletonGraphic;
    std::vector<StateNameToAnimationReference> statesToAnimations;

private:
    void OnCreate() override;
};
