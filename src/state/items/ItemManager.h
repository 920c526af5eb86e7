#pragma once

#include <span>

#include "framework/managers/BaseManager.h"
#include "state/HeldEffects.h"
#include "state/items/ItemConfig.h"

/// The items that the player holds, and their boosts. An operation by name warns of an item that is not configured,
/// and takes it for one that is not held. The caller saves.

class ItemManager : public BaseManager<ItemManager> {
public:
    /// The name and the new count.
    Event<const std::string&, int> itemCountModifiedCallbacks;

    void OnCreate() override;
    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize = true);

    std::vector<std::shared_ptr<ItemConfig>> GetItemConfigs() const;
    std::shared_ptr<const ItemConfig> GetItemConfig(const std::string& itemName) const;
    /// Those whose conditions pass; of any type when no types are given.
    std::vector<std::shared_ptr<ItemConfig>> GetAvailableItemConfigs(std::span<const ItemType> filterTypes = {}) const;
    /// 0 is no limit.
    int GetItemLimit(const std::string& itemName) const;
    static int GetItemApplicationLimit(const ItemConfig& itemConfig);

    int GetItemCount(const ItemConfig& itemConfig, bool includeSubscriptions = true) const;
    int GetItemCount(const std::string& itemName, bool includeSubscriptions = true) const;
    bool HasItem(const std::string& itemName) const { return GetItemCount(itemName) > 0; }
    /// Adds all or, after an error in the log, none.
    bool AddItem(const std::string& itemName, int count = 1);
    /// False when there is no save for the item.
    bool SetItemCount(const ItemConfig& itemConfig, int count);
    bool SetItemCount(const std::string& itemName, int count);

    /// Whether more are held than the player has seen.
    bool IsItemMarkedNew(const ItemConfig& itemConfig) const;
    void MarkItemAsOld(const ItemConfig& itemConfig);
    bool IsAnyItemMarkedNew(std::span<const ItemType> filterTypes) const;

    void ApplyItemEffects(const ItemConfig& itemConfig, bool forceApply = false);
    void ApplyItemEffects(const std::string& itemName, bool forceApply = false);
    void RemoveItemEffects(const std::string& itemName) { m_effects.Remove(itemName); }
    void RefreshItemEffects(const std::string& itemName);
    void RemoveAllItemEffects() { m_effects.RemoveAll(); }

private:
    StringMap<std::shared_ptr<ItemConfig>> m_configsByName;
    HeldEffects m_effects{"Item-"};
};
