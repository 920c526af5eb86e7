// The lifecycle, the catalogue and its upkeep.
#include "shop/ShopManager.h"

#include "content/text/LocalizationManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "production/idle/IdleManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/statistics/StatisticManager.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/RewardLimitPrerequisite.h"
#include "shop/config/BaseShopItemConfig.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "shop/config/ShopCategory.h"
#include "shop/interstitials/SmartCategoryInterstitialDialog.h"
#include "shop/smart/DynamicShopCategoryConfig.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/smart/SmartWorkerCardShopCategoryConfig.h"
#include "shop/views/ShopScreen.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

DESCRIBE_MANAGER(ShopManager);

namespace {

// None stands for the mode being played. The record may hold None itself, so the result can still
// be None.
GameMode ModeOrCurrent(GameMode gameMode) {
    return gameMode == GameMode::None ? GameModeRecord::current().gameMode : gameMode;
}

// Compares by pointer, not by name; an item that is not in the list changes nothing.
template <class List>
void Erase(List& list, const std::shared_ptr<IShopItemConfig>& item) {
    if (const auto found = std::ranges::find(list, item); found != list.end())
        list.erase(found);
}

} // namespace

void ShopManager::OnCreate() {
    Listen(StatisticManager::dailyStatisticsResetEvent, &ShopManager::ResetDailyItems);
    Listen(StatisticManager::prestigeStatisticsResetEvent, &ShopManager::ResetSmartWorkerCategory);
}

// Emptying every index first lets this run again for another mode without leftovers. When the
// configuration cannot be loaded, m_config stays null and the catalogue empty, which is the state
// that Initialize checks for.
Routine ShopManager::PreInitialize() {
    m_config = nullptr;
    m_shopCategoryConfigs.clear();
    m_shopCategoriesByName.clear();
    m_shopItemConfigs.clear();
    m_shopItemConfigsByName.clear();
    m_shopItemConfigsByType.clear();
    m_shopItemConfigsByCategory.clear();
    m_gameMode = ModeOrCurrent(GameMode::None);
    if (m_gameMode == GameMode::None)
        m_gameMode = GameMode::Default;
    m_config = LoadConfigForMode<ShopConfig>("shop");
    if (!m_config)
        co_return Abort("Unable to load shop config.");
    co_await NextFrame();
    // Categories go first. An item whose category is unknown makes AddShopItemConfig create a
    // plain one, and the configured category of that name would then be refused as a duplicate.
    for (const auto& category : m_config->GetShopCategoryConfigs())
        RegisterCategory(category);
    for (const auto& item : m_config->GetShopItemConfigs())
        if (item)
            AddShopItemConfig(item);
    co_await NextFrame();
}

Routine ShopManager::Initialize() {
    // Without a configuration the shop stays closed, and its upkeep never runs.
    if (!m_config)
        co_return;
    // Loops over a copy, because registering a built item can add a category to the map.
    for (const auto& [name, category] : StringMap<std::shared_ptr<ShopCategoryConfig>>(m_shopCategoriesByName))
        if (const auto* smart = dynamic_cast<const SmartShopCategoryConfig*>(category.get()))
            RegisterBuilt(SmartShopSystemHelper::BuildSmartShopItemConfigs(*smart), false);
    co_await NextFrame();
    // The items built above may have brought new categories, so the list is put in order only now.
    ApplyDisplayOrder();
    co_await NextFrame();
    TryResetTimeBasedShopItems();
    // Set after the built items and the first time-based reset are in place. Until then OnUpdate
    // does nothing, and ResetSmartWorkerCategory clears the black market without drawing a new
    // one.
    m_initialized = true;
    co_await NextFrame();
}

Routine ShopManager::Reset(bool initialize) {
    if (initialize)
        RemoveBuiltItems();
    co_await Reinitialize(initialize);
}

