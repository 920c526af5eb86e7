/*
 * Shows the trophies of one type in a panel that can also stand outside the dialog. Populate sets
 * the type and fills the cells; after that the panel follows the manager's update event and
 * refreshes the cells it has. Since the event carries a type, panels for different types can be
 * open together.
 */
#include "progression/trophies/views/TrophiesDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "progression/trophies/TrophyManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"
#include "ui/narrator/NarratorConfirmDialog.h"

DESCRIBE(TrophiesPanel, BaseBehaviour, infoButton, trophyCountText, trophyCellLayout, OnInfoButtonClick);
DESCRIBE(TrophiesDialog, BaseDialog, trophiesPanel);

void TrophiesPanel::OnCreate() {
    Listen(TrophyManager::trophiesUpdatedEvent, [this](const std::string& type) {
        // Updates of other types are skipped, which spares this panel a needless refresh and sort.
        if (type == m_trophyType)
            Refresh();
    });
}

void TrophiesPanel::Populate(const std::string& trophyType) {
    Populate(trophyType, TrophyManager::instance().GetAvailableTrophies(trophyType));
}

void TrophiesPanel::Populate(const std::string& trophyType, const TrophyConfigs& trophyConfigs) {
    m_trophyType = trophyType;
    // The button appears only for types that have an information text, so the click handler has
    // something to show.
    SetActive(infoButton, LocalizationManager::instance().HasPrefixedText("TrophiesInfo_", trophyType), true);
    RefreshTrophyCount();
    if (trophyCellLayout)
        trophyCellLayout->PopulateCells(trophyConfigs);
}

// Works on the existing cells and does not fetch the trophies again; one that has just become
// available needs a new Populate.
void TrophiesPanel::Refresh() {
    RefreshTrophyCount();
    if (trophyCellLayout) {
        trophyCellLayout->RefreshCells();
        // Sorting follows the refresh, because TrophyCell compares flags that its own refresh has
        // stored.
        trophyCellLayout->SortCells();
    }
}

void TrophiesPanel::RefreshTrophyCount() {
    // The label is optional, so a layout may leave the count out.
    if (!trophyCountText)
        return;
    const TrophyManager& trophies = TrophyManager::instance();
    trophyCountText->SetText(LocalizationManager::instance().GetPrefixedText(
        "TrophiesCount_", m_trophyType,
        {{"current", std::to_string(trophies.GetAchievedTrophyCount(m_trophyType))},
         {"max", std::to_string(trophies.GetMaxTrophyCount(m_trophyType))}}));
}

void TrophiesPanel::OnInfoButtonClick() {
    DialogHelper::DisplayNarratorAlertDialog(
        LocalizationManager::instance().GetPrefixedText("TrophiesInfo_", m_trophyType),
        CommonNarrator::GARRICK_NEUTRAL);
}

void TrophiesDialog::Populate(const std::string& trophyType) {
    SetTitleText(LocalizationManager::instance().GetPrefixedText("DialogTitle_TrophiesDialog_", trophyType));
    if (trophiesPanel)
        trophiesPanel->Populate(trophyType);
}
