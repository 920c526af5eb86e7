/*
 * Answers homebase questions by joining two sources: the configuration, which Initialize loads,
 * and the ownership model kept with the player. Ownership and placement calls go through
 * GetHomebasenModel, while prices, levels and template names start from GetSlotConfig or
 * GetItemConfig. CheckSlotPrerequisites and the two-argument AddSlotModel both add a slot and then
 * place the free item named by the slot's own shop reward. The configuration has to be in place
 * before those lookups find anything, whereas plain ownership reads work without it.
 */
#include "meta/homebase/HomebaseManager.h"

#include <typeinfo>

#include "content/assets/PrefabManager.h"
#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "progression/prestige/PrestigeLevelPrerequisite.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(HomebaseManager);

DESCRIBE(HomebaseItemConfig, Object, prereqs, itemId, itemShopItemConfig);
DESCRIBE(HomebaseSlotConfig, Object, prereqs, slotId, items, slotShopItemConfig);
DESCRIBE(HomebaseConfig, Object, prereqs, slots);

namespace {

constexpr const char* ORIGIN = "Homebase Screen";

// An id such as "porch" is looked up under the key "porch_prefab"; the result is whatever name
// PrefabManager gives for that key.
std::string PrefabName(const std::string& id) {
    return PrefabManager::instance().GetPrefabName(id + HomebaseTags::PREFAB_SUFIX);
}

// An empty name stands for an id without configuration, so PrefabManager is not asked for it.
Template LoadPrefab(const std::string& name) {
    return name.empty() ? Template() : PrefabManager::instance().GetPrefab(name);
}

} // namespace

Routine HomebaseManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    config = ConfigManager::instance().GetConfig<HomebaseConfig>(ConfigManager::DEFAULT_DIRECTORY,
                                                                 HomebaseConfig::CONFIG_KEY);
    // A failed load is only logged and initialization still completes; IsEnabled then answers
    // false and the lookups answer none or -1.
    if (!config)
        Log::Error("unable to load config.");
    // Set before the wait, so the flag is already up during the frame this routine yields.
    m_initialized = true;
    co_await NextFrame();
}

