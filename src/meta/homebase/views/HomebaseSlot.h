#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/BaseBehaviour.h"

class HomebaseItem;
class HomebaseSlotConfig;

/// One place of the homebase: it shows the decoration placed there, or the free one while the slot is not owned.
/// Its item views are built once and afterwards only shown and hidden by name.
class HomebaseSlot : public BaseBehaviour {
public:
    /// Builds one view for each of the slot's items; only the first call does anything.
    void Initialize();
    /// The first display: owns the slot when its conditions pass, then shows what it holds.
    void Populate();
    /// Shows the saved state again.
    void RefreshSlot();
    /// Shows that item, with a bounce when it replaces another; an id without a view hides them all.
    void SetItemInSlot(const std::string& itemId);
    /// Saves that item on the slot, when the slot has a view of it.
    void SetItemInModel(const std::string& itemId);
    void SetActiveTouchArea(bool active);
    /// The shine stays off while the slot is not owned or cannot be tapped.
    void TriggerEffects(Node* itemView, bool shine, bool bounce);
    void OnClick();

    std::string slotId;
    std::string itemIdInSlot;
    Ref<Node> prefabItemContainer;
    Ref<HomebaseItem> homebaseItem;
    Ref<Node> currentItemOnslot;
    Ref<Button> touchArea;
    Ref<Node> tutorialPointerTarget;
    Event<std::string> OnSlotClick;

private:
    std::shared_ptr<const HomebaseSlotConfig> m_slotConfig;
    std::vector<Ref<Node>> m_itemsPool;
    Ref<Node> m_lastItemInSlot;
    bool m_initialized = false;
};
