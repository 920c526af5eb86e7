/*
 * Keeps the lists of owned slots and items, searching them for an id before adding to them.
 * Ownership is simply presence in a list, and listeners of UpdateModelEvent are called after the
 * change, so they read the new state.
 */
#include "state/models/HomebaseModel.h"

#include <algorithm>

namespace {

// One search serves both lists, with the id field given as a member pointer. Null entries are
// skipped, so they never match an id, not even an empty one.
template <class Models>
auto FindById(const Models& models, const std::string& id, std::string Models::value_type::element_type::* field) {
    return std::find_if(models.begin(), models.end(),
                        [&](const auto& model) { return model && (*model).*field == id; });
}

} // namespace

bool HomebaseModel::IsSlotOwned(const std::string& slotId) const {
    return GetSlotModel(slotId) != nullptr;
}

bool HomebaseModel::IsItemOwned(const std::string& itemId) const {
    return FindById(items, itemId, &HomebaseItemModel::itemId) != items.end();
}

std::shared_ptr<HomebaseSlotModel> HomebaseModel::GetSlotModel(const std::string& slotId) const {
    const auto found = FindById(slots, slotId, &HomebaseSlotModel::slotId);
    return found == slots.end() ? nullptr : *found;
}

void HomebaseModel::AddSlotToModel(const std::string& slotId) {
    if (IsSlotOwned(slotId))
        return;
    auto slot = std::make_shared<HomebaseSlotModel>();
    slot->slotId = slotId;
    slot->itemId = HomebaseSlotModel::NO_ITEM;
    slots.push_back(std::move(slot));
    UpdateModelEvent.Raise();
}

void HomebaseModel::AddItemToModel(const std::string& itemId) {
    if (IsItemOwned(itemId))
        return;
    auto item = std::make_shared<HomebaseItemModel>();
    item->itemId = itemId;
    items.push_back(std::move(item));
    UpdateModelEvent.Raise();
}

bool HomebaseModel::SetItemOnSlotModel(const std::string& slotId, const std::string& itemId) {
    const std::shared_ptr<HomebaseSlotModel> slot = GetSlotModel(slotId);
    if (!slot)
        return false;
    // Passing NO_ITEM empties the slot again, since the id is stored as given.
    slot->itemId = itemId;
    UpdateModelEvent.Raise();
    return true;
}

void HomebaseModel::SetFirstClickOnSlot(const std::string& slotId, bool value) {
    if (const std::shared_ptr<HomebaseSlotModel> slot = GetSlotModel(slotId))
        slot->fisrtClick = value;
    UpdateModelEvent.Raise();
}

void HomebaseModel::ResetFirstClicks() {
    for (const auto& slot : slots)
        if (slot)
            slot->fisrtClick = false;
    UpdateModelEvent.Raise();
}

void HomebaseModel::CleanHomebaseModel() {
    // This raises the event while both lists are still filled; the second notification comes once
    // both are empty.
    ResetFirstClicks();
    slots.clear();
    items.clear();
    UpdateModelEvent.Raise();
}

// The items stay owned; only the slots and what was placed on them are dropped.
void HomebaseModel::CleanSlotsModel() {
    slots.clear();
    UpdateModelEvent.Raise();
}

void HomebaseModel::CleanItemModel() {
    items.clear();
    UpdateModelEvent.Raise();
}