void ShopManager::RemoveBuiltItems() {
    // The start-up builds the smart categories' items anew from the save: those of the run before would stand twice.
    if (!m_config)
        return;
    // An item counts as built when the configuration does not hold the same object; its name is
    // not compared. The loop needs its copy, as each removal changes m_shopItemConfigs.
    const ShopItemConfigs& configured = m_config->GetShopItemConfigs();
    for (const auto& item : ShopItemConfigs(m_shopItemConfigs))
        if (std::ranges::find(configured, item) == configured.end())
            RemoveShopItemConfig(item);
}

void ShopManager::OnUpdate() {
    if (!m_initialized || !GameManager::IsReady() || PrestigeManager::instance().resetting())
        return;
    if (!m_update.Every(UPDATE_INTERVAL))
        return;
    for (const auto& item : ShopItemConfigs(m_shopItemConfigs))
        if (const auto* limited = dynamic_cast<const IResetPurchasableShopItemConfig*>(item.get()))
            ResetPurchasableShoptemConfigHelper::TryResetPurchaseCounters(*limited);
    // One interstitial at most per pass, an expired bundle before a new one; the other waits for a
    // later pass.
    if (!TryDisplayDelayedExpiredDynamicShopItem())
        TryDisplayDelayedNewDynamicShopItem();
    TryResetTimeBasedShopItems();
}

void ShopManager::RegisterCategory(const std::shared_ptr<ShopCategoryConfig>& category) {
    if (!category) {
        Log::Warning("Failed to cache ShopCategoryConfig; shopCategory is not set");
        return;
    }
    if (category->name.empty()) {
        Log::Warning("Failed to cache {}; name is not set", category->className());
        return;
    }
    if (m_shopCategoriesByName.contains(category->name)) {
        Log::Warning("Failed to cache {}; duplicated key entry {}", category->className(), category->name);
        return;
    }
    m_shopCategoriesByName.emplace(category->name, category);
    m_shopCategoryConfigs.push_back(category);
    // Creates an empty list: TryResetTimeBasedShopItems walks this map, so a category without
    // items is seen there and can be filled.
    m_shopItemConfigsByCategory[category->name];
}

void ShopManager::ApplyDisplayOrder() {
    const auto& order = m_config->categoryDisplayOrder;
    // From the last name to the first, each to the front: the listed ones then lead in the listed order.
    for (auto name = order.rbegin(); name != order.rend(); ++name) {
        if (name->empty())
            continue;
        const auto found = std::ranges::find_if(
            m_shopCategoryConfigs, [&](const auto& category) { return category && category->name == *name; });
        // Moves the match to the front and shifts those before it by one, so unlisted categories
        // keep their order among themselves. With A, B, C, D and the order C, A, first A goes to
        // the front, then C, which gives C, A, B, D.
        if (found != m_shopCategoryConfigs.end())
            std::rotate(m_shopCategoryConfigs.begin(), found, found + 1);
    }
}

// Null, unnamed and duplicate items are turned away before any index changes, so the first item of
// a name stays. An item without a category is kept and is missing only from the lists by category.
void ShopManager::AddShopItemConfig(const std::shared_ptr<IShopItemConfig>& shopItemConfig, bool suppressLog) {
    if (!shopItemConfig)
        return;
    const std::string name = shopItemConfig->GetName();
    if (name.empty()) {
        if (!suppressLog)
            Log::Warning("Failed to add {} to shopItemConfigsByCategoryitemName is not set",
                         shopItemConfig->className());
        return;
    }
    if (m_shopItemConfigsByName.contains(name)) {
        if (!suppressLog)
            Log::Warning("Failed to add IShopItemConfig; duplicated item with name {}", name);
        return;
    }
    m_shopItemConfigs.push_back(shopItemConfig);
    m_shopItemConfigsByName.emplace(name, shopItemConfig);
    const IShopItemConfig& kind = *shopItemConfig;
    // Filed under the exact class of the object, so asking for a base class does not find the
    // items of derived ones.
    m_shopItemConfigsByType[typeid(kind)].push_back(shopItemConfig);

    const std::string category = shopItemConfig->GetCategory();
    if (category.empty()) {
        if (!suppressLog)
            Log::Warning("Failed to add {} to shopItemConfigsByCategorycategory is not set",
                         shopItemConfig->className());
    } else {
        // A category that is not registered yet gets a plain record here, with a name alone; as it
        // is no smart category, nothing is built for it.
        if (!m_shopCategoriesByName.contains(category)) {
            auto created = std::make_shared<ShopCategoryConfig>();
            created->name = category;
            m_shopCategoryConfigs.push_back(created);
            m_shopCategoriesByName.emplace(category, created);
        }
        m_shopItemConfigsByCategory[category].push_back(shopItemConfig);
    }
    if (auto* base = dynamic_cast<BaseShopItemConfig*>(shopItemConfig.get()); base && base->alwaysVisible)
        AddRewardLimitPrerequisites(*base);
}

