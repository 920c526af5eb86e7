#include "shop/iap/IAPBundleConfig.h"

#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "state/prerequisites/ComparisonUtil.h"
#include "state/prerequisites/StatePrerequisites.h"

// The purchase limits of a bundle, read from its `purchaseCountReset`.

std::shared_ptr<CounterPrerequisite> IAPBundleConfig::CreatePurchaseLimitPrerequisite() const {
    return purchaseCountReset ? purchaseCountReset->GetPurchaseLimitCounterPrerequisite(
                                    ResetPurchasableShoptemConfigHelper::BuildPurchaseCounterLimitKey(*this), gameMode,
                                    ComparisonType::LT)
                              : nullptr;
}

int IAPBundleConfig::GetPurchaseCountRefillLimit() const {
    return purchaseCountReset ? purchaseCountReset->purchaseCountRefillLimit : 0;
}

int IAPBundleConfig::GetPurchaseRefillPeriod() const {
    const int refill = purchaseCountReset ? purchaseCountReset->GetRefillPeriod() : 0;
    return refill > 0 ? refill : period;
}

int IAPBundleConfig::GetPurchaseLimit() const {
    return purchaseCountReset ? purchaseCountReset->GetPurchaseLimit() : 0;
}

int IAPBundleConfig::GetPurchaseLimitCount() const {
    return purchaseCountReset ? purchaseCountReset->GetPurchaseLimitCount() : 0;
}

std::shared_ptr<StartEndPrerequisite> IAPBundleConfig::GetValidStartEndPrerequisite() const {
    return purchaseCountReset ? purchaseCountReset->GetValidStartEndPrerequisite() : nullptr;
}

std::string IAPBundleConfig::GetPurchaseLimitCounterKey() const {
    return purchaseCountReset ? purchaseCountReset->GetPurchaseLimitCounterKey() : "";
}
