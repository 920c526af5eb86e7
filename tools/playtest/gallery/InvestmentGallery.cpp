// The board's bars, and the dialogs of its investments.
#include "gameboard/automation/AutomationDialog.h"
#include "gameboard/dialogs/InvestmentInfoDialog.h"
#include "gameboard/dialogs/InvestmentUnlockDialog.h"
#include "playtest/gallery/Gallery.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

const std::string SAWMILL = "Sawmill";

std::shared_ptr<const InvestmentConfig> Sawmill() {
    return InvestmentManager::instance().GetInvestmentConfig(SAWMILL);
}

/// The sawmill's record in the town's configuration, which the pictures stage through the loaded level.
std::shared_ptr<PrestigeInvestmentConfig> StagedSawmill() {
    return PrestigeManager::instance().activeLevelConfig()->GetInvestmentConfigByName(SAWMILL);
}

/// The town's cap of worker levels, which the pictures stage as a later town's.
int& LevelCap() {
    const PrestigeManager& prestige = PrestigeManager::instance();
    return prestige.GetPrestigeLevelConfigs().at(prestige.GetTotalPrestigeLevel() - 1)->maxWorkerLevel;
}

/// The town's cap before the pictures raised it.
int g_levelCap = 0;

/// The first town has no automation, so the sawmill borrows the third town's: its worker at level 2 under a cap of 3.
void LendAutomation(int workerLevel) {
    const std::string& worker = Sawmill()->workers.front();
    StagedSawmill()->automation = std::make_shared<PrestigeInvestmentAutomationConfig>(
        PrestigeInvestmentAutomationConfig{.unlockCost = 1500, .workerLevels = {{worker, 2}}});
    g_levelCap = std::exchange(LevelCap(), std::max(LevelCap(), 3));
    WorkerManager::instance().SetWorkerLevel(worker, workerLevel);
}

void TakeAutomationBack(Playtest&) {
    StagedSawmill()->automation = nullptr;
    LevelCap() = g_levelCap;
    WorkerManager::instance().RemoveWorker(Sawmill()->workers.front());
}

/// Past the helper, whose conditions a new player may not meet. The dialog opens only for a building that stands.
InvestmentInfoDialog* ShowInfo(Playtest& game, int workerLevel) {
    if (!InvestmentManager::instance().IsInvestmentUnlocked(SAWMILL)) {
        InvestmentManager::instance().PurchaseInvestment(SAWMILL, 1);
        game.Wait(3);
        ViewManager::instance().CloseAllDialogs();
    }
    LendAutomation(workerLevel);
    return DialogHelper::Display<InvestmentInfoDialog>(false, Sawmill());
}

void ShowAutomation(int workerLevel) {
    LendAutomation(workerLevel);
    DialogHelper::Display<AutomationDialog>(false, SAWMILL);
}

const GalleryEntry BARS("Hud", [](Playtest&) {});
const GalleryEntry INFO("InvestmentInfoDialog", [](Playtest& game) { ShowInfo(game, 1); }, TakeAutomationBack);
const GalleryEntry FIGURES(
    "InvestmentInfoDialog_Figures", [](Playtest& game) { ShowInfo(game, 2)->OnStatsButtonClick(); },
    TakeAutomationBack);
const GalleryEntry AUTOMATION("AutomationDialog", [](Playtest&) { ShowAutomation(1); }, TakeAutomationBack);
const GalleryEntry AUTOMATION_MET("AutomationDialog_Met", [](Playtest&) { ShowAutomation(2); }, TakeAutomationBack);
const GalleryEntry UNLOCK("InvestmentUnlockDialog",
                          [](Playtest&) { DialogHelper::DisplayInvestmentUnlockDialog(Sawmill()); });

} // namespace
