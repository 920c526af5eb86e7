#pragma once

#include "engine/scene/Template.h"
#include "gameboard/GameboardPanel.h"

class GameboardBottomPanel;

/// The place of the bottom bar in the board screen. Until it is populated, its other operations do nothing.
class BottomHUDPanel : public BaseBehaviour {
public:
    /// Makes the bar anew.
    void Populate(const GameboardPanel::Options& options);
    void Reload(const GameboardPanel::Options& options);
    void HideHUD();

    void SetWatchAdButtonVisible(bool visible);
    void SetExpeditionButtonVisible(bool visible);
    void SetHomebaseButtonVisible(bool visible);

    Template bottomPanelPrefab;
    Ref<GameboardBottomPanel> bottomPanelInstance;

private:
    void SetVisible(Ref<Node> GameboardBottomPanel::* entry, bool visible);
};
