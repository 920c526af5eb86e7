/*
 * Finds the board's bottom bar and picks the node on it for the tutorial hand. The result of Find
 * can go straight into GetBoardTarget, which takes null and answers with null.
 */
#include "tutorials/first_time/steps/FTUEBottomBar.h"

#include "gameboard/GameboardPanel.h"
#include "gameboard/hud/BottomHUDPanel.h"
#include "gameboard/hud/GameboardBottomPanel.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/BaseNavigationButton.h"

GameboardBottomPanel* FTUEBottomBar::Find() {
    if (!ViewManager::exists())
        return nullptr;
    const GameboardPanel* panel = ViewManager::instance().GetGameboardPanel();
    return panel && panel->bottomHUDPanel ? panel->bottomHUDPanel->bottomPanelInstance.get() : nullptr;
}

Node* FTUEBottomBar::GetBoardTarget(const GameboardBottomPanel* bar, std::string_view buttonClass) {
    if (!bar)
        return nullptr;
    if (!bar->IsOpen())
        return bar->pointerTarget;
    // By name: the buttons belong to the features they open.
    for (const BaseNavigationButton* button :
         bar->node().GetComponentsInChildren<BaseNavigationButton>(Include::Inactive))
        if (button->className() == buttonClass)
            return button->pointerTarget;
    // Inactive buttons are searched as well, so null here means that the open menu has no button
    // of that class.
    return nullptr;
}
