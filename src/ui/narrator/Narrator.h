#pragma once

#include "framework/BaseBehaviour.h"

class Animator;

/// The moods of a narrator, which are the triggers of its animator.
namespace NarratorStateName {

inline constexpr const char* NEUTRAL = "Neutral";
inline constexpr const char* HAPPY = "Happy";
inline constexpr const char* SAD = "Sad";
inline constexpr const char* ANGRY = "Angry";

} // namespace NarratorStateName

/// A narrator's figure: the root of the template "Narrator_" + id.
class Narrator : public BaseBehaviour {
public:
    void PlayState(const std::string& state);
    /// Puts the animator back into its first state.
    void Reset();

    Ref<Animator> animator;
    /// Given to the figure when a panel takes it.
    Vec2 scale{1, 1};
};
