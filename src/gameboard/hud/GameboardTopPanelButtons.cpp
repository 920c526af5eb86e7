// What the buttons of the top bar open.

#include "content/text/LocalizationManager.h"
#include "engine/widgets/Label.h"
#include "events/UserEventManager.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeUtil.h"
#include "gameboard/dialogs/InvestmentInfoDialog.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "production/investments/AutomationSource.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/prestige/views/PrestigeConfirmDialog.h"
#include "progression/prestige/views/SoftWallInfoDialog.h"
#include "progression/trophies/TrophyType.h"
#include "progression/trophies/views/TrophiesDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/menus/MoreScreen.h"
#include "ui/narrator/CommonNarrator.h"
#include "ui/narrator/NarratorConfirmDialog.h"

namespace {

// Nothing is reset here: Prestige runs only when the player accepts. The manager is told of the
// dialog only if one was really displayed.
void DisplayPrestigeConfirmation() {
    const auto options = std::make_shared<ConfirmDialog::Options>();
    options->acceptButtonText = LocalizationManager::instance().GetPrefixedText("ConfirmButton_", "Prestige");
    options->acceptButtonCallback = [] { PrestigeManager::instance().Prestige(); };
    if (PrestigeConfirmDialog* dialog = DialogHelper::DisplayPrestigeConfirmDialog(options))
        PrestigeManager::instance().OnDisplayPrestigeConfirmDialog(*dialog);
}

// Used for the dialog's first text and again at each of its updates.
std::string DescribeWaitForGolem() {
    // Negative once the wait is over, until the next tick brings the golem.
    const AutomationSource* lender = AutomationSource::Lending();
    // Without a lender the wait counts as -1, and whatever is negative is shown as 0: -1 gives 0,
    // while 90 stays 90.
    const int seconds = std::max(0, lender ? lender->GetWaitForNextLoan() : -1);
    return LocalizationManager::instance().GetText("EventPass_GolemPopUp_NoGolemAvailable",
                                                   {{"time", LocalizationManager::instance().FormatTime(seconds)}});
}

} // namespace

void GameboardTopPanel::OnSettingsClicked() {
    // Listeners hear of the tap before the screen loads. That load in turn hides the button,
    // through the listener in OnCreate.
    onSettingsClicked();
    ViewManager::instance().LoadScreen<MoreScreen>();
}

void GameboardTopPanel::OnTownClick() {
    DialogHelper::Display<TrophiesDialog>(true, TrophyType::TROPHY);
}

void GameboardTopPanel::OnPrestigeLevelUpClick() {
    // Asked again at the tap, because the button's state dates from the last refresh and may no
    // longer hold.
    if (PrestigeManager::instance().CanPrestige())
        DisplayPrestigeDialog();
    else
        Log::Warning("Prestige model is not ready for level up");
    // Runs in both cases, so after a refused tap the button falls back in line with the manager.
    RefreshPrestigeUI();
}

// There are three outcomes. Below the last level the player is asked to confirm; on the last level
// of a user event a narrator tells that everything is complete; on the last level elsewhere no
// dialog opens. An open investment dialog is closed first in each case.
void GameboardTopPanel::DisplayPrestigeDialog() {
    if (auto* info = dynamic_cast<InvestmentInfoDialog*>(ViewManager::instance().activeDialog()))
        info->Close(true);
    if (!PrestigeManager::instance().IsLastLevel())
        return DisplayPrestigeConfirmation();
    if (GameManager::CurrentMode() != GameMode::UserEvent)
        return;

    LocalizationManager& texts = LocalizationManager::instance();
    const auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->messageText =
        texts.GetText(EVENT_COMPLETE_ALL_EVENTS_LOC_KEY, {{"resource", texts.GetResourceName(SOFT_WALL_RESOURCE)}});
    // The message only informs, so it has no accept button and no callback.
    options->acceptButtonVisible = false;
    options->narratorOptions = CommonNarrator::PIP_NEUTRAL;
    DialogHelper::DisplayNarratorAlertDialog(options);
}

void GameboardTopPanel::DisplaySoftWallInfoDialog() {
    DialogHelper::DisplaySoftWallInfoDialog(true);
}

void GameboardTopPanel::DisplayLeaderboardDialog() {
    DialogHelper::DisplayLeaderboardDialog(UserEventManager::instance().activatedSchedule());
}

// With a golem at hand the dialog explains what golems do. With none it tells the wait.
void GameboardTopPanel::OnGolemsIconClick() {
    LocalizationManager& texts = LocalizationManager::instance();
    const auto options = std::make_shared<ConfirmDialog::Options>();
    options->titleText = texts.GetText("EventPass_GolemPopUp_Title");
    if (m_golems.count() > 0) {
        options->messageText = texts.GetText("EventPass_GolemPopUp_GolemFunctionHint");
    } else {
        options->messageText = DescribeWaitForGolem();
        options->updateInterval = UPDATE_INTERVAL;
        // The callback holds no reference to the panel and looks up the lender anew each time, so
        // the text stays right if the lender changes while the dialog is open.
        options->updateCallback = [](ConfirmDialog& dialog) { SetText(dialog.messageText, DescribeWaitForGolem()); };
    }
    DialogHelper::DisplayAcceptDialog(options);
}

void GameboardTopPanel::OnEventCraftingButton() {
    DialogHelper::DisplayEventCraftingDialog(className());
}
