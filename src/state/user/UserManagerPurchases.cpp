/*
 * Keeps three kinds of purchase state on the user model: smart shop items grouped by category, the
 * id of a pending purchase, and a list of real money purchases. The shop getters build on one
 * another, from all categories to one category to one item, and the methods that change shop items
 * go through them and then ask SessionManager to save. The real money list is kept newest first,
 * and both trimming and the time query depend on that order.
 */
#include "framework/time/TimeManager.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"

StringMap<ModelMap<SmartShopItemModel>>* UserManager::GetSmartShopItemModelsByCategory(bool createIfEmpty) {
    const auto user = GetUser();
    if (!user)
        return nullptr;
    // The map sits in an optional, so the pointer returned below leads into the user model itself,
    // and callers change the stored data through it.
    auto& categories = user->smartShopItemModels;
    if (!categories && createIfEmpty)
        categories.emplace();
    return categories ? &*categories : nullptr;
}

ModelMap<SmartShopItemModel>* UserManager::GetSmartShopItemModelsByName(const std::string& shopCategory,
                                                                        bool createIfEmpty) {
    // An empty category is turned away before the outer getter runs, so it cannot create the outer
    // map even with createIfEmpty.
    auto* categories = shopCategory.empty() ? nullptr : GetSmartShopItemModelsByCategory(createIfEmpty);
    if (!categories)
        return nullptr;
    // With createIfEmpty, operator[] inserts an empty inner map for a new category. Without it the
    // category is only looked up, and the result may be null.
    return createIfEmpty ? &(*categories)[shopCategory] : Lookup(*categories, shopCategory);
}

std::shared_ptr<SmartShopItemModel> UserManager::GetSmartShopItemModel(const std::string& shopCategory,
                                                                       const std::string& shopItem) {
    const auto* models = GetSmartShopItemModelsByName(shopCategory);
    return models ? ValueOr(*models, shopItem) : nullptr;
}

void UserManager::TryUpdateSmartShopItemModels(const std::string& shopCategory,
                                               std::shared_ptr<SmartShopItemModel> smartShopItemModel,
                                               bool createIfEmpty) {
    if (!smartShopItemModel)
        return Log::Warning("Failed to add shop item name to user model; smartShopItemModel is not set");
    if (shopCategory.empty())
        return Log::Warning("Failed to add shop item name to user model; shopCategory is not set");
    // An item of the same name is replaced. Without createIfEmpty, an item whose category has no
    // map yet is dropped, and nothing is saved.
    if (auto* models = GetSmartShopItemModelsByName(shopCategory, createIfEmpty)) {
        (*models)[smartShopItemModel->name] = smartShopItemModel;
        SessionManager::instance().SaveUser();
    }
}

void UserManager::RemoveSmartShopItemModel(const std::string& shopCategory, const std::string& shopItemName) {
    if (auto* models = shopItemName.empty() ? nullptr : GetSmartShopItemModelsByName(shopCategory)) {
        // Erasing a name that is not there changes nothing, but the save is still requested.
        models->erase(shopItemName);
        SessionManager::instance().SaveUser();
    }
}

void UserManager::ResetSmartShopCategory(const std::string& shopCategory) {
    if (auto* models = GetSmartShopItemModelsByName(shopCategory)) {
        // Empties the category but keeps its key, so later lookups find an empty map and not null.
        models->clear();
        SessionManager::instance().SaveUser();
    }
}

// An empty string stands both for no user and for no pending purchase.
std::string UserManager::GetPendingPurchaseProductId() const {
    return m_user ? m_user->pendingPurchaseProductId : "";
}

void UserManager::SetPendingPurchaseProductId(std::string pendingPurchaseProductId) {
    if (m_user)
        m_user->pendingPurchaseProductId = std::move(pendingPurchaseProductId);
}

bool UserManager::TryAddRealMoneyCache(int realMoneyCost, std::string iapName, std::string shopItemName,
                                       std::vector<std::shared_ptr<IReward>> rewards) {
    if (realMoneyCost <= 0 || !m_user)
        return false;
    auto purchase = std::make_shared<RealMoneyCacheModel>();
    purchase->timestamp = TimeManager::instance().GetServerTime();
    purchase->realMoneyCost = realMoneyCost;
    purchase->iapName = std::move(iapName);
    purchase->shopItemName = std::move(shopItemName);
    purchase->rewards = std::move(rewards);

    auto& purchases = m_user->realMoneyCacheData;
    if (!purchases)
        purchases.emplace();
    // The newest purchase goes to the front, which the trimming and the time query rely on.
    purchases->insert(purchases->begin(), std::move(purchase));
    TrimRealMoneyCacheData();
    return true;
}

// Call this only with a user whose list exists, since both are dereferenced unchecked;
// TryAddRealMoneyCache makes sure of it.
void UserManager::TrimRealMoneyCacheData() {
    const UserConfig* config = GetConfig();
    // A negative setting counts as 0, which empties the list, and without a configuration one
    // purchase is kept. With a cap of 3 and four purchases, resize drops the last, which is the
    // oldest.
    const int cap = config ? std::max(config->maxRealMoneyCacheData, 0) : 1;
    if (std::ssize(*m_user->realMoneyCacheData) > cap)
        m_user->realMoneyCacheData->resize(cap);
}

ModelList<RealMoneyCacheModel> UserManager::GetRealMoneyCachesWithinTimePeriod(int timePeriod) const {
    if (timePeriod <= 0 || !m_user || !m_user->realMoneyCacheData)
        return {};
    // At server time 1000 with a period of 300 the limit is 700. Of purchases at 950, 700 and 650,
    // the first two are returned, since one exactly at the limit still counts. The search stops at
    // the first older entry.
    const int64_t oldest = int64_t{TimeManager::instance().GetServerTime()} - timePeriod;
    const auto& purchases = *m_user->realMoneyCacheData;
    return {purchases.begin(),
            std::ranges::find_if(purchases, [&](const auto& purchase) { return purchase->timestamp < oldest; })};
}

void UserManager::ResetRealMoneyCacheData() {
    if (m_user)
        m_user->realMoneyCacheData.reset();
}
