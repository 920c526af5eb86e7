/*
 * Reports the player's "SkipAds" subscription as text, taking the running configuration or its
 * record from SubscriptionManager once that is initialized.
 */
#include "shop/subscriptions/SubscriptionHelper.h"

#include "shop/subscriptions/SubscriptionManager.h"

namespace {

/// The general date and time format: "12/31/2026 23:59:59".
std::string FormatGeneralDateTime(DateTime date) {
    const CivilTime civil = date.ToCivil();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", civil.month, civil.day, civil.year, civil.hour,
                       civil.minute, civil.second);
}

} // namespace

namespace SubscriptionHelper {

std::optional<std::string> GetSkipAdsSubscriptionTier() {
    const SubscriptionManager& subscriptions = SubscriptionManager::instance();
    if (!subscriptions.initialized())
        return std::nullopt;
    const auto config = subscriptions.GetActiveSubscriptionConfigForGroup(SubscriptionGroup::SKIP_ADS);
    // "None" says that the manager is ready and nothing runs for the group, which callers can tell
    // apart from the missing value above.
    return config ? config->name : SubscriptionGroup::NONE;
}

std::optional<std::string> GetSkipAdsSubscriptionCancelDate() {
    const SubscriptionManager& subscriptions = SubscriptionManager::instance();
    if (!subscriptions.initialized())
        return std::nullopt;
    const auto model = subscriptions.GetActiveSubscriptionModelForGroup(SubscriptionGroup::SKIP_ADS);
    if (!model)
        return std::nullopt;
    // The empty text means that a subscription runs and has no cancellation on record; a missing
    // value means that none runs or that the manager is not ready.
    return model->cancelDate ? FormatGeneralDateTime(*model->cancelDate) : std::string();
}

} // namespace SubscriptionHelper
