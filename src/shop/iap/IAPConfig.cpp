#include "shop/iap/IAPConfig.h"

#include "engine/reflect/Describe.h"
#include "rewards/IReward.h"

DESCRIBE(IAPStorePromotionConfig, void, iapPromotionProcessPrereqs);
DESCRIBE(IAPConfig, void, disabled, bundlesFileNames, iapStorePromotion, dynamicPriceIAPBundles,
         restoreTransactionsCooldown);

const std::vector<std::shared_ptr<IAPBundleConfig>>& IAPConfig::GetBundleConfigs() {
    if (!m_bundleConfigs)
        m_bundleConfigs.emplace();
    return *m_bundleConfigs;
}

std::shared_ptr<IAPBundleConfig> IAPConfig::GetDynamicIAPBundleNameForPrice(int /*price*/) const {
    return nullptr;
}

bool IAPConfig::IsDynamicBundleName(const std::string& /*name*/) const {
    return false;
}
