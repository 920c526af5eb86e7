/*
 * Presents one trophy tier and claims it when the player collects. Populate has to run first,
 * since the click claims the trophy and tier stored there.
 */
#include "progression/trophies/views/QuestCompleteDialog.h"

#include "engine/scene/ViewBinding.h"
#include "progression/trophies/TrophyManager.h"

DESCRIBE(QuestCompleteDialog, BaseDialog, trophyCell, tutorialPointerTarget, chestHolder, chestPrefab, OnCollectClick);

void QuestCompleteDialog::Populate(std::shared_ptr<ITrophyConfig> trophyConfig, int tier) {
    m_trophyConfig = std::move(trophyConfig);
    m_tier = tier;
    SetTitleText(TrophyManager::instance().LocalizeTrophyName(m_trophyConfig->GetName(), tier));
    if (trophyCell)
        trophyCell->Populate(m_trophyConfig);
    if (chestPrefab && chestHolder && m_trophyConfig->GetTrophyType() == TrophyType::QUEST)
        chestPrefab.Instantiate(chestHolder);
}

void QuestCompleteDialog::OnCollectClick() {
    // A second click while the dialog closes is ignored, so one dialog starts a single claim.
    if (closing())
        return;
    Close();
    TrophyManager::instance().TryClaimTrophy(m_trophyConfig, m_tier);
}
