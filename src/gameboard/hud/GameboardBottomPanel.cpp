/*
 * Fills the bar from the board's options: the highlight flag goes to another Populate overload,
 * and the optional buy-more button is filled before it is shown or hidden.
 */
#include "gameboard/hud/GameboardBottomPanel.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/displays/BuyAmountUI.h"

DESCRIBE(GameboardBottomPanel, NavigationBar, buyMoreButton, watchAdButtonGameobject, expeditionButtonGameobject,
         homebaseButtonGameobject, pointerTarget, shelf);

void GameboardBottomPanel::Populate(const GameboardPanel::Options& options) {
    Populate(options.highlightHighPriorityNavigationButton);
    if (buyMoreButton) {
        buyMoreButton->Populate();
        buyMoreButton->SetActive(options.showBuyMoreButton);
    }
}
