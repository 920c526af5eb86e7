#pragma once

#include <map>

#include "engine/core/Collections.h"
#include "shop/iap/IAPBundleConfig.h"

/// Read and kept, though promotion on the store's page is not supported.
struct IAPStorePromotionConfig {
    Prerequisites iapPromotionProcessPrereqs;
};

/// The real-money products: the bundle files to read, and the price ladder of the items converted to real money.
class IAPConfig {
public:
    /// Every bundle of the files, then the ladder's from the lowest price up. Built by the first call.
    const std::vector<std::shared_ptr<IAPBundleConfig>>& GetBundleConfigs();
    /// The ladder's bundle of the lowest price that reaches `price` cents, else the highest; null without a ladder.
    std::shared_ptr<IAPBundleConfig> GetDynamicIAPBundleNameForPrice(int price) const;
    bool IsDynamicBundleName(const std::string& name) const;

    /// No store at all.
    bool disabled = false;
    /// In "config/iap_bundles"; true reads the file only once all downloaded content is loaded.
    std::optional<StringMap<bool>> bundlesFileNames;
    std::shared_ptr<IAPStorePromotionConfig> iapStorePromotion;
    /// By price in cents.
    std::optional<std::map<int, std::shared_ptr<IAPBundleConfig>>> dynamicPriceIAPBundles;
    /// The least time between two restores, in seconds.
    float restoreTransactionsCooldown = 0;

private:
    std::optional<std::vector<std::shared_ptr<IAPBundleConfig>>> m_bundleConfigs;
};
