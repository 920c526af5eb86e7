#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/BaseModel.h"

class HomebaseItemModel : public BaseModel {
public:
    std::string itemId;
};

class HomebaseSlotModel : public BaseModel {
public:
    /// What a slot holds while nothing is placed on it: the word itself, as stored saves have it.
    static constexpr const char* NO_ITEM = "null";

    std::string slotId;
    std::string itemId;
    /// Stored saves spell it so.
    bool fisrtClick = false;
};

/// The decorations the player owns and where they stand. At most one model per slot id and per item id; a placed item
/// need not be owned nor belong to its slot. Every change raises `UpdateModelEvent` after it is made.
class HomebaseModel : public BaseModel {
public:
    bool IsSlotOwned(const std::string& slotId) const;
    bool IsItemOwned(const std::string& itemId) const;
    /// The first slot model with that id, or null.
    std::shared_ptr<HomebaseSlotModel> GetSlotModel(const std::string& slotId) const;

    /// Appends the slot with nothing placed on it; an owned slot is left alone, and nothing is raised.
    void AddSlotToModel(const std::string& slotId);
    /// Appends the item; an owned item is left alone, and nothing is raised.
    void AddItemToModel(const std::string& itemId);
    /// False when the slot is not owned.
    bool SetItemOnSlotModel(const std::string& slotId, const std::string& itemId);
    /// Raises even when the slot is not owned.
    void SetFirstClickOnSlot(const std::string& slotId, bool value);
    void ResetFirstClicks();
    /// Clears the first clicks, then empties slots and items: two notifications.
    void CleanHomebaseModel();
    void CleanSlotsModel();
    void CleanItemModel();

    std::vector<std::shared_ptr<HomebaseItemModel>> items;
    std::vector<std::shared_ptr<HomebaseSlotModel>> slots;

    /// Not saved. Views join it while they show the model.
    Event<> UpdateModelEvent;
};
