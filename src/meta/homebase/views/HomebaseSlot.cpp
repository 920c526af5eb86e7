/*
 * Shows a slot's decoration out of a pool of ready-made views, found by node name. Initialize
 * fills the pool, and display then runs through SetItemInSlot, which switches visibility, decides
 * whether to bounce and sets the shine. Previewing through it saves nothing; SetItemInModel does
 * the saving, and a tap is announced through OnSlotClick.
 */
#include "meta/homebase/views/HomebaseSlot.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseItem.h"

DESCRIBE(HomebaseSlot, BaseBehaviour, slotId, itemIdInSlot, prefabItemContainer, homebaseItem, currentItemOnslot,
         touchArea, tutorialPointerTarget, OnClick);

void HomebaseSlot::Initialize() {
    // The screen calls this each time it populates; a second pass would add duplicate views to the
    // pool.
    if (m_initialized)
        return;
    HomebaseManager& manager = HomebaseManager::instance();
    m_slotConfig = manager.GetSlotConfig(slotId);
    if (m_slotConfig && prefabItemContainer)
        for (const auto& item : m_slotConfig->items) {
            if (!item)
                continue;
            const Template prefab = manager.GetPrefabOnItem(item->itemId, slotId);
            if (!prefab)
                continue;
            if (Node* view = prefab.Instantiate(prefabItemContainer.get())) {
                // The name is the key both SetItemInSlot and SetItemInModel search by.
                view->SetName(item->itemId);
                m_itemsPool.emplace_back(view);
            }
        }
    currentItemOnslot = nullptr;
    m_lastItemInSlot = nullptr;
    m_initialized = true;
}

void HomebaseSlot::Populate() {
    HomebaseManager& manager = HomebaseManager::instance();
    SetItemInSlot(manager.CheckSlotPrerequisites(slotId) ? manager.GetItemPlacedOnSlot(slotId)
                                                         : manager.GetFreeItemOnSlot(slotId));
}

void HomebaseSlot::RefreshSlot() {
    HomebaseManager& manager = HomebaseManager::instance();
    // Unlike Populate, this does not check the slot's conditions: it falls back to the free item
    // whenever nothing is placed.
    const std::string placed = manager.GetItemPlacedOnSlot(slotId);
    SetItemInSlot(!placed.empty() ? placed : manager.GetFreeItemOnSlot(slotId));
}

void HomebaseSlot::SetItemInSlot(const std::string& itemId) {
    Node* shown = nullptr;
    for (const Ref<Node>& view : m_itemsPool) {
        if (!view)
            continue;
        const bool match = !itemId.empty() && view->name() == itemId;
        view->SetActive(match);
        if (match && !shown)
            shown = view.get();
    }
    if (!shown)
        return;

    // The view shown before this one, if any: the current one, or else the one that was shown last.
    Node* previous = currentItemOnslot ? currentItemOnslot.get() : m_lastItemInSlot.get();
    if (currentItemOnslot)
        m_lastItemInSlot = currentItemOnslot;
    currentItemOnslot = shown;
    // Going from A to B, previous is A and m_lastItemInSlot has just become A, so B differs and
    // bounces; showing B again finds both equal and does not. The first display has no previous
    // view and stays still.
    if (previous && currentItemOnslot != m_lastItemInSlot) {
        TriggerEffects(shown, false, true);
        m_lastItemInSlot = currentItemOnslot;
    }
    TriggerEffects(shown, !HomebaseManager::instance().SlotWasClicked(slotId), false);
}

void HomebaseSlot::SetItemInModel(const std::string& itemId) {
    itemIdInSlot = itemId;
    for (const Ref<Node>& view : m_itemsPool)
        if (view && view->name() == itemId) {
            // Set before saving, so a refresh caused by the model's change finds this view already
            // current and does not bounce it again.
            currentItemOnslot = view;
            HomebaseManager::instance().SetItemOnSlot(slotId, itemId);
            return;
        }
}

void HomebaseSlot::SetActiveTouchArea(bool active) {
    SetInteractable(touchArea.get(), active, true);
}

void HomebaseSlot::TriggerEffects(Node* itemView, bool shine, bool bounce) {
    HomebaseItem* item = itemView ? itemView->GetComponent<HomebaseItem>() : nullptr;
    if (!item)
        return;
    homebaseItem = item;
    if (!HomebaseManager::instance().IsSlotOwned(slotId) || !touchArea || !touchArea->interactable)
        shine = false;
    item->TriggerShiny(shine);
    if (bounce)
        item->PlayBounceAnimation();
}

void HomebaseSlot::OnClick() {
    if (!HomebaseManager::exists())
        return;
    OnSlotClick.Raise(slotId);
    HomebaseManager::instance().SetSlotFirstClicked(slotId, true);
    // Read after the event, so a view changed by a listener gets the effects.
    TriggerEffects(currentItemOnslot.get(), true, true);
}
