/*
 * Runs a worker's level-up on the board as a timed sequence. Populate starts the routine, which
 * looks up the locator of the worker's assigned investment, lifts it into the dialog, scrolls to
 * it and awaits its upgrade display before closing. The locator is kept in a member so that
 * OnDestroy can return it to the board, even if the sequence was cut short.
 */
#include "gameboard/dialogs/WorkerUpgradeDialog.h"

#include "content/audio/AudioManager.h"
#include "engine/scene/ViewBinding.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/displays/InvestmentProductionUI.h"
#include "gameboard/locators/BaseInvestmentLocator.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "progression/workers/WorkerManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(WorkerUpgradeDialog, BaseDialog, pfxContainer);

WorkerUpgradeDialog* DialogHelper::DisplayWorkerUpgradeDialog(std::shared_ptr<const WorkerConfig> workerConfig,
                                                              bool hideCurrentDialog) {
    if (IsMissing(workerConfig.get(), "worker upgrade", "workerConfig"))
        return nullptr;
    return Display<WorkerUpgradeDialog>(hideCurrentDialog, workerConfig);
}

void WorkerUpgradeDialog::Populate(std::shared_ptr<const WorkerConfig> workerConfig) {
    m_workerConfig = std::move(workerConfig);
    WorkerManager::instance().SetWorkerUnlockUpgradeTriggerSource(className(), false);
    SetActive(pfxContainer, false, true);
    // On the stack, so that it also ends while another dialog hides this one.
    m_sequence = StackOrSelf().StartRoutine(ShowWorkerUpgradeInfo());
}

void WorkerUpgradeDialog::OnDestroy() {
    // The routine runs on the stack and could outlast this dialog, so it is stopped before its
    // members go away.
    m_sequence.Stop();
    if (m_locator)
        m_locator->DisplayOnGameBoard();
}

Routine WorkerUpgradeDialog::ShowWorkerUpgradeInfo() {
    const std::string investmentName = WorkerManager::instance().GetAssignedInvestmentName(m_workerConfig->name);
    const Ref<GameboardPanel> panel = ViewManager::instance().GetGameboardPanel();
    const Gameboard* board = GameboardPanel::GetGameboard();
    // Without a panel, a board or an assigned investment there is nothing to present, and the
    // dialog closes at once.
    m_locator = panel && board && !investmentName.empty() ? board->GetInvestmentLocatorByName(investmentName) : nullptr;
    if (!m_locator)
        co_return Close();

    m_locator->DisplayInDialog();
    co_await Seconds(0.5);
    if (panel)
        panel->ScrollToInvestment(investmentName);
    co_await Seconds(0.33);
    // Tested again because the locator may have disappeared during the waits, which last 0.83
    // seconds together.
    if (m_locator) {
        PlayEffect();
        co_await m_locator->StartRoutine(m_locator->ShowWorkerUpgradeInfo(m_workerConfig));
    }
    co_await Seconds(0.5);
    Close();
}

void WorkerUpgradeDialog::PlayEffect() {
    if (!pfxContainer)
        return;
    // Moves the effect to the production display if the scenery has one; otherwise it plays where
    // it stands.
    if (const InvestmentScenery* scenery = m_locator->investmentScenery; scenery && scenery->productionFillerContainer)
        pfxContainer->SetWorldPosition(scenery->productionFillerContainer->node().worldPosition());
    pfxContainer->SetActive(true);
    CallAfter(EFFECT_SECONDS, [this] { SetActive(pfxContainer, false); });
    AudioManager::instance().PlayEffect("Worker_Upgrade");
}
