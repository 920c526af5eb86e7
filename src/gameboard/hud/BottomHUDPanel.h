#pragma once

#include "gameboard/GameboardPanel.h"

// TODO(hud): the bottom bar.
class BottomHUDPanel : public BaseBehaviour {
public:
    void Populate(const GameboardPanel::Options&) {}
    void Reload(const GameboardPanel::Options&) {}
    void HideHUD() {}
    void SetWatchAdButtonVisible(bool) {}
    void SetExpeditionButtonVisible(bool) {}
    void SetHomebaseButtonVisible(bool) {}
};
