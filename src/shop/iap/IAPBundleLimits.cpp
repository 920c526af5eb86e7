/*
 * Builds the condition that limits purchases of a bundle and picks its refill period.
 */
#include "shop/iap/IAPBundleConfig.h"

#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "state/prerequisites/ComparisonUtil.h"
#include "state/prerequisites/StatePrerequisites.h"

// The purchase limits of a bundle, read from its `purchaseCountReset`.

std::shared_ptr<CounterPrerequisite> IAPBundleConfig::CreatePurchaseLimitPrerequisite() const {
    // Without a reset record the result is null, and `GetPrerequisites` adds no limit.
    return purchaseCountReset ? purchaseCountReset->GetPurchaseLimitCounterPrerequisite(
                                    ResetPurchasableShoptemConfigHelper::BuildPurchaseCounterLimitKey(*this), gameMode,
                                    ComparisonType::LT)
                              : nullptr;
}

int IAPBundleConfig::GetPurchaseRefillPeriod() const {
    const int refill = IResetPurchasableShopItemConfig::GetPurchaseRefillPeriod();
    // A refill of 0 with a `period` of 86400 gives 86400; a refill of 3600 gives 3600.
    return refill > 0 ? refill : period;
}
