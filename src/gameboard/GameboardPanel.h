#pragma once

#include "framework/BaseBehaviour.h"

/// The board and its bars, beneath every screen and dialog.
class GameboardPanel : public BaseBehaviour {
public:
    // TODO(gameboard): the board and its HUD.
    Routine Populate() { co_return; }
    void SetBottomHUDActive(bool) {}
    void HideHUD() {}

    /// While a full screen covers the board, the board lies behind it and need not be drawn.
    void SetCovered(bool covered) { m_covered = covered; }
    bool covered() const { return m_covered; }

private:
    bool m_covered = false;
};
