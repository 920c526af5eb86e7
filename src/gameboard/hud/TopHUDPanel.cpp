/*
 * Creates the top bar from a prefab and passes the board's options on to it. Populate replaces the
 * bar, while Reload shows and refills the one that exists, so HideHUD can be undone without making
 * it again. The remaining methods switch single parts of the bar through one shared helper.
 */
#include "gameboard/hud/TopHUDPanel.h"

#include "engine/scene/ViewBinding.h"
#include "framework/game/GameModeRecord.h"
#include "framework/scene/GameObjectUtil.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "shop/popup/GameboardPopupManager.h"
#include "ui/hud/HUDResourcePanel.h"

DESCRIBE(TopHUDPanel, BaseBehaviour, topPanelPrefab, eventTopPanelPrefab);

void TopHUDPanel::Populate(const GameboardPanel::Options& options) {
    GameObjectUtil::DestroyChildren(&node());
    if (!topPanelPrefab)
        return Log::Warning("Cannot instantiate top panel HUD; topPanelPrefab is not set");
    // An event without a bar of its own uses the ordinary one, which is why topPanelPrefab must be
    // set in both cases.
    const bool inEvent = GameModeRecord::current().gameMode == GameMode::UserEvent && eventTopPanelPrefab;
    topPanelInstance = (inEvent ? eventTopPanelPrefab : topPanelPrefab).Instantiate<GameboardTopPanel>(&node());
    Reload(options);
    // Comes after Reload, which has by then switched the popup's place in the bar on or off.
    GameboardPopupManager::instance().UpdatePopup();
}

void TopHUDPanel::Reload(const GameboardPanel::Options& options) {
    if (!topPanelInstance)
        return;
    // The bar may have been hidden by HideHUD.
    topPanelInstance->SetActive(true);
    topPanelInstance->Populate(options);
}

void TopHUDPanel::HideHUD() {
    SetActive(topPanelInstance, false, true);
}

// The part is named by a pointer to member, so the check for a missing bar stands in one place for
// all the setters below.
template <class Part>
void TopHUDPanel::SetHidden(Ref<Part> GameboardTopPanel::* part, bool hidden) {
    if (topPanelInstance)
        SetActive(topPanelInstance.get()->*part, !hidden);
}

void TopHUDPanel::SetQuestHUDHidden(bool hidden) {
    SetHidden(&GameboardTopPanel::questHUDContainer, hidden);
}

void TopHUDPanel::SetTrackedResourceContainerHidden(bool hidden) {
    SetHidden(&GameboardTopPanel::trackedResourceContainer, hidden);
}

void TopHUDPanel::SetSecondaryResourceContainerHidden(bool hidden) {
    SetHidden(&GameboardTopPanel::secondaryResourceContainer, hidden);
}

void TopHUDPanel::SetPremiumResourceContainer(bool hidden) {
    SetHidden(&GameboardTopPanel::premiumResourceContainer, hidden);
}

void TopHUDPanel::SetPrestigeLevelContainerHidden(bool hidden) {
    SetHidden(&GameboardTopPanel::prestigeInfoContainer, hidden);
}
