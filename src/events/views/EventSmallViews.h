#pragma once

#include "framework/BaseBehaviour.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "shop/views/ShopCategoryCell.h"

class Animator;

/// The top panel of an event's board, which adds the way to the crafting dialog.
class EventGameboardTopPanel : public GameboardTopPanel {
public:
    void OnCraftingButtonClick();

    Ref<Button> craftingButton;
};

/// The event pass's panel in the shop, which the player opens and closes.
class EventPassShopBehaviour : public BaseBehaviour {
public:
    void ToggleAnimation();
    void Expand();
    void Contract();

    std::string expandAnimationName = "EventPassAnimationExpand";
    std::string contractAnimationName = "EventPassAnimationContract";
    Ref<Animator> eventPassAnimator;
    /// The panel starts contracted.
    bool contract = true;
};

/// Shows one of two parts of a view: the event's part in an event, the other in the main game.
class EventResourceComponentEnabler : public BaseBehaviour {
public:
    Ref<Node> eventObjectTransform;
    Ref<Node> defaultObjectTransform;

protected:
    void OnStart() override;
};

/// The shop's cell of the event pass's category.
class EventPassCategoryCell : public ShopCategoryCell {};
