/*
 * Shows the earnings before and after a multiplier together with the price. Populate writes the
 * texts and the cost panel from the options and then hands them on to ConfirmDialog; the
 * DialogHelper function opens the dialog with a cancel and a close button.
 */
#include "production/idle/dialogs/ResourceConsumptionConfirmationDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtil.h"
#include "rewards/costs/ResourceCost.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

DESCRIBE(ResourceConsumptionConfirmationDialog, ConfirmDialog, originalAmountText, bonusAmountText, costPanel);

void ResourceConsumptionConfirmationDialog::Populate(std::shared_ptr<Options> options) {
    LocalizationManager& texts = LocalizationManager::instance();
    options->titleText = texts.GetPrefixedText("ConfirmTitle_", className());
    options->messageText =
        texts.GetPrefixedText("ConfirmMessage_", className(), {{"multiplier", std::to_string(options->multiplier)}});

    SetActive(costPanel, options->resourceCost != nullptr);
    if (options->resourceCost)
        costPanel->Populate(options->resourceCost->GetIcon(), options->resourceCost->LocalizeAmount());
    // Of the resources earned, only POINTS is shown. With 500 earned and a multiplier of 3, the
    // two labels get 500 and 1500.
    const double earned = ValueOr(options->resourcesEarned, ResourceName::POINTS);
    SetText(originalAmountText, StringUtil::Abbreviate(earned));
    SetText(bonusAmountText, StringUtil::Abbreviate(earned * options->multiplier));
    // This comes last because the move gives options away, and the lines above still read it.
    ConfirmDialog::Populate(std::move(options));
}

ResourceConsumptionConfirmationDialog* DialogHelper::DisplayResourceConsumptionConfirmDialog(
    std::shared_ptr<ResourceConsumptionConfirmationDialog::Options> options, bool hideCurrentDialog) {
    return DisplayWithButtons<ResourceConsumptionConfirmationDialog>(options, {.cancel = true, .close = true},
                                                                     hideCurrentDialog);
}
