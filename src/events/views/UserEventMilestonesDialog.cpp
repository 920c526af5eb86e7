/*
 * Fills and serves the dialog that lists the live event's milestones. Populate writes the texts,
 * takes the icon of the activated event template and hands the cells from UserEventViews to the
 * layout. The listener set up in OnCreate then refreshes those cells in place when achievements
 * change. Both buttons do nothing outside event mode: one closes the dialogs and leaves for the
 * default mode, the other opens the shop.
 */
#include "events/views/UserEventMilestonesDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/UserEventManager.h"
#include "events/pass/EventPassManager.h"
#include "events/views/UserEventViews.h"
#include "framework/game/GameManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/trophies/TrophyManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(UserEventMilestonesDialog, BaseDialog, descriptionText, bannerText, trophyTierCellLayout, eventIconImage,
         EventPassButton, OnMainGameButtonClick, OnEventPassButtonClick);

void UserEventMilestonesDialog::OnCreate() {
    BaseDialog::OnCreate();
    // The event carries the trophy type that changed, so updates of other types are dropped here.
    // The cells are refreshed, not rebuilt, and a dialog without a layout has none.
    Listen(TrophyManager::trophiesUpdatedEvent, [this](const std::string& trophyType) {
        if (trophyType != UserEventViews::ACHIEVEMENT_TYPE || !trophyTierCellLayout)
            return;
        for (TrophyTierCell* cell : trophyTierCellLayout->GetCells())
            cell->Refresh();
    });
}

void UserEventMilestonesDialog::Populate() {
    LocalizationManager& texts = LocalizationManager::instance();
    SetTitleText(texts.GetText("DialogTitle_UserEventMilestonesDialog"));
    SetText(descriptionText, texts.GetText("InfoMessage_UserEventMilestonesDialog"));
    SetText(bannerText,
            texts.GetText("InvestmentInfoDialog_InvestmentLevelText",
                          {{"level", std::to_string(PrestigeManager::instance().GetTotalPrestigeLevel())}}));
    // The picture already in the image stays when no event is activated or its template has no
    // icon.
    if (const auto& eventTemplate = UserEventManager::instance().activatedTemplate(); eventTemplate && eventIconImage)
        if (Sprite icon = eventTemplate->GetIcon())
            eventIconImage->sprite = std::move(icon);
    if (trophyTierCellLayout)
        trophyTierCellLayout->PopulateCells(UserEventViews::GetMilestoneTierCells(), false);
    SetActive(EventPassButton, !EventPassManager::instance().IsEnabled(), true);
}

void UserEventMilestonesDialog::OnMainGameButtonClick() {
    if (GameManager::CurrentMode() != GameMode::UserEvent)
        return;
    ViewManager::instance().CloseAllDialogs();
    // The routine is started on the GameManager, not on this dialog, which has just been closed
    // with the others.
    GameManager& game = GameManager::instance();
    game.StartRoutine(game.SwitchModeToDefault());
}

void UserEventMilestonesDialog::OnEventPassButtonClick() {
    if (GameManager::CurrentMode() != GameMode::UserEvent)
        return;
    // The milestones come back when the player leaves the shop.
    DialogHelper::DisplayShopScreenWithDialogProxy("EventPass", className());
}