bool HomebaseManager::IsEnabled() const {
    // The null test has to precede the condition check, which reads through config.
    if (GameManager::CurrentMode() == GameMode::UserEvent || !config)
        return false;
    return PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

std::shared_ptr<HomebaseModel> HomebaseManager::GetHomebasenModel() const {
    // The homebase belongs to the main game: a live event's save has none, so a grant there still lands here.
    UserManager& users = UserManager::instance();
    const std::shared_ptr<UserModel> user = users.HasUser() ? users.GetUser(GameMode::Default) : nullptr;
    if (!user) {
        Log::Warning("Failed to get HomebaseModel; user is not set");
        return nullptr;
    }
    // Created on first use and stored on the user, so even a query such as IsSlotOwned can attach
    // an empty model. Later calls then share that same object.
    if (!user->homebaseModel)
        user->homebaseModel = std::make_shared<HomebaseModel>();
    return user->homebaseModel;
}

// The raw pointer outlives the local shared_ptr only because the user still holds the model. Don't
// keep it across a change of user or of the user's homebaseModel.
const HomebaseManager::SlotModels* HomebaseManager::GetSlotsOwned() const {
    const std::shared_ptr<HomebaseModel> model = GetHomebasenModel();
    return model ? &model->slots : nullptr;
}

const HomebaseManager::ItemModels* HomebaseManager::GetItemsOwned() const {
    const std::shared_ptr<HomebaseModel> model = GetHomebasenModel();
    return model ? &model->items : nullptr;
}

std::vector<std::shared_ptr<HomebaseSlotConfig>> HomebaseManager::GetSlotConfigsOwned() const {
    std::vector<std::shared_ptr<HomebaseSlotConfig>> owned;
    // Unknown slots still push an entry, so positions match the model: owned {"porch", "attic"}
    // with only "porch" configured gives {porch's config, null}. Callers must check each entry.
    if (const SlotModels* slots = GetSlotsOwned())
        for (const auto& slot : *slots)
            owned.push_back(slot ? GetSlotConfig(slot->slotId) : nullptr);
    return owned;
}

std::vector<std::shared_ptr<HomebaseItemConfig>> HomebaseManager::GetItemCongisOwned() const {
    std::vector<std::shared_ptr<HomebaseItemConfig>> owned;
    if (const ItemModels* items = GetItemsOwned())
        for (const auto& item : *items)
            owned.push_back(item ? GetItemConfig(item->itemId) : nullptr);
    return owned;
}

bool HomebaseManager::IsSlotOwned(const std::string& slotId) const {
    const std::shared_ptr<HomebaseModel> model = GetHomebasenModel();
    return model && model->IsSlotOwned(slotId);
}

bool HomebaseManager::IsItemOwned(const std::string& itemId) const {
    const std::shared_ptr<HomebaseModel> model = GetHomebasenModel();
    return model && model->IsItemOwned(itemId);
}

std::string HomebaseManager::GetItemPlacedOnSlot(const std::string& slotId) const {
    const std::shared_ptr<HomebaseModel> model = GetHomebasenModel();
    const std::shared_ptr<HomebaseSlotModel> slot = model ? model->GetSlotModel(slotId) : nullptr;
    return slot ? slot->itemId : std::string();
}

std::shared_ptr<HomebaseItemConfig> HomebaseManager::GetItemConfigPlacedOnSlot(const std::string& slotId) const {
    const std::string placed = GetItemPlacedOnSlot(slotId);
    // Two forms of "nothing" end here: the empty string for a slot that is not owned, and NO_ITEM
    // for an owned but bare one. Otherwise the marker would be searched for as if it were an item
    // id.
    if (placed.empty() || placed == HomebaseSlotModel::NO_ITEM)
        return nullptr;
    return GetItemConfig(placed);
}

bool HomebaseManager::SlotWasClicked(const std::string& slotId) const {
    const std::shared_ptr<HomebaseModel> model = GetHomebasenModel();
    const std::shared_ptr<HomebaseSlotModel> slot = model ? model->GetSlotModel(slotId) : nullptr;
    return slot && slot->fisrtClick;
}

bool HomebaseManager::CheckSlotPrerequisites(const std::string& slotId) {
    // This check can write to the model. The conditions matter only until the slot is owned; after
    // that they are no longer consulted, so the slot stays owned even if they would now fail.
    if (!IsSlotOwned(slotId)) {
        const std::shared_ptr<HomebaseSlotConfig> slot = GetSlotConfig(slotId);
        if (slot && PrerequisiteHelper::CheckPrerequisites(slot->prereqs)) {
            // The slot goes in first because an item can be placed only on an owned slot. Just the
            // one free item comes along: with freeItems {"lamp", "rug"} the player gets "lamp"
            // here, while the reward path adds "rug" as well.
            AddSlotModel(slotId);
            PlaceFreeItemOnSlot(slotId);
        }
    }
    // Asked anew because AddSlotModel does nothing without a player, and the answer must then be
    // false.
    return IsSlotOwned(slotId);
}

void HomebaseManager::AddSlotModel(const std::string& slotId) {
    if (const std::shared_ptr<HomebaseModel> model = GetHomebasenModel())
        model->AddSlotToModel(slotId);
}

void HomebaseManager::AddSlotModel(const std::string& slotId, const std::vector<std::string>& freeItems) {
    // Keeps a repeated grant from putting the free item back over whatever the player has placed
    // since.
    if (IsSlotOwned(slotId))
        return;
    AddSlotModel(slotId);
    // The item placed comes from the slot's configuration, not from the freeItems argument. The
    // list added next may name it again: with {"lamp", "rug"} in both, "lamp" reaches AddItemModel
    // twice, so adding an owned item must stay harmless.
    PlaceFreeItemOnSlot(slotId);
    AddMultiplesItems(&freeItems);
}

void HomebaseManager::AddItemModel(const std::string& itemId) {
    if (const std::shared_ptr<HomebaseModel> model = GetHomebasenModel())
        model->AddItemToModel(itemId);
}

void HomebaseManager::AddMultiplesItems(const std::vector<std::string>* itemIds) {
    if (!itemIds)
        return;
    for (const std::string& itemId : *itemIds)
        AddItemModel(itemId);
}

void HomebaseManager::PlaceFreeItemOnSlot(const std::string& slotId) {
    const std::string freeItem = GetFreeItemOnSlot(slotId);
    if (freeItem.empty())
        return;
    // Ownership comes before placement, so the item standing on the slot is also one the player
    // owns; SetItemOnSlot does not check that itself.
    AddItemModel(freeItem);
    SetItemOnSlot(slotId, freeItem);
}

void HomebaseManager::SetItemOnSlot(const std::string& slotId, const std::string& itemId) {
    const std::shared_ptr<HomebaseModel> model = GetHomebasenModel();
    // Covers both a missing player and a placement the model refuses; in either case no event is
    // sent.
    if (!model || !model->SetItemOnSlotModel(slotId, itemId)) {
        Log::Warning("Item {} could not be placed", itemId);
        return;
    }
    // Automatic placements are reported too, since PlaceFreeItemOnSlot comes through here.
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(ORIGIN, "Item Set in " + slotId, itemId, {}, "clicked");
}

void HomebaseManager::SetSlotFirstClicked(const std::string& slotId, bool value) {
    const std::shared_ptr<HomebaseModel> model = GetHomebasenModel();
    if (!model || !model->IsSlotOwned(slotId)) {
        Log::Warning("You are triying to set first click in a unowned slot ({})", slotId);
        return;
    }
    model->SetFirstClickOnSlot(slotId, value);
}

void HomebaseManager::CleanHomebaseModel() {
    if (const std::shared_ptr<HomebaseModel> model = GetHomebasenModel())
        model->CleanHomebaseModel();
}

void HomebaseManager::CleanSlotsModel(HomebaseModel* model) {
    // A given model is worked on directly and the player's is left alone. Without one, `current`
    // has to live until the end of the method, because `target` is a raw pointer into it.
    // CleanItemModel and ResetFirstClicks follow the same scheme.
    const std::shared_ptr<HomebaseModel> current = model ? nullptr : GetHomebasenModel();
    if (HomebaseModel* target = model ? model : current.get())
        target->CleanSlotsModel();
}

void HomebaseManager::CleanItemModel(HomebaseModel* model) {
    const std::shared_ptr<HomebaseModel> current = model ? nullptr : GetHomebasenModel();
    if (HomebaseModel* target = model ? model : current.get())
        target->CleanItemModel();
}

void HomebaseManager::ResetFirstClicks(HomebaseModel* model) {
    const std::shared_ptr<HomebaseModel> current = model ? nullptr : GetHomebasenModel();
    if (HomebaseModel* target = model ? model : current.get())
        target->ResetFirstClicks();
}

std::shared_ptr<HomebaseSlotConfig> HomebaseManager::GetSlotConfig(const std::string& slotId) const {
    if (!config)
        return nullptr;
    for (const auto& slot : config->slots)
        if (slot && slot->slotId == slotId)
            return slot;
    return nullptr;
}

// Searches in configuration order. If two slots list "lamp" with different prices, the earlier
// slot's entry decides what GetItemPrice and GetItemLevelPrerequisite answer; GetItemInfo is the
// lookup bound to one slot.
std::shared_ptr<HomebaseItemConfig> HomebaseManager::GetItemConfig(const std::string& itemId) const {
    if (!config)
        return nullptr;
    for (const auto& slot : config->slots)
        if (slot)
            for (const auto& item : slot->items)
                if (item && item->itemId == itemId)
                    return item;
    return nullptr;
}

std::shared_ptr<HomebaseItemConfig> HomebaseManager::GetItemInfo(const std::string& itemId,
                                                                 const std::string& slotId) const {
    if (const std::shared_ptr<HomebaseSlotConfig> slot = GetSlotConfig(slotId))
        for (const auto& item : slot->items)
            if (item && item->itemId == itemId)
                return item;
    return nullptr;
}

// The cast gives null for a shop item of another kind, so a null price does not prove that the
// slot has no shop item.
std::shared_ptr<RewardShopItemConfig> HomebaseManager::GetSlotPrice(const std::string& slotId) const {
    const std::shared_ptr<HomebaseSlotConfig> slot = GetSlotConfig(slotId);
    return slot ? std::dynamic_pointer_cast<RewardShopItemConfig>(slot->slotShopItemConfig) : nullptr;
}

std::shared_ptr<RewardShopItemConfig> HomebaseManager::GetItemPrice(const std::string& itemId) const {
    const std::shared_ptr<HomebaseItemConfig> item = GetItemConfig(itemId);
    return item ? std::dynamic_pointer_cast<RewardShopItemConfig>(item->itemShopItemConfig) : nullptr;
}

std::shared_ptr<HomebaseSlotReward> HomebaseManager::GetSlotReward(const std::string& slotId) const {
    const std::shared_ptr<HomebaseSlotConfig> slot = GetSlotConfig(slotId);
    if (!slot || !slot->slotShopItemConfig)
        return nullptr;
    // The local keeps the list alive while its front is cast; the returned pointer then shares
    // ownership of the reward. A slot reward further down the list is not looked for.
    const Rewards rewards = slot->slotShopItemConfig->GetRewards();
    return rewards.empty() ? nullptr : std::dynamic_pointer_cast<HomebaseSlotReward>(rewards.front());
}

std::string HomebaseManager::GetFreeItemOnSlot(const std::string& slotId) const {
    const std::shared_ptr<HomebaseSlotReward> reward = GetSlotReward(slotId);
    // The empty string covers an unknown slot, a missing shop item, a first reward of another kind
    // and an empty list alike.
    return reward && !reward->freeItems.empty() ? reward->freeItems.front() : std::string();
}

int HomebaseManager::GetPrestigeLevelPrerequisite() const {
    return config ? GetPrestigeLevelPrerequisite(&config->prereqs) : -1;
}

int HomebaseManager::GetPrestigeLevelPrerequisite(const Prerequisites* prereqs) {
    if (!prereqs)
        return -1;
    for (const auto& prereq : *prereqs) {
        const IPrerequisite* entry = prereq.get();
        // The type must match exactly, so a class derived from PrestigeLevelPrerequisite is passed
        // over, as is a null entry; the match also makes the static_cast valid. Conditions {null,
        // another kind, level 5, level 8} give 5: the first level, not the highest.
        if (entry && typeid(*entry) == typeid(PrestigeLevelPrerequisite))
            return static_cast<const PrestigeLevelPrerequisite*>(entry)->prestigeLevel;
    }
    return -1;
}

int HomebaseManager::GetSlotLevelPrerequisite(const std::string& slotId) const {
    const std::shared_ptr<HomebaseSlotConfig> slot = GetSlotConfig(slotId);
    return slot ? GetPrestigeLevelPrerequisite(&slot->prereqs) : -1;
}

int HomebaseManager::GetItemLevelPrerequisite(const std::string& itemId) const {
    const std::shared_ptr<HomebaseItemConfig> item = GetItemConfig(itemId);
    return item ? GetPrestigeLevelPrerequisite(&item->prereqs) : -1;
}

std::string HomebaseManager::GetPrefabKeyOnSlot(const std::string& slotId) const {
    return GetSlotConfig(slotId) ? PrefabName(slotId) : std::string();
}

Template HomebaseManager::GetPrefabOnSlot(const std::string& slotId) const {
    return LoadPrefab(GetPrefabKeyOnSlot(slotId));
}

std::string HomebaseManager::GetPrefabKeyOnItem(const std::string& itemId) const {
    return GetItemConfig(itemId) ? PrefabName(itemId) : std::string();
}

// The slot only gates the answer: it must be configured, but the item is still searched over all
// slots and need not be in that slot's list.
std::string HomebaseManager::GetPrefabKeyOnItem(const std::string& itemId, const std::string& slotId) const {
    return GetSlotConfig(slotId) ? GetPrefabKeyOnItem(itemId) : std::string();
}

Template HomebaseManager::GetPrefabOnItem(const std::string& itemId) const {
    return LoadPrefab(GetPrefabKeyOnItem(itemId));
}

Template HomebaseManager::GetPrefabOnItem(const std::string& itemId, const std::string& slotId) const {
    return LoadPrefab(GetPrefabKeyOnItem(itemId, slotId));
}
