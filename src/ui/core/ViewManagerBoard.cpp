// The board's panel, which lies beneath every screen and dialog: the views reach into the board here alone.
#include "gameboard/GameboardPanel.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/NavigationBar.h"

// Without a board panel the routine ends at once, so a caller that awaits it simply goes on.
Routine ViewManager::PopulateGameboard() {
    if (GameboardPanel* gameboard = GetGameboardPanel())
        co_await gameboard->Populate();
}

bool ViewManager::CloseNavigationMenu() const {
    NavigationBar* bar = GetNavigationBar();
    if (!bar || !bar->IsOpen())
        return false;
    bar->CloseIfOpen();
    return true;
}

// Searches the panel's nodes anew on each call, inactive ones included, so a bar that is switched
// off is still found. Null when there is no panel or no bar in it.
NavigationBar* ViewManager::GetNavigationBar() const {
    const GameboardPanel* panel = GetGameboardPanel();
    return panel ? panel->node().GetComponentInChildren<NavigationBar>(Include::Inactive) : nullptr;
}

void ViewManager::HideGameboardHUD() {
    if (GameboardPanel* gameboard = GetGameboardPanel())
        gameboard->HideHUD();
}

void ViewManager::SetGameboardBottomHUDActive(bool active) {
    if (GameboardPanel* gameboard = GetGameboardPanel())
        gameboard->SetBottomHUDActive(active);
}

// `LoadScreenRoutine` passes true once the new screen is populated, `UnloadScreenRoutine` false
// once the screen panel no longer shows.
void ViewManager::SetGameboardCovered(bool covered) {
    if (GameboardPanel* gameboard = GetGameboardPanel())
        gameboard->SetCovered(covered);
}
