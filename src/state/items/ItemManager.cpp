/*
 * Combines the item counts in the saves with those that subscriptions grant, and keeps the
 * matching boosts in force. PreInitialize fills the index of configurations that the look-ups
 * read, and Initialize then applies the boosts of the available items. Later changes of a count or
 * a subscription take an item's boosts off and apply them again at the new count, because
 * HeldEffects refuses a name that already holds some. Stored counts are read from the save of the
 * item's own game mode.
 */
#include "state/items/ItemManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "services/publisher/PellavanceManager.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/ConfigIndex.h"
#include "state/IEffect.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

DESCRIBE(ItemConfig, void, name, type, limit, applicationLimit, alwaysVisible, forceApplyOnly, gameMode, prereqs,
         effects);
DESCRIBE(ItemsConfig, void, items);
DESCRIBE_MANAGER(ItemManager);

namespace {

const std::string SEEN_COUNTER_PREFIX = "item_seen_";

} // namespace

void ItemManager::OnCreate() {
    // The items that a subscription holds change their boosts as it starts and ends.
    Listen(SubscriptionManager::subscriptionModifiedEvent, [this](const SubscriptionConfig& subscription) {
        for (const auto& [itemName, count] : subscription.items)
            RefreshItemEffects(itemName);
    });
}

Routine ItemManager::PreInitialize() {
    m_configsByName.clear();
    ConfigManager& configs = ConfigManager::instance();
    const auto config = configs.GetConfig<ItemsConfig>();
    if (!config)
        co_return StopAllRoutines();

    IndexByName(m_configsByName, config->items);
    // Event items are indexed second, so in this mode one of them replaces a default item of the
    // same name.
    if (GameManager::CurrentMode() == GameMode::UserEvent)
        if (const auto eventConfig = configs.GetEventConfig<ItemsConfig>("items"))
            IndexByName(m_configsByName, eventConfig->items);
    co_await NextFrame();
}

Routine ItemManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    // An item granted earlier in the start-up holds its boosts already.
    for (const auto& item : GetAvailableItemConfigs())
        RefreshItemEffects(item->name);
    m_initialized = true;
    PellavanceManager::instance().TryGrantLoginBonusItem();
    co_await NextFrame();
}

Routine ItemManager::Reset(bool initialize) {
    // Boosts are held by name, apart from the index, so they come off even for an item that the
    // index no longer has.
    RemoveAllItemEffects();
    co_await Reinitialize(initialize);
}

std::vector<std::shared_ptr<ItemConfig>> ItemManager::GetItemConfigs() const {
    return ValuesOf(m_configsByName);
}

std::shared_ptr<const ItemConfig> ItemManager::GetItemConfig(const std::string& itemName) const {
    auto config = ValueOr(m_configsByName, itemName);
    if (!config)
        Log::Warning("Cannot find item config for {}.", itemName);
    return config;
}

std::vector<std::shared_ptr<ItemConfig>>
ItemManager::GetAvailableItemConfigs(std::span<const ItemType> filterTypes) const {
    auto configs = GetItemConfigs();
    std::erase_if(configs, [&](const auto& item) {
        const bool wanted = filterTypes.empty() || Contains(filterTypes, item->type);
        return !wanted || !PrerequisiteHelper::CheckPrerequisites(item->prereqs);
    });
    return configs;
}

int ItemManager::GetItemLimit(const std::string& itemName) const {
    const auto config = GetItemConfig(itemName);
    return config ? config->limit : 0;
}

// With limit 10, an applicationLimit of 3 gives 3 and one of 0 gives 10; when both are 0 the
// result is 0, which ApplyItemEffects takes as no cap.
int ItemManager::GetItemApplicationLimit(const ItemConfig& itemConfig) {
    return itemConfig.applicationLimit > 0 ? itemConfig.applicationLimit : itemConfig.limit;
}

int ItemManager::GetItemCount(const ItemConfig& itemConfig, bool includeSubscriptions) const {
    const auto user = UserManager::instance().GetUser(itemConfig.gameMode);
    const int64_t held = user ? ValueOr(user->items, itemConfig.name) : 0;
    const int64_t granted =
        includeSubscriptions ? SubscriptionManager::instance().GetActiveSubscriptionItemCount(itemConfig.name) : 0;
    // The sum is made in 64 bits and clamped, so two large counts cannot wrap round to a negative
    // one.
    return static_cast<int>(std::clamp<int64_t>(held + granted, INT_MIN, INT_MAX));
}

