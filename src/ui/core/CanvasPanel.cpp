/*
 * Checks the canvas's main layers on creation, then sets which of them show at the start: the
 * board on, the screens off, and the dialogs only if one is already active. A missing layer is
 * logged as an error.
 */
#include "ui/core/CanvasPanel.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/GameboardPanel.h"
#include "ui/core/LoadingPanel.h"
#include "ui/core/ScreenPanel.h"
#include "ui/dialogs/DialogPanel.h"
#include "ui/doobers/DooberPanel.h"
#include "ui/notices/ToasterPanel.h"
#include "ui/notices/TooltipPanel.h"

DESCRIBE(CanvasPanel, Component, gameboardPanel, screenPanel, dialogPanel, loadingPanel, tooltipPanel, toasterPanel,
         dooberPanel, pointerPanel, deviceTopBuffer, deviceBottomBuffer);

void CanvasPanel::OnCreate() {
    // Used for three layers only; the other references may be empty without an error here.
    const auto require = [this](const Component* panel, const char* name) {
        if (!panel)
            Log::Error("{} has an empty {}!", className(), name);
    };
    require(gameboardPanel, "gameboardPanel");
    require(screenPanel, "screenPanel");
    require(dialogPanel, "dialogPanel");
}

void CanvasPanel::OnStart() {
    BaseBehaviour::SetActive(gameboardPanel, true, true);
    BaseBehaviour::SetActive(screenPanel, false, true);
    BaseBehaviour::SetActive(dialogPanel, dialogPanel && dialogPanel->activeDialog(), true);
}
