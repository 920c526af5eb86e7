/*
 * Registers the page base class, which binds no members.
 */
#include "ui/dialogs/BaseDialogPage.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(BaseDialogPage, BaseBehaviour);
