/*
 * Shows a fixed explanation of the soft wall together with two production bonuses. Populate first
 * gives the base dialog its title and message, then reads both bonuses from PrestigeManager and
 * formats them in the same way.
 */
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
    // The caller passes no options, so the ones that the base dialog needs are made here.
    const auto alert = std::make_shared<Options>();
    alert->titleText = LocalizationManager::instance().GetText("AlertTitle_SoftWallInfo");
    alert->messageText = LocalizationManager::instance().GetText("AlertMessage_SoftWallInfo");
    ConfirmDialog::Populate(alert);

    // No extra bonus is said in words: "0x" would read as production times nothing.
    const auto format = [](double bonus) {
        // Only a bonus of exactly 0 is put in words; 0.5 is shown as a number followed by "x".
        return bonus == 0 ? LocalizationManager::instance().GetText("SoftWallInfo_NoBonus")
                          : StringUtil::FormatFloat(bonus) + "x";
    };
    const PrestigeManager& prestige = PrestigeManager::instance();
    SetText(currentAmountText, format(prestige.GetProductionBonus()), true);
    SetText(nextAmountText, format(prestige.GetNextProductionBonus()), true);
}
