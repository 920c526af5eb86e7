/*
 * Keeps a frame animation in step with an animator: the name of each state entered is looked up in
 * a table and the clip found there is played. The first matching entry wins, and without an
 * animator on the node nothing is listened to.
 */
#include "ui/effects/AnimatorStateHandler.h"

#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(StateNameToAnimationReference, void, stateName, animation);
DESCRIBE(AnimatorStateHandler, Component, skeletonGraphic, statesToAnimations);

void AnimatorStateHandler::OnCreate() {
    if (Animator* animator = node().GetComponent<Animator>()) {
        Listen(animator->stateEntered, &AnimatorStateHandler::PlayAnimationForState);
        // The event tells only of states entered from now on, so the present one is applied by
        // hand.
        PlayAnimationForState(std::string(animator->currentState()));
    }
}

std::string AnimatorStateHandler::GetAnimationForState(std::string_view stateName) const {
    const auto entry = std::ranges::find(statesToAnimations, stateName, &StateNameToAnimationReference::stateName);
    return entry == statesToAnimations.end() ? "" : entry->animation;
}

void AnimatorStateHandler::PlayAnimationForState(const std::string& stateName) {
    if (const std::string animation = GetAnimationForState(stateName); !animation.empty())
        skeletonGraphic->Play(animation);
}
