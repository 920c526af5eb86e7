/*
 * Decides which item the timed sale offers at the current server time. BuildShopItemConfig tries
 * the static items first, then the stored window that is still running or cooling down, and last
 * opens the next window of a dynamic bundle. A window is a model with a start time, recorded in
 * the user's state for the category; FindLastActiveDynamicData reads it back and HasExpired judges
 * it. The active bundle's name and start time are kept through ShopManager, so building an item
 * also changes shared state. Sums of times are made in 64 bits before they go back into an int.
 */
#include "shop/smart/DynamicShopCategoryConfig.h"

#include "engine/reflect/Describe.h"
#include "framework/time/TimeManager.h"
#include "shop/ShopManager.h"
#include "shop/config/BaseShopItemConfig.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "state/models/SmartShopItemModels.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

DESCRIBE(StaticSaleBundleConfig, void, shopItem, revealPrefabKey);
DESCRIBE(DynamicSaleBundleConfig, void, name, duration, prereqs, smartShopSaleConfigs);
DESCRIBE(DynamicShopCategoryConfig, SmartShopCategoryConfig, staticBundleItems, dynamicBundleItems,
         bundleNotifierDisplayCooldown);

namespace {

int Now() {
    return TimeManager::instance().GetServerTime();
}

int64_t Period(const SmartShopSaleConfig& sale) {
    return int64_t{sale.durationTime} + sale.cooldownTime;
}

std::shared_ptr<TimedShopItemModel> NewWindow(const std::string& saleName, int start) {
    auto model = std::make_shared<TimedShopItemModel>();
    model->name = saleName;
    model->activeStartTimestamp = start;
    return model;
}

} // namespace

std::shared_ptr<IShopItemConfig>
StaticSaleBundleConfig::GetShopItemConfigAndSetCategory(const std::string& categoryName) {
    if (!m_shopItemInitialized) {
        // Set before the checks, so a faulty setup is warned about once and the category is
        // written at most once. The item is returned even if the name could not be written.
        m_shopItemInitialized = true;
        if (categoryName.empty())
            Log::Warning("Cannot get IShopItemConfig; categoryName is not set");
        else if (!shopItem)
            Log::Warning("Cannot get IShopItemConfig; shopItem is not set");
        else if (auto* item = shopItem->As<BaseShopItemConfig>())
            item->category = categoryName;
        else
            Log::Warning("Cannot get IShopItemConfig; " + shopItem->className() +
                         " doest not extends BaseShopItemConfig");
    }
    return shopItem;
}

std::shared_ptr<SmartShopSaleConfig>
DynamicSaleBundleConfig::GetSmartShopSaleConfig(const std::string& saleName) const {
    for (const auto& sale : smartShopSaleConfigs)
        if (sale && sale->name == saleName)
            return sale;
    return nullptr;
}

