// The ways to the doobers, the toasts and the tooltips.
#include "ui/core/ViewManager.h"

void ViewManager::PlayAllInteractableDooberMoveAnimations(bool) {
    // TODO(ui): the doober panel
}
