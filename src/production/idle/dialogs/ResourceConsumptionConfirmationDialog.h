/*
 * Declares the confirmation for a multiplied payout, the options that carry its amounts and price,
 * and the helper that opens it.
 */
#pragma once

#include "state/resources/ResourceManager.h"
#include "ui/dialogs/ConfirmDialog.h"

class IconAndLabelBehaviour;
class ResourceCost;

/// Asks before a resource is spent on multiplying an absence's earnings.
class ResourceConsumptionConfirmationDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        int multiplier = 1;
        // Populate reads the POINTS entry alone.
        ResourceAmounts resourcesEarned;
        // Null hides the cost panel. Populate takes the icon and the amount from it and does not
        // spend it.
        std::shared_ptr<ResourceCost> resourceCost;
    };

    void Populate(std::shared_ptr<Options> options);

    Ref<Label> originalAmountText;
    Ref<Label> bonusAmountText;
    Ref<IconAndLabelBehaviour> costPanel;
};

namespace DialogHelper {

ResourceConsumptionConfirmationDialog*
DisplayResourceConsumptionConfirmDialog(std::shared_ptr<ResourceConsumptionConfirmationDialog::Options> options,
                                        bool hideCurrentDialog = false);

} // namespace DialogHelper