std::shared_ptr<IShopItemConfig> DynamicShopCategoryConfig::BuildShopItemConfig() const {
    ShopManager& shop = ShopManager::instance();
    const int now = Now();

    for (const auto& bundle : staticBundleItems) {
        const auto item = bundle ? bundle->GetShopItemConfigAndSetCategory(name) : nullptr;
        if (item && PrerequisiteHelper::CheckPrerequisites(item->GetPrerequisites())) {
            // A static item ends the dynamic run: the active name and the stored windows are
            // cleared, so a dynamic bundle later starts a new run.
            shop.SetActiveDynamicBundleName({});
            shop.SetStartActiveDynamicBundleTime(0);
            UserManager::instance().ResetSmartShopCategory(name);
            shop.QueueNewDynamicShopCategoryItemDialogForDisplay(item);
            return item;
        }
    }
    if (dynamicBundleItems.empty())
        return nullptr;

    std::shared_ptr<SmartShopSaleConfig> sale;
    std::shared_ptr<TimedShopItemModel> model;
    const bool resumed = FindLastActiveDynamicData(sale, model);
    // A window in its cooldown has not expired either, so it is handed to BuildSaleItem as well;
    // if no item comes back, the search goes on below.
    if (resumed && !HasExpired(sale.get(), model.get()))
        if (auto item = BuildSaleItem(*sale, model)) {
            shop.QueueNewDynamicShopCategoryItemDialogForDisplay(item);
            return item;
        }

    // The next window opens where the last one's cooldown ended, however long ago that was.
    int activation =
        resumed ? static_cast<int>(std::min<int64_t>(int64_t{model->cooldownTimestamp} + sale->cooldownTime, INT_MAX))
                : now;
    // Only the first bundle whose prerequisites pass is considered. If it is not the active one,
    // or its run has expired, a new run begins now and the earlier activation time is dropped. If
    // none passes, the active name stays, but FindNextSmartSaleConfig checks that bundle's
    // prerequisites again and finds nothing.
    for (const auto& bundle : dynamicBundleItems) {
        if (!bundle || !PrerequisiteHelper::CheckPrerequisites(bundle->prereqs))
            continue;
        const std::string active = shop.GetActiveDynamicBundleName();
        if (active.empty() || active != bundle->name || shop.HasActiveDynamicBundleExpired(name, bundle->name)) {
            shop.ResetDynamicBundles();
            shop.SetActiveDynamicBundleName(bundle->name);
            shop.SetStartActiveDynamicBundleTime(now);
            activation = now;
        }
        break;
    }

    std::shared_ptr<IShopItemConfig> item;
    if (FindNextSmartSaleConfig(GetDynamicSaleBundle(shop.GetActiveDynamicBundleName()).get(), sale, model, activation))
        item = BuildSaleItem(*sale, model);
    if (item)
        shop.QueueNewDynamicShopCategoryItemDialogForDisplay(item);
    return item;
}

std::shared_ptr<DynamicSaleBundleConfig>
DynamicShopCategoryConfig::GetDynamicSaleBundle(const std::string& bundleName) const {
    if (bundleName.empty())
        return nullptr;
    LoadBundleConfigs();
    return ValueOr(m_saleBundlesByName, bundleName);
}

void DynamicShopCategoryConfig::LoadBundleConfigs() const {
    if (m_saleBundlesLoaded)
        return;
    m_saleBundlesLoaded = true;
    // Of several bundles with the same name the first is kept, since emplace does not replace an
    // entry. Bundles added to the list after the first lookup are not found by name.
    for (const auto& bundle : dynamicBundleItems)
        if (bundle)
            m_saleBundlesByName.emplace(bundle->name, bundle);
}

std::shared_ptr<SmartShopSaleConfig>
DynamicShopCategoryConfig::GetSmartShopSaleConfig(const std::string& bundleName, const std::string& saleName) const {
    const auto bundle = GetDynamicSaleBundle(bundleName);
    return bundle ? bundle->GetSmartShopSaleConfig(saleName) : nullptr;
}

bool DynamicShopCategoryConfig::TryGetStaticBundleConfig(const IShopItemConfig& item,
                                                         std::shared_ptr<StaticSaleBundleConfig>& bundle) const {
    // Compared by address, so an equal copy of the item does not match. `bundle` is left alone
    // when nothing is found.
    for (const auto& candidate : staticBundleItems)
        if (candidate && candidate->shopItem.get() == &item) {
            bundle = candidate;
            return true;
        }
    return false;
}

bool DynamicShopCategoryConfig::FindLastActiveDynamicData(std::shared_ptr<SmartShopSaleConfig>& sale,
                                                          std::shared_ptr<TimedShopItemModel>& model) const {
    const auto bundle = GetDynamicSaleBundle(ShopManager::instance().GetActiveDynamicBundleName());
    const auto* models = bundle ? UserManager::instance().GetSmartShopItemModelsByName(name) : nullptr;
    if (!models)
        return false;
    std::shared_ptr<TimedShopItemModel> last;
    // With starts of 100, 500 and 300 the window at 500 is taken; on a tie the one met later wins.
    for (const auto& [saleName, stored] : *models)
        if (auto timed = std::dynamic_pointer_cast<TimedShopItemModel>(stored);
            timed && (!last || timed->activeStartTimestamp >= last->activeStartTimestamp))
            last = std::move(timed);
    // The latest window may belong to a sale that this bundle does not have; then there is nothing
    // to resume and the outputs stay untouched.
    const auto found = last ? bundle->GetSmartShopSaleConfig(last->name) : nullptr;
    if (!found)
        return false;
    sale = found;
    model = std::move(last);
    return true;
}