void ShopManager::AddRewardLimitPrerequisites(BaseShopItemConfig& item) {
    // The conditions stay on the record, which outlives the catalogue, so a second registration adds none.
    if (!PrerequisiteHelper::GetPrerequisites<RewardLimitPrerequisite>(item.GetPrerequisites()).empty())
        return;
    // One condition for each limited reward: a bundle of three rewards, two of them limited, gets
    // two.
    for (const auto& reward : item.GetRewards()) {
        if (!dynamic_cast<const ILimitedReward*>(reward.get()))
            continue;
        auto condition = std::make_shared<RewardLimitPrerequisite>();
        condition->limitedReward = reward;
        item.AppendPrerequisite(std::move(condition));
    }
}

// Takes the item out of the indexes but leaves its category and the category's list, even when
// that is now empty; an emptied list is what makes TryResetTimeBasedShopItems try to fill it
// again.
void ShopManager::RemoveShopItemConfig(const std::shared_ptr<IShopItemConfig>& shopItemConfig) {
    if (!shopItemConfig)
        return;
    Erase(m_shopItemConfigs, shopItemConfig);
    // A refused duplicate shares its name with the item that was registered, so the entry goes
    // only if it is this very object.
    if (const auto found = m_shopItemConfigsByName.find(shopItemConfig->GetName());
        found != m_shopItemConfigsByName.end() && found->second == shopItemConfig)
        m_shopItemConfigsByName.erase(found);
    const IShopItemConfig& kind = *shopItemConfig;
    if (const auto found = m_shopItemConfigsByType.find(typeid(kind)); found != m_shopItemConfigsByType.end())
        Erase(found->second, shopItemConfig);
    if (auto found = m_shopItemConfigsByCategory.find(shopItemConfig->GetCategory());
        found != m_shopItemConfigsByCategory.end())
        Erase(found.value(), shopItemConfig);
}

void ShopManager::RegisterBuilt(const ShopItemConfigs& built, bool suppressLog) {
    for (const auto& item : built)
        if (item)
            AddShopItemConfig(item, suppressLog);
}

// Null covers both an empty name and one that the shop does not know; only the empty one is logged
// here.
std::shared_ptr<IShopItemConfig> ShopManager::GetShopItemConfig(const std::string& shopItemName) const {
    if (shopItemName.empty()) {
        Log::Warning("Failed to get ShopItemsConfig; shopItemName is not set");
        return nullptr;
    }
    return ValueOr(m_shopItemConfigsByName, shopItemName);
}

std::shared_ptr<ShopCategoryConfig> ShopManager::GetShopCategoryConfig(const std::string& categoryName) const {
    return ValueOr(m_shopCategoriesByName, categoryName);
}

// Null for an unknown category, while a known one without items gives an empty list. The pointer
// leads into the catalogue, so it must not be kept across a change to it.
const ShopItemConfigs* ShopManager::GetShopItemConfigsInCategory(const std::string& categoryName) const {
    if (categoryName.empty()) {
        Log::Warning("Shop category is null.");
        return nullptr;
    }
    const auto found = m_shopItemConfigsByCategory.find(categoryName);
    return found == m_shopItemConfigsByCategory.end() ? nullptr : &found->second;
}

std::string ShopManager::GetShopItemCategory(const std::string& shopItemName) const {
    const auto item = ValueOr(m_shopItemConfigsByName, shopItemName);
    return item ? item->GetCategory() : std::string();
}