int ItemManager::GetItemCount(const std::string& itemName, bool includeSubscriptions) const {
    const auto config = GetItemConfig(itemName);
    return config ? GetItemCount(*config, includeSubscriptions) : 0;
}

bool ItemManager::AddItem(const std::string& itemName, int count) {
    const auto config = GetItemConfig(itemName);
    if (!config) {
        Log::Error("Unable to add item {}, item config not found.", itemName);
        return false;
    }
    // The limit is compared with the stored count alone: with limit 5, 4 stored and 2 from a
    // subscription, adding 1 still passes.
    const int64_t total = int64_t{GetItemCount(*config, false)} + count;
    if (config->limit != 0 && total > config->limit) {
        Log::Error("New count exceeds item limit.");
        return false;
    }
    return SetItemCount(*config, static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX)));
}

bool ItemManager::SetItemCount(const ItemConfig& itemConfig, int count) {
    const auto user = UserManager::instance().GetUser(itemConfig.gameMode);
    if (!user)
        return false;
    if (count > 0)
        user->items[itemConfig.name] = count;
    // A count of 0 or less is stored as no entry, and the erase runs only in that case. Boosts are
    // left alone when there was nothing to erase, yet the callbacks below are raised either way.
    // ApplyItemEffects counts subscription items too, so an item with no entry may still hold
    // boosts.
    if (count > 0 || user->items.erase(itemConfig.name) > 0) {
        RemoveItemEffects(itemConfig.name);
        ApplyItemEffects(itemConfig);
    }
    itemCountModifiedCallbacks(itemConfig.name, count);
    return true;
}

bool ItemManager::SetItemCount(const std::string& itemName, int count) {
    const auto config = GetItemConfig(itemName);
    return config && SetItemCount(*config, count);
}

bool ItemManager::IsItemMarkedNew(const ItemConfig& itemConfig) const {
    // The counter holds the count at the last MarkItemAsOld: after 2 were seen, a third makes the
    // item new, while dropping to 1 and returning to 2 does not.
    return UserManager::instance().GetCounter(SEEN_COUNTER_PREFIX + itemConfig.name, itemConfig.gameMode) <
           GetItemCount(itemConfig);
}

void ItemManager::MarkItemAsOld(const ItemConfig& itemConfig) {
    UserManager::instance().SetCounter(SEEN_COUNTER_PREFIX + itemConfig.name, GetItemCount(itemConfig),
                                       itemConfig.gameMode);
}

bool ItemManager::IsAnyItemMarkedNew(std::span<const ItemType> filterTypes) const {
    return std::ranges::any_of(GetAvailableItemConfigs(filterTypes),
                               [&](const auto& item) { return IsItemMarkedNew(*item); });
}

void ItemManager::ApplyItemEffects(const ItemConfig& itemConfig, bool forceApply) {
    // An item with forceApplyOnly is passed over unless the caller passes forceApply, which
    // SetItemCount and RefreshItemEffects do not.
    if (itemConfig.effects.empty() || (itemConfig.forceApplyOnly && !forceApply))
        return;
    const int limit = GetItemApplicationLimit(itemConfig);
    // Holding 7 with a limit of 5 applies 5. With no items held nothing is applied, and no warning
    // is logged.
    const int applications = std::min(GetItemCount(itemConfig), limit > 0 ? limit : INT_MAX);
    if (applications > 0 && !m_effects.Apply(itemConfig.name, itemConfig.effects, applications))
        Log::Warning("Exception adding {} item effect: its effects are already applied.", itemConfig.name);
}

void ItemManager::ApplyItemEffects(const std::string& itemName, bool forceApply) {
    if (const auto config = GetItemConfig(itemName))
        ApplyItemEffects(*config, forceApply);
}

void ItemManager::RefreshItemEffects(const std::string& itemName) {
    RemoveItemEffects(itemName);
    ApplyItemEffects(itemName);
}