bool DynamicShopCategoryConfig::HasExpired(const SmartShopSaleConfig* sale, TimedShopItemModel* model) {
    if (!sale || !model)
        return true;
    const int64_t now = Now();
    // A window from 1000 with a duration of 600 and a cooldown of 300 ends at 1600. A call from
    // 1601 on records that end in the model, and the window counts as expired from 1900 on; in
    // between it is cooling down.
    const int64_t end = int64_t{model->activeStartTimestamp} + sale->durationTime;
    // A cooldown stamp before the start means that no end has been recorded yet; a later one is
    // not moved.
    if (model->activeStartTimestamp > model->cooldownTimestamp && end < now)
        model->cooldownTimestamp = static_cast<int>(std::min<int64_t>(end, INT_MAX));
    return model->activeStartTimestamp < model->cooldownTimestamp &&
           now >= int64_t{model->cooldownTimestamp} + sale->cooldownTime;
}

bool DynamicShopCategoryConfig::FindNextSmartSaleConfig(const DynamicSaleBundleConfig* bundle,
                                                        std::shared_ptr<SmartShopSaleConfig>& sale,
                                                        std::shared_ptr<TimedShopItemModel>& model,
                                                        int activation) const {
    if (!bundle || !PrerequisiteHelper::CheckPrerequisites(bundle->prereqs) || bundle->smartShopSaleConfigs.empty())
        return false;
    UserManager& user = UserManager::instance();
    // Window models are kept even when the category has none yet, so that a window survives a restart.
    const auto store = [&](const std::shared_ptr<TimedShopItemModel>& window) {
        SmartShopSystemHelper::RecordSmartShopItem(name, window, true);
    };

    int64_t start = activation;
    std::shared_ptr<SmartShopSaleConfig> candidate;
    std::shared_ptr<TimedShopItemModel> window;
    // Sales without a window get one in turn, each starting where the previous cooldown ended.
    // With an activation of 1000, two sales of 600 plus 300 and a time of 2000, the first window
    // expires at 1900, and the second opens there and is current.
    for (const auto& next : bundle->smartShopSaleConfigs) {
        if (!next || !next->CanBuildNewShopItemConfig(nullptr))
            continue;
        // Set before the check for a stored window, so that the last buildable sale is known even
        // when all of them have had theirs.
        candidate = next;
        if (std::dynamic_pointer_cast<TimedShopItemModel>(user.GetSmartShopItemModel(name, next->name)))
            continue;
        auto opened = NewWindow(next->name, static_cast<int>(std::min<int64_t>(start, INT_MAX)));
        // Stored even if it turns out to have expired, so that the next call skips this sale.
        store(opened);
        if (!HasExpired(next.get(), opened.get())) {
            window = std::move(opened);
            sale = next;
            break;
        }
        start += Period(*next);
    }

    if (!window && candidate) {
        // Every sale has had its window in this run: the last one repeats, in cycles aligned to the activation.
        const int64_t elapsed = Now() - start;
        const int64_t period = Period(*candidate);
        // With less than 1 elapsed the repeat has not begun yet, and a period of 0 would make the
        // division below invalid.
        if (elapsed < 1 || period < 1)
            return false;
        // With a start of 1000, a period of 900 and a time of 3000, two whole cycles have passed
        // and the window starts at 2800. The result is never later than the current time, so it
        // fits an int.
        const int64_t cycleStart = start + period * (elapsed / period);
        window = NewWindow(candidate->name, static_cast<int>(cycleStart));
        // At 3500, with a duration of 600, that window ended at 3400, so it is stored as already
        // cooling down.
        if (cycleStart + candidate->durationTime < Now())
            window->cooldownTimestamp = static_cast<int>(cycleStart + candidate->durationTime);
        sale = candidate;
    }
    if (!window)
        return false;
    store(window);
    model = std::move(window);
    return true;
}

std::shared_ptr<IShopItemConfig>
DynamicShopCategoryConfig::BuildSaleItem(const SmartShopSaleConfig& sale,
                                         std::shared_ptr<TimedShopItemModel> model) const {
    return sale.BuildShopItemConfig(name, std::move(model), templateShopItemConfig.get());
}
