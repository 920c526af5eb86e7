#include "meta/homebase/views/HomebaseItem.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/SpriteEffects.h"

DESCRIBE(HomebaseItem, BaseBehaviour, animator, shinyElements, grayElements);

void HomebaseItem::PlayBounceAnimation() {}
void HomebaseItem::TriggerShiny(bool) {}
void HomebaseItem::TriggerGray(bool) {}
