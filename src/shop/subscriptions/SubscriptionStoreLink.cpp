/*
 * Passes questions about the store on to IAPPlatformManager and questions about bundles on to
 * IAPManager. It keeps no state of its own, so each answer is what the managers hold at the moment
 * of the call.
 */
#include "shop/subscriptions/SubscriptionStoreLink.h"

#include "shop/iap/IAPBundleConfig.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IAPPlatformManager.h"

namespace SubscriptionStoreLink {

std::string GetBundleProductId(const std::string& bundleName) {
    // An empty name skips the lookup and ends like an unknown bundle, with an empty id.
    const auto bundle = bundleName.empty() ? nullptr : IAPManager::instance().GetBundleConfig(bundleName);
    return bundle ? bundle->productId() : std::string();
}

bool IsStoreInitialized() {
    return IAPPlatformManager::instance().initialized();
}

bool IsStoreSettled() {
    // With purchases switched off the store is never started, and nothing would end the wait for it.
    return IAPPlatformManager::instance().hasDeferredInitialization() || IAPManager::instance().initialized();
}

const SubscriptionInfo* GetCurrentSubscriptionInfo(const std::string& productId) {
    return IAPPlatformManager::instance().GetCurrentSubscriptionInfo(productId);
}

void RefreshSubscriptionInfo(const std::string& productId) {
    IAPPlatformManager::instance().RefreshSubscriptionInfo(productId);
}

// Copies the pairs into a new vector, so the caller's list stays as it is when the manager's own
// collection changes.
std::vector<std::pair<std::string, SubscriptionInfo>> GetCurrentSubscriptionInfos() {
    const auto& infos = IAPPlatformManager::instance().currentSubscriptionInfosByProductId();
    return {infos.begin(), infos.end()};
}

} // namespace SubscriptionStoreLink
