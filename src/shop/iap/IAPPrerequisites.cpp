/*
 * Lets conditions of the game depend on how often a store bundle was granted and on whether it is
 * on sale. Both look the bundle up by name in IAPManager at each check and keep no result.
 */
#include "shop/iap/IAPPrerequisites.h"

#include "engine/reflect/Describe.h"
#include "shop/iap/IAPManager.h"
#include "state/prerequisites/ComparisonUtil.h"
#include "state/prerequisites/ValidatableUtil.h"

DESCRIBE(IAPPurchaseCountPrerequisite, BasePrerequisite, name, count, comparisonType);
DESCRIBE(IAPBundleActivePrerequisite, BasePrerequisite, name, active);

namespace {

std::shared_ptr<IAPBundleConfig> FindBundle(const std::string& name) {
    return name.empty() ? nullptr : IAPManager::instance().GetBundleConfig(name);
}

} // namespace

bool IAPPurchaseCountPrerequisite::Check() const {
    return Require("name", name) && Require("count", count) &&
           ComparisonUtil::Compare(GetPurchaseCounter(), count, comparisonType);
}

int IAPPurchaseCountPrerequisite::GetPurchaseCounter() const {
    const auto bundle = FindBundle(name);
    // The 0 for an unknown bundle is still compared, so a condition that 0 meets passes.
    return bundle ? IAPManager::instance().GetBundlePurchaseCounter(name, bundle->gameMode) : 0;
}

bool IAPPurchaseCountPrerequisite::Force(bool pass) {
    const auto bundle = FindBundle(name);
    // Picks a count for which the comparison gives `pass`. Without such a count, or without the
    // bundle, nothing is written and the result is false.
    const auto forced = ValidatableUtil::GetForcingValue(pass, count, comparisonType);
    return bundle && forced && IAPManager::instance().SetBundlePurchaseCounter(name, *forced, bundle->gameMode);
}

bool IAPBundleActivePrerequisite::Check() const {
    if (!Require("name", name))
        return false;
    const auto bundle = FindBundle(name);
    return bundle && IAPManager::instance().IsBundleActive(*bundle) == active;
}
