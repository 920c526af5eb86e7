/*
 * Stacks the expedition dialog on a click and populates it, or does nothing when no dialog comes
 * back.
 */
#include "meta/expedition/views/ExpeditionButton.h"

#include "engine/scene/ViewBinding.h"
#include "meta/expedition/views/ExpeditionDialog.h"

DESCRIBE(ExpeditionButton, BaseBehaviour, OnClick);

void ExpeditionButton::OnClick() {
    if (const Ref<ExpeditionDialog> dialog = ViewManager::instance().StackDialog<ExpeditionDialog>(false))
        dialog->Populate();
}
