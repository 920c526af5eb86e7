/*
 * Binds the loading dialog to its template, with nothing bound beyond its base.
 */
#include "ui/dialogs/LoadingDialog.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(LoadingDialog, BaseDialog);
