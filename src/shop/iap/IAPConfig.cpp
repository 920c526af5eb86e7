/*
 * Gathers the bundles of the configured files and of the price ladder into one list that is built
 * once, and looks up ladder bundles by price or name. The lookups read the ladder directly, so
 * they work before the list is built.
 */
#include "shop/iap/IAPConfig.h"

#include "content/bundles/AssetBundleManager.h"
#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"
#include "rewards/IReward.h"

DESCRIBE(IAPStorePromotionConfig, void, iapPromotionProcessPrereqs);
DESCRIBE(IAPConfig, void, disabled, bundlesFileNames, iapStorePromotion, dynamicPriceIAPBundles,
         restoreTransactionsCooldown);

namespace {

constexpr std::string_view BUNDLES_DIRECTORY = "config/iap_bundles";

} // namespace

// A file left out at the first call, because its content was not downloaded yet, stays out.
const std::vector<std::shared_ptr<IAPBundleConfig>>& IAPConfig::GetBundleConfigs() {
    if (m_bundleConfigs)
        return *m_bundleConfigs;
    // The list counts as built from here on, so a file that fails to load below is not tried again
    // by later calls.
    auto& bundles = m_bundleConfigs.emplace();
    if (!bundlesFileNames)
        Log::Error("Cannot get iap bundle configs; bundlesFileNames is null.");
    for (const auto& [fileName, needsAllContent] : bundlesFileNames ? *bundlesFileNames : StringMap<bool>{}) {
        if (needsAllContent && !AssetBundleManager::instance().AreAllBundlesLoaded()) {
            Log::Info("Skipping iap bundles config file \"{}\" because asset bundles are not loaded.", fileName);
            continue;
        }
        const auto file = ConfigManager::instance().GetConfig<IAPBundlesConfig>(BUNDLES_DIRECTORY, fileName, true);
        if (!file) {
            Log::Error("Unable to load iap bundles config file {}.", fileName);
            continue;
        }
        const auto& read = file->GetIAPBundleConfigs();
        // Copies the pointers, so the list shares its bundles with the file's record.
        bundles.insert(bundles.end(), read.begin(), read.end());
    }
    // The map runs in rising price order. Null entries are added as they are.
    if (dynamicPriceIAPBundles)
        for (const auto& [price, bundle] : *dynamicPriceIAPBundles)
            bundles.push_back(bundle);
    return bundles;
}

std::shared_ptr<IAPBundleConfig> IAPConfig::GetDynamicIAPBundleNameForPrice(int price) const {
    // The empty test guards `rbegin()` below, which needs at least one entry.
    if (!dynamicPriceIAPBundles || dynamicPriceIAPBundles->empty())
        return nullptr;
    // On a ladder of 99, 499 and 999, a price of 300 or 499 finds 499, and 2000 finds nothing and
    // falls back to 999.
    const auto reaching = dynamicPriceIAPBundles->lower_bound(price);
    return reaching == dynamicPriceIAPBundles->end() ? dynamicPriceIAPBundles->rbegin()->second : reaching->second;
}

bool IAPConfig::IsDynamicBundleName(const std::string& name) const {
    // An empty name is refused first, or it would match a ladder bundle that has no name.
    return !name.empty() && dynamicPriceIAPBundles &&
           std::ranges::any_of(*dynamicPriceIAPBundles,
                               [&](const auto& entry) { return entry.second && entry.second->name == name; });
}
