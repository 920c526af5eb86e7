/*
 * Opens the transition dialog and ties its closing to three events: the loading panel going away,
 * the callback of its animation, and the dialog itself being hidden.
 */
#include "progression/prestige/views/PrestigeTransitionDialog.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/effects/AnimationEventHandler.h"

DESCRIBE(PrestigeTransitionDialog, BaseDialog, animator, animationEventHandler);

PrestigeTransitionDialog* DialogHelper::DisplayPrestigeTransitionDialog(int prestigeLevel, bool hideCurrentDialog) {
    return Display<PrestigeTransitionDialog>(hideCurrentDialog, prestigeLevel);
}

void PrestigeTransitionDialog::OnCreate() {
    Listen(ViewManager::onhideLoadingPanel, [this] { Close(); });
    // The handler is optional; without one the dialog still closes when the loading panel is
    // hidden.
    if (animationEventHandler)
        animationEventHandler->SetCallback(Guard([this] { Close(); }));
}

void PrestigeTransitionDialog::OnHidden() {
    BaseDialog::OnHidden();
    Close();
}
