/*
 * Answers questions about a single configured subscription from its own fields, leaving texts to
 * LocalizationManager and the product id to SubscriptionStoreLink.
 */
#include "shop/subscriptions/SubscriptionConfig.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "rewards/IReward.h"
#include "shop/subscriptions/SubscriptionStoreLink.h"
#include "state/prerequisites/IPrerequisite.h"

DESCRIBE(SubscriptionConfig, void, name, subscriptionGroup, shopItemConfigName, gameMode, duration, items,
         periodicRewards, collectionPeriodRewards, collectionPeriod, prereqs, subscriptionPeriodLocalizationKey,
         valueCalloutPercentage);
DESCRIBE(SubscriptionsConfig, void, androidManageSubscriptionsUrl, iOSManageSubscriptionsUrl, webManageSubscriptionsUrl,
         subscriptions);

std::string SubscriptionConfig::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("SubscriptionName_", name);
}

std::string SubscriptionConfig::LocalizeSubscriptionPeriod() const {
    return LocalizationManager::instance().GetPrefixedText("SubscriptionPeriod_", subscriptionPeriodLocalizationKey);
}

std::string SubscriptionConfig::GetLocalizedValueText() const {
    if (valueCalloutPercentage <= 0)
        return {};
    return LocalizationManager::instance().GetText(
        "ShopItemValue", {{"valueCalloutPercentage", std::to_string(valueCalloutPercentage)}});
}

int SubscriptionConfig::GetItemCount(const std::string& itemName) const {
    return ValueOr(items, itemName);
}

const Rewards* SubscriptionConfig::GetCollectionBonusRewards(int period) const {
    // The result points into `collectionPeriodRewards`, so it must not be kept beyond the life of
    // this configuration or of that entry.
    const auto it = collectionPeriodRewards.find(period);
    return it == collectionPeriodRewards.end() ? nullptr : &it->second;
}

int SubscriptionConfig::GetNumCollectionPeriods() const {
    // Integer division drops an unfinished last period: 2592000 seconds in periods of 604800 give
    // 4. The test also keeps a period of 0 from being divided by.
    return collectionPeriod > 0 ? duration / collectionPeriod : 0;
}

std::string SubscriptionConfig::GetProductId() const {
    // Asked of the store link at each call and not stored here, so the answer depends on what the
    // store link can tell at that moment.
    return SubscriptionStoreLink::GetBundleProductId(shopItemConfigName);
}
