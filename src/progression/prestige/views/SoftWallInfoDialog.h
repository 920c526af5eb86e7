#pragma once

#include "ui/dialogs/ConfirmDialog.h"

/// Explains the soft wall, with the production bonus in force and the one that the next cycle brings.
class SoftWallInfoDialog : public ConfirmDialog {
public:
    void Populate();

    Ref<Label> currentAmountText;
    Ref<Label> nextAmountText;
};

namespace DialogHelper {

SoftWallInfoDialog* DisplaySoftWallInfoDialog(bool hideCurrentDialog = false);

} // namespace DialogHelper
