#include "shop/subscriptions/SubscriptionStoreLink.h"

// TODO(shop): the store adapter's subscription information and the bundles' product ids.
namespace SubscriptionStoreLink {

std::string GetBundleProductId(const std::string&) {
    return {};
}

bool IsStoreInitialized() {
    return false;
}

bool IsStoreSettled() {
    return true;
}

const SubscriptionInfo* GetCurrentSubscriptionInfo(const std::string&) {
    return nullptr;
}

std::vector<std::pair<std::string, SubscriptionInfo>> GetCurrentSubscriptionInfos() {
    return {};
}

} // namespace SubscriptionStoreLink
