/*
 * Turns a mood into an animator trigger; without an animator, PlayState just logs a warning and
 * Reset does nothing.
 */
#include "ui/narrator/Narrator.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(Narrator, BaseBehaviour, animator, scale);

void Narrator::PlayState(const std::string& state) {
    if (animator)
        animator->SetTrigger(state);
    else
        Log::Warning("Cannot play narrator state; animator is not set.");
}

void Narrator::Reset() {
    if (animator)
        animator->Rebind();
}