const ShopItemConfigs* ShopManager::GetShopItemConfigsByConfigType(const std::type_index& kind) const {
    const auto found = m_shopItemConfigsByType.find(kind);
    return found == m_shopItemConfigsByType.end() ? nullptr : &found->second;
}

std::shared_ptr<ShopConfig> ShopManager::GetConfig() const {
    if (!m_config)
        Log::Warning("{} is not initialized yet.", className());
    return m_config;
}

std::shared_ptr<RewardCostConfig> ShopManager::GetRewardCostConfig(const std::string& resourceName) const {
    return m_config ? m_config->GetRewardCostConfig(resourceName) : nullptr;
}

int ShopManager::GetShopItemCountdownTimer(const std::string& key) const {
    return UserManager::instance().GetTimer(key);
}

void ShopManager::SetShopItemCountdownTimer(const std::string& key, int value) {
    UserManager::instance().SetTimer(key, value);
}

// Works in two steps, since removing or adding items inside the loops would change the lists they
// walk: first the expired items and the affected categories are collected, then the items are
// removed and the categories rebuilt.
void ShopManager::TryResetTimeBasedShopItems() {
    ShopItemConfigs toRemove;
    // A set, so two expired items of one category lead to one rebuild and one event.
    OrderedSet<std::string> toReset;
    UserManager& user = UserManager::instance();
    for (const auto& [categoryName, items] : m_shopItemConfigsByCategory) {
        // The black market has a reset of its own.
        if (categoryName == ShopCategory::BLACK_MARKET_WORKERS)
            continue;
        // An empty category is reset without any expired item, so a smart one gets another chance
        // to be filled in each pass.
        if (items.empty()) {
            if (!categoryName.empty())
                toReset.insert(categoryName);
            continue;
        }
        const auto category = GetShopCategoryConfig(categoryName);
        if (!category || !category->Is<SmartShopCategoryConfig>())
            continue;
        for (const auto& item : items) {
            if (!item || !SmartShopSystemHelper::CanArchiveShopItemModel(item))
                continue;
            toReset.insert(item->GetCategory());
            toRemove.push_back(item);
            // A timed sale keeps its saved model, which remembers where its bundle stands.
            const auto itemCategory = GetShopCategoryConfig(item->GetCategory());
            if (!itemCategory || !itemCategory->Is<DynamicShopCategoryConfig>())
                user.RemoveSmartShopItemModel(item->GetCategory(), item->GetName());
        }
    }
    // Removal precedes the rebuild: an item built under a name still in the catalogue would be
    // refused.
    for (const auto& item : toRemove)
        RemoveShopItemConfig(item);
    for (const std::string& name : toReset) {
        if (name.empty())
            continue;
        // Logging is off, so a built item whose name still stands in the catalogue is dropped
        // without a warning.
        if (const auto* smart = dynamic_cast<const SmartShopCategoryConfig*>(GetShopCategoryConfig(name).get()))
            RegisterBuilt(SmartShopSystemHelper::BuildSmartShopItemConfigs(*smart), true);
        categoryResetEvent(name);
    }
}

void ShopManager::ResetDailyItems() {
    SetDailyNewBundleDisplayedFlag(false);
    SetDailyExpiredBundleDisplayedFlag(false);
    ResetSmartWorkerCategory();
}

