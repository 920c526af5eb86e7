#include "shop/iap/IAPBundleConfig.h"

// The purchase limits of a bundle, read from its `purchaseCountReset`.

void IAPBundleConfig::CompletePrerequisites(Prerequisites& /*list*/) {}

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

std::string IAPBundleConfig::GetPurchaseLimitCounterKey() const {
    return {};
}
