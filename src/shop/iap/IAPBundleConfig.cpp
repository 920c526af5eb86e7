#include "shop/iap/IAPBundleConfig.h"

#include "engine/reflect/Describe.h"
#include "rewards/IReward.h"

DESCRIBE(IAPBundleConfig, void, name, type, analyticsType, androidProductId, iOSProductId, webProductId, realMoneyValue,
         gameMode, prereqs, rewards, period, isStorePromoted);
DESCRIBE(IAPBundlesConfig, void, commonValues, bundles);

bool IAPTypeExtensions::IsSupported(IAPType type) {
    return type == IAPType::Consumable || type == IAPType::Subscription;
}

int IAPTypeExtensions::GetStoreProductType(IAPType /*type*/) {
    return -1;
}

const std::string& IAPBundleConfig::productId() const {
    if (!m_productId)
        m_productId.emplace();
    return *m_productId;
}

std::string IAPBundleConfig::fullAndroidProductId() const {
    return {};
}

std::string IAPBundleConfig::fulliOSProductId() const {
    return {};
}

Prerequisites& IAPBundleConfig::GetPrerequisites() {
    if (!prereqs)
        prereqs.emplace();
    return *prereqs;
}

std::shared_ptr<CounterPrerequisite> IAPBundleConfig::CreatePurchaseLimitPrerequisite() {
    return nullptr;
}

int IAPBundleConfig::GetPurchaseCountRefillLimit() const {
    return 0;
}

int IAPBundleConfig::GetPurchaseRefillPeriod() const {
    return period;
}

int IAPBundleConfig::GetPurchaseLimit() const {
    return 0;
}

int IAPBundleConfig::GetPurchaseLimitCount() const {
    return 0;
}

std::shared_ptr<StartEndPrerequisite> IAPBundleConfig::GetValidStartEndPrerequisite() const {
    return nullptr;
}

int IAPBundleConfig::GetEndPeriodTimestamp() {
    return 0;
}

std::string IAPBundleConfig::GetPurchaseLimitCounterKey() const {
    return {};
}

const std::vector<std::shared_ptr<IAPBundleConfig>>& IAPBundlesConfig::GetIAPBundleConfigs() {
    return bundles;
}

bool IAPBundlesConfig::TryApplyCommonValues(IAPBundleConfig* /*iapBundleConfig*/) const {
    return false;
}
