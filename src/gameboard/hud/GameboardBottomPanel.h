#pragma once

#include "gameboard/GameboardPanel.h"
#include "ui/navigation/NavigationBar.h"

class BuyAmountUI;

/// The navigation bar, with the board's own buttons beside it.
class GameboardBottomPanel : public NavigationBar {
public:
    using NavigationBar::Populate;
    void Populate(const GameboardPanel::Options& options);

    Ref<BuyAmountUI> buyMoreButton;
    Ref<Node> watchAdButtonGameobject;
    Ref<Node> expeditionButtonGameobject;
    Ref<Node> homebaseButtonGameobject;
    /// Where the tutorials point.
    Ref<Node> pointerTarget;
    /// The bar itself, along the screen's bottom edge.
    Ref<Node> shelf;
};
