#include "progression/prestige/views/SoftWallInfoDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtil.h"
#include "progression/prestige/PrestigeManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(SoftWallInfoDialog, ConfirmDialog, currentAmountText, nextAmountText);

SoftWallInfoDialog* DialogHelper::DisplaySoftWallInfoDialog(bool hideCurrentDialog) {
    return Display<SoftWallInfoDialog>(hideCurrentDialog);
}

void SoftWallInfoDialog::Populate() {
    const auto alert = std::make_shared<Options>();
    alert->titleText = LocalizationManager::instance().GetText("AlertTitle_SoftWallInfo");
    alert->messageText = LocalizationManager::instance().GetText("AlertMessage_SoftWallInfo");
    ConfirmDialog::Populate(alert);

    const PrestigeManager& prestige = PrestigeManager::instance();
    SetText(currentAmountText, StringUtil::FormatFloat(prestige.GetProductionBonus()) + "x", true);
    SetText(nextAmountText, StringUtil::FormatFloat(prestige.GetNextProductionBonus()) + "x", true);
}
