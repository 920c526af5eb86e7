#pragma once

#include "ui/dialogs/BaseDialog.h"

/// A spinner that holds the player until whoever opened it closes it.
class LoadingDialog : public BaseDialog {
public:
    void Populate() { SetSpinnerActive(true); }
};
