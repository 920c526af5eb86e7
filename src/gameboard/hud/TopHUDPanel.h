#pragma once

#include "gameboard/GameboardPanel.h"

// TODO(hud): the top bar.
class TopHUDPanel : public BaseBehaviour {
public:
    void Populate(const GameboardPanel::Options&) {}
    void Reload(const GameboardPanel::Options&) {}
    void HideHUD() {}
};
