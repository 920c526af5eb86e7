/*
 * Shows the upgrade effects for a moment and closes by itself. Populate prepares the dialog and
 * starts the routine that does the timing.
 */
#include "progression/workers/views/WorkerUpgradeDialog.h"

#include "engine/scene/ViewBinding.h"
#include "progression/workers/WorkerManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(WorkerUpgradeDialog, BaseDialog, pfxContainer);

WorkerUpgradeDialog* DialogHelper::DisplayWorkerUpgradeDialog(std::shared_ptr<WorkerConfig> workerConfig,
                                                              bool hideCurrentDialog) {
    // A missing config gives a null result instead of a dialog.
    if (IsMissing(workerConfig.get(), "worker upgrade", "workerConfig"))
        return nullptr;
    return Display<WorkerUpgradeDialog>(hideCurrentDialog, workerConfig);
}

void WorkerUpgradeDialog::Populate(std::shared_ptr<WorkerConfig> workerConfig) {
    m_workerConfig = std::move(workerConfig);
    WorkerManager::instance().SetWorkerUnlockUpgradeTriggerSource(className(), false);
    // Hidden first, so the routine starts from the same state whatever the template holds.
    SetActive(pfxContainer, false, true);
    StartRoutine(ShowWorkerUpgradeInfo());
}

Routine WorkerUpgradeDialog::ShowWorkerUpgradeInfo() {
    // TODO(gameboard): the sequence on the board.
    SetActive(pfxContainer, true, true);
    // The effects stay for two seconds before the dialog closes without input from the player.
    co_await Seconds(2);
    Close();
}
