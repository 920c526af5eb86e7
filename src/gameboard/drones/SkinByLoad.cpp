/*
 * Switches the skin of the node's animator and the visibility of ladenOnly together; either of the
 * two may be absent.
 */
#include "gameboard/drones/SkinByLoad.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(SkinByLoad, Component, emptySkin, ladenSkin, ladenOnly);

void SkinByLoad::Show(bool laden) {
    if (Animator* animator = node().GetComponent<Animator>())
        animator->SetSkin(laden ? ladenSkin : emptySkin);
    if (ladenOnly)
        ladenOnly->SetActive(laden);
}
