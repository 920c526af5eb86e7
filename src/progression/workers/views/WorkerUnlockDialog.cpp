/*
 * Announces a new worker and may lead on to an upgrade presentation. Populate draws the card and
 * decides whether the worker serves an unlocked investment; OnClosed acts on that decision. The
 * config is kept for as long as the dialog needs it.
 */
#include "progression/workers/views/WorkerUnlockDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/audio/AudioManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/workers/WorkerManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(WorkerUnlockDialog, BaseDialog, workerUnlockTitleText, workerUnlockUpdradeText, workerPanel, cardBacking);

WorkerUnlockDialog* DialogHelper::DisplayWorkerUnlockDialog(std::shared_ptr<const WorkerConfig> workerConfig,
                                                            bool hideCurrentDialog) {
    // Populate reads the config without a null check, so a missing one has to be stopped here.
    // Callers must expect a null result.
    if (IsMissing(workerConfig.get(), "worker unlock", "workerConfig"))
        return nullptr;
    return Display<WorkerUnlockDialog>(hideCurrentDialog, workerConfig);
}

void WorkerUnlockDialog::Populate(std::shared_ptr<const WorkerConfig> workerConfig) {
    m_workerConfig = std::move(workerConfig);
    LocalizationManager& texts = LocalizationManager::instance();
    SetText(workerUnlockTitleText, texts.GetText("InfoMessage_RewardsConfirmDialog_NewCharacter"));
    SetText(workerUnlockUpdradeText, texts.GetText("InfoMessage_RewardsConfirmDialog_PermanentUpgrade"));
    SetSprite(cardBacking, SpriteManager::instance().LoadPrefixedSprite("WorkerRarityIcon_", "Backing"), true);
    SetColor(cardBacking, m_workerConfig->GetRarityColor(), true);
    if (workerPanel)
        workerPanel->Populate(m_workerConfig);

    WorkerManager& workers = WorkerManager::instance();
    // Decided once, while the dialog opens, and remembered, so closing follows the same choice as
    // the trigger source below.
    m_leadsToUpgrade = workers.ServesUnlockedInvestment(m_workerConfig->name);
    // The trigger source is set here only when no upgrade will be presented on closing.
    if (!m_leadsToUpgrade)
        workers.SetWorkerUnlockUpgradeTriggerSource(className(), false);
    AudioManager::instance().PlayEffect("UI_Next");
}

void WorkerUnlockDialog::OnClosed() {
    // The base finishes its own closing before the upgrade is presented.
    BaseDialog::OnClosed();
    if (m_leadsToUpgrade)
        WorkerManager::instance().PresentUpgrade(m_workerConfig);
}
