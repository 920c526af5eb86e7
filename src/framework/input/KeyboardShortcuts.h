#pragma once

#include "engine/scene/Node.h"

/// The back key, which steps back through the views: out of the dialogs, out of a screen, and out of the game.
class KeyboardShortcuts : public Component {
public:
    void OnEscapeKeyUp();
    void ShowExitGameDialog();
    void OnAcceptExitGame();
    /// Shows or hides the frame-rate counter, and stores the choice.
    void ToggleFPSCounter();

private:
    void OnUpdate() override;

    /// The question whether to leave the game, while it is open.
    Ref<Component> m_quitGameConfirmDialog;
};
