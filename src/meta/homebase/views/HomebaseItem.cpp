/*
 * Passes bounce, shine and grey requests on to the engine components bound to a decoration's view,
 * skipping references that are empty, so a view may lack an animator or have no effects.
 */
#include "meta/homebase/views/HomebaseItem.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/SpriteEffects.h"

DESCRIBE(HomebaseItem, BaseBehaviour, animator, shinyElements, grayElements);

void HomebaseItem::PlayBounceAnimation() {
    if (animator)
        animator->Play(BOUNCE_STATE);
}

void HomebaseItem::TriggerShiny(bool enabled) {
    for (const Ref<ShineEffect>& shine : shinyElements)
        if (shine)
            shine->SetEnabled(enabled);
}

void HomebaseItem::TriggerGray(bool enabled) {
    for (const Ref<GrayscaleEffect>& gray : grayElements)
        if (gray)
            gray->SetEnabled(enabled);
}
