#include "ui/effects/AnimationEventHandler.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(AnimationEventHandler, Component, HandleAnimationEvent);

void AnimationEventHandler::HandleAnimationEvent() {
    // A copy, since the callback may set the next one.
    if (const Action callback = m_callback)
        callback();
}
