#pragma once

#include <optional>
#include <string>

/// What analytics tell of the player's subscription of the group "SkipAds".
namespace SubscriptionHelper {

/// Its name, or "None"; nothing while the subscriptions are not ready.
std::optional<std::string> GetSkipAdsSubscriptionTier();
/// When the player cancelled it at the store, or the empty text; nothing without one.
std::optional<std::string> GetSkipAdsSubscriptionCancelDate();

} // namespace SubscriptionHelper
