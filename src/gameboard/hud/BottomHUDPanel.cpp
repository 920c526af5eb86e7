/*
 * Holds the bottom bar that Populate makes from the template, and passes options and button
 * visibility on to it. Reload refills the same bar and also brings it back after HideHUD.
 */
#include "gameboard/hud/BottomHUDPanel.h"

#include "engine/scene/ViewBinding.h"
#include "framework/scene/GameObjectUtil.h"
#include "gameboard/hud/GameboardBottomPanel.h"

DESCRIBE(BottomHUDPanel, BaseBehaviour, bottomPanelPrefab);

void BottomHUDPanel::Populate(const GameboardPanel::Options& options) {
    // The old bar goes first; a second call would otherwise leave two bars under this node.
    GameObjectUtil::DestroyChildren(&node());
    if (!bottomPanelPrefab)
        return Log::Warning("Cannot instantiate bottom panel HUD; bottomPanelPrefab is not set");
    bottomPanelInstance = bottomPanelPrefab.Instantiate<GameboardBottomPanel>(&node());
    Reload(options);
}

void BottomHUDPanel::Reload(const GameboardPanel::Options& options) {
    if (!bottomPanelInstance)
        return;
    bottomPanelInstance->SetActive(true);
    bottomPanelInstance->Populate(options);
}

void BottomHUDPanel::HideHUD() {
    SetActive(bottomPanelInstance, false, true);
}

void BottomHUDPanel::SetWatchAdButtonVisible(bool visible) {
    SetVisible(&GameboardBottomPanel::watchAdButtonGameobject, visible);
}

void BottomHUDPanel::SetExpeditionButtonVisible(bool visible) {
    SetVisible(&GameboardBottomPanel::expeditionButtonGameobject, visible);
}

void BottomHUDPanel::SetHomebaseButtonVisible(bool visible) {
    SetVisible(&GameboardBottomPanel::homebaseButtonGameobject, visible);
}

// The member pointer lets the three button setters share one check for the bar, which may not
// exist yet.
void BottomHUDPanel::SetVisible(Ref<Node> GameboardBottomPanel::* entry, bool visible) {
    if (bottomPanelInstance)
        SetActive(bottomPanelInstance.get()->*entry, visible, true);
}
