/*
 * Drives small event views: a board panel whose button stacks the crafting dialog, a shop panel
 * that plays one of two animations, and a switch that picks between two nodes when it starts.
 */
#include "events/views/EventSmallViews.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "events/crafting/views/CraftingDialog.h"
#include "framework/game/GameManager.h"
#include "ui/core/ViewManager.h"

DESCRIBE(EventGameboardTopPanel, GameboardTopPanel, craftingButton, OnCraftingButtonClick);
DESCRIBE(EventPassShopBehaviour, BaseBehaviour, expandAnimationName, contractAnimationName, eventPassAnimator, contract,
         ToggleAnimation, Expand, Contract);
DESCRIBE(EventResourceComponentEnabler, BaseBehaviour, eventObjectTransform, defaultObjectTransform);
DESCRIBE(EventPassCategoryCell, ShopCategoryCell);

void EventGameboardTopPanel::OnCraftingButtonClick() {
    Log::Info("On crafting button click.");
    const Ref<CraftingDialog> dialog = ViewManager::instance().StackDialog<CraftingDialog>(true);
    if (!dialog)
        return;
    auto options = std::make_shared<CraftingDialog::Options>();
    options->origin = className();
    dialog->Populate(options);
}

void EventPassShopBehaviour::ToggleAnimation() {
    // The flag holds the state before the call, so it is read first and flipped after: from true
    // the first call expands and leaves false. Expand and Contract don't touch it themselves.
    contract ? Expand() : Contract();
    contract = !contract;
}

void EventPassShopBehaviour::Expand() {
    if (eventPassAnimator)
        eventPassAnimator->Play(expandAnimationName);
}

void EventPassShopBehaviour::Contract() {
    if (eventPassAnimator)
        eventPassAnimator->Play(contractAnimationName);
}

void EventResourceComponentEnabler::OnStart() {
    if (!eventObjectTransform || !defaultObjectTransform)
        return;
    // Every mode other than Default counts as an event here. The choice is made once, on start.
    const bool inMainGame = GameManager::CurrentMode() == GameMode::Default;
    eventObjectTransform->SetActive(!inMainGame);
    defaultObjectTransform->SetActive(inMainGame);
}
