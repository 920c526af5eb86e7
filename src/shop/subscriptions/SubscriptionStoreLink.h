#pragma once

#include <string>
#include <vector>

#include "platform/store/StoreTypes.h"

/// What subscriptions read of the store adapter and the store bundles.
namespace SubscriptionStoreLink {

/// Empty without such a bundle.
std::string GetBundleProductId(const std::string& bundleName);
/// The store is up.
bool IsStoreInitialized();
/// Start-up has stopped waiting for the store, which may still come up later, or purchases are switched off.
bool IsStoreSettled();
/// Null when the store tells nothing of the product.
const SubscriptionInfo* GetCurrentSubscriptionInfo(const std::string& productId);
/// Reads the product's terms from the store again, as they stand now.
void RefreshSubscriptionInfo(const std::string& productId);
/// Everything the store told of subscriptions when it came up, by product id.
std::vector<std::pair<std::string, SubscriptionInfo>> GetCurrentSubscriptionInfos();

} // namespace SubscriptionStoreLink