void ShopManager::ResetSmartWorkerCategory() {
    if (GameManager::instance().restarting())
        return;
    const std::string name = ShopCategory::BLACK_MARKET_WORKERS;
    if (auto found = m_shopItemConfigsByCategory.find(name); found != m_shopItemConfigsByCategory.end())
        while (!found->second.empty()) {
            // Held as a copy, so the item is still there for the comparison after the list has let
            // go of it.
            const auto first = found->second.front();
            if (first)
                RemoveShopItemConfig(first);
            // A null entry, or one that the catalogue did not hold under its own category, only leaves the list.
            if (!found->second.empty() && found->second.front() == first)
                found.value().erase(found.value().begin());
        }
    // The saved category is reset before the new draw, so the build does not start from the old
    // offer.
    UserManager::instance().ResetSmartShopCategory(name);
    // A day that rolls over while the game starts leaves the draw to the shop's own start-up, which is still to
    // come: drawn now as well, the market would be built twice.
    if (const auto* market = dynamic_cast<const SmartWorkerCardShopCategoryConfig*>(GetShopCategoryConfig(name).get());
        market && m_initialized)
        RegisterBuilt(SmartShopSystemHelper::BuildSmartShopItemConfigs(*market), false);
    // Sent even if nothing was drawn, since the old items are gone either way.
    categoryResetEvent(name);
}

bool ShopManager::TryDisplayDelayedExpiredDynamicShopItem() {
    return TryDisplayDelayedInterstitial(m_expiredDynamicBundleItemByCategory, "_Expired", "expired_bundle");
}

bool ShopManager::TryDisplayDelayedNewDynamicShopItem() {
    return TryDisplayDelayedInterstitial(m_newDynamicBundleItemByCategory, "_New", "new_bundle");
}

bool ShopManager::TryDisplayDelayedInterstitial(std::map<GameMode, std::shared_ptr<IShopItemConfig>>& queue,
                                                std::string_view suffix, std::string_view context) {
    // Only on the bare gameboard. An absence not yet credited comes first: its welcome shows over no other dialog.
    const ViewManager& views = ViewManager::instance();
    // Returning here leaves the queue untouched, so the item waits for a later pass.
    if (views.activeScreen() || views.activeDialog() || IdleManager::instance().absencePending())
        return false;
    const auto found = queue.find(ModeOrCurrent(GameMode::None));
    if (found == queue.end())
        return false;
    // Held in a local, as the erase drops the queue's own reference. The entry goes before the
    // dialog is tried, so an item whose dialog does not open is not tried again from here.
    const auto item = found->second;
    queue.erase(found);
    if (!item)
        return false;
    const std::string banner =
        LocalizationManager::instance().GetText(fmt::format("DialogTitle_SmartCategoryInterstitialDialog{}", suffix));
    if (!DialogHelper::DisplaySmartCategoryInterstitialDialog(item, banner, std::string(context), true))
        return false;
    // The queues are told apart by address. Only a new bundle whose dialog was displayed leaves
    // its mark in the user's tags; an expired one leaves none.
    if (&queue == &m_newDynamicBundleItemByCategory)
        UserManager::instance().SetTag(LAST_NEW_BUNDLE_SHOWN, NewBundleMark(*item));
    return true;
}

// Looks without taking: the item stays queued until it is displayed or removed. Null when the mode
// has none.
std::shared_ptr<IShopItemConfig> ShopManager::GetShopItemForNewInterstitial(GameMode gameMode) const {
    return ValueOr(m_newDynamicBundleItemByCategory, ModeOrCurrent(gameMode));
}

std::shared_ptr<IShopItemConfig> ShopManager::GetShopItemForExpiredInterstitial(GameMode gameMode) const {
    return ValueOr(m_expiredDynamicBundleItemByCategory, ModeOrCurrent(gameMode));
}

void ShopManager::RemoveShopItemForNewInterstitial(GameMode gameMode) {
    m_newDynamicBundleItemByCategory.erase(ModeOrCurrent(gameMode));
}

void ShopManager::RemoveShopItemForExpiredInterstitial(GameMode gameMode) {
    m_expiredDynamicBundleItemByCategory.erase(ModeOrCurrent(gameMode));
}

bool ShopManager::SaleBundleInterstitialEnabled() const {
    // Without a configuration there are no conditions to check, and the answer is no.
    return m_config && PrerequisiteHelper::CheckPrerequisites(m_config->saleBundleInterstitialPrereqs);
}

bool ShopManager::IsShopOpen() {
    // The cast of a null screen is null too, so having no active screen counts as closed.
    return dynamic_cast<const ShopScreen*>(ViewManager::instance().activeScreen()) != nullptr;
}
