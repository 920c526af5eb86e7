#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/managers/BaseManager.h"
#include "meta/homebase/HomebaseConfig.h"
#include "meta/homebase/HomebaseRewards.h"
#include "rewards/transactions/Transaction.h"
#include "shop/config/ShopItemKinds.h"
#include "state/models/HomebaseModel.h"

/// The homebase: which slots and decorations the player owns, what stands where, and what the configuration says of
/// each. It keeps no state of its own; every operation reads the homebase of the main game's player anew.
class HomebaseManager : public BaseManager<HomebaseManager> {
public:
    using SlotModels = std::vector<std::shared_ptr<HomebaseSlotModel>>;
    using ItemModels = std::vector<std::shared_ptr<HomebaseItemModel>>;

    Routine Initialize();

    /// Off in the live-event mode and without configuration; else whether its conditions pass.
    bool IsEnabled() const;
    /// Created when the save lacks it; null when no player is loaded.
    std::shared_ptr<HomebaseModel> GetHomebasenModel() const;
    /// Null without a player.
    const SlotModels* GetSlotsOwned() const;
    const ItemModels* GetItemsOwned() const;
    /// In model order; a slot or item without configuration gives a null entry.
    std::vector<std::shared_ptr<HomebaseSlotConfig>> GetSlotConfigsOwned() const;
    std::vector<std::shared_ptr<HomebaseItemConfig>> GetItemCongisOwned() const;

    // Ownership and placement.
    bool IsSlotOwned(const std::string& slotId) const;
    bool IsItemOwned(const std::string& itemId) const;
    /// "null" while nothing is placed; empty when the slot is not owned.
    std::string GetItemPlacedOnSlot(const std::string& slotId) const;
    std::shared_ptr<HomebaseItemConfig> GetItemConfigPlacedOnSlot(const std::string& slotId) const;
    bool SlotWasClicked(const std::string& slotId) const;
    /// Owns the slot, with its free item, once its conditions pass; answers whether it is owned.
    bool CheckSlotPrerequisites(const std::string& slotId);
    void AddSlotModel(const std::string& slotId);
    /// A slot reward: the slot, its own free item placed, then every item of `freeItems` not owned yet.
    void AddSlotModel(const std::string& slotId, const std::vector<std::string>& freeItems);
    void AddItemModel(const std::string& itemId);
    void AddMultiplesItems(const std::vector<std::string>* itemIds);
    /// Owns the slot's free item and places it; nothing without one.
    void PlaceFreeItemOnSlot(const std::string& slotId);
    /// Any item on an owned slot.
    void SetItemOnSlot(const std::string& slotId, const std::string& itemId);
    void SetSlotFirstClicked(const std::string& slotId, bool value);
    void CleanHomebaseModel();
    // Without a model these work on the current one.
    void CleanSlotsModel(HomebaseModel* model = nullptr);
    void CleanItemModel(HomebaseModel* model = nullptr);
    void ResetFirstClicks(HomebaseModel* model = nullptr);

    // Purchases. The shop sells a slot or an item through its one purchase, with its confirmation, in the main game's
    // save; the homebase refuses first what is owned or has no price, and reports what was bought.

    /// What is passed the rewards granted once the purchase has gone through.
    using OnPurchased = std::function<void(const Rewards& granted)>;
    /// Owned already ("HomebaseOwned"), or without a price ("HomebaseNotForSale"); nothing when it may be bought.
    std::optional<Refusal> QuerySlotPurchase(const std::string& slotId) const;
    std::optional<Refusal> QueryItemPurchase(const std::string& itemId) const;
    /// Offers the slot for its price, unless its query refuses. Whether the player can pay for it now: a purchase
    /// that cannot be paid goes on to the shop, which says so.
    bool PurchaseSlot(const std::string& slotId, OnPurchased onPurchased = {});
    bool PurchaseItem(const std::string& itemId, OnPurchased onPurchased = {});

    // The configuration. Without it every lookup answers none, and -1 for a level.
    std::shared_ptr<HomebaseConfig> GetConfig() const { return config; }
    std::shared_ptr<HomebaseSlotConfig> GetSlotConfig(const std::string& slotId) const;
    /// The first entry over all slots.
    std::shared_ptr<HomebaseItemConfig> GetItemConfig(const std::string& itemId) const;
    /// The entry within that slot's items.
    std::shared_ptr<HomebaseItemConfig> GetItemInfo(const std::string& itemId, const std::string& slotId) const;
    std::shared_ptr<RewardShopItemConfig> GetSlotPrice(const std::string& slotId) const;
    std::shared_ptr<RewardShopItemConfig> GetItemPrice(const std::string& itemId) const;
    /// The first reward of the slot's shop item, when it is a slot reward.
    std::shared_ptr<HomebaseSlotReward> GetSlotReward(const std::string& slotId) const;
    /// Empty when the slot has none.
    std::string GetFreeItemOnSlot(const std::string& slotId) const;
    int GetPrestigeLevelPrerequisite() const;
    /// The level of the first condition of exactly the prestige-level class; -1 without one.
    static int GetPrestigeLevelPrerequisite(const Prerequisites* prereqs);
    int GetSlotLevelPrerequisite(const std::string& slotId) const;
    int GetItemLevelPrerequisite(const std::string& itemId) const;

    // View templates, by the id + "_prefab" key. Empty or null when the id has no configuration.
    std::string GetPrefabKeyOnSlot(const std::string& slotId) const;
    Template GetPrefabOnSlot(const std::string& slotId) const;
    std::string GetPrefabKeyOnItem(const std::string& itemId) const;
    std::string GetPrefabKeyOnItem(const std::string& itemId, const std::string& slotId) const;
    Template GetPrefabOnItem(const std::string& itemId) const;
    Template GetPrefabOnItem(const std::string& itemId, const std::string& slotId) const;

    /// For tests and tools: the configuration the manager answers from.
    void SetConfig(std::shared_ptr<HomebaseConfig> value) { config = std::move(value); }

private:
    std::shared_ptr<HomebaseConfig> config;
};
