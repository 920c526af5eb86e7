#pragma once

#include <map>
#include <optional>

#include "engine/core/Collections.h"
#include "framework/GameMode.h"
#include "framework/ICellData.h"
#include "rewards/RewardGrant.h"
#include "state/prerequisites/IPrerequisite.h"

/// A store subscription: while it runs it adds `items` to the player's, and it pays `periodicRewards` once for each
/// collection period of its term.
class SubscriptionConfig : public ICellData {
public:
    std::string GetId() const override { return name; }

    std::string LocalizeName() const;
    std::string LocalizeSubscriptionPeriod() const;
    /// Empty when `valueCalloutPercentage` is 0 or less.
    std::string GetLocalizedValueText() const;

    bool HasItems() const { return !items.empty(); }
    int GetItemCount(const std::string& itemName) const;
    bool HasPeriodicRewards() const { return !periodicRewards.empty(); }
    bool HasCollectionBonusRewards(int period) const { return GetCollectionBonusRewards(period) != nullptr; }
    /// Null when the period has none.
    const Rewards* GetCollectionBonusRewards(int period) const;
    /// `duration` in whole `collectionPeriod`s; 0 when there are no periods.
    int GetNumCollectionPeriods() const;
    /// That of the store bundle named `shopItemConfigName`; empty without one.
    std::string GetProductId() const;

    std::string name;
    /// Empty is the group "None".
    std::string subscriptionGroup;
    std::string shopItemConfigName;
    /// The save that holds the player's record.
    GameMode gameMode = GameMode::Default;
    /// Seconds of one term.
    int duration = 0;
    StringMap<int> items;
    Rewards periodicRewards;
    /// Extra rewards of particular periods, the first being 0.
    std::map<int, Rewards> collectionPeriodRewards;
    /// Seconds; 0 or less is no periods.
    int collectionPeriod = 0;
    Prerequisites prereqs;
    std::string subscriptionPeriodLocalizationKey;
    int valueCalloutPercentage = 0;
};

struct SubscriptionsConfig {
    std::string androidManageSubscriptionsUrl;
    std::string iOSManageSubscriptionsUrl;
    /// The web store's page of the player's subscriptions.
    std::string webManageSubscriptionsUrl;
    std::vector<std::shared_ptr<SubscriptionConfig>> subscriptions;
};

namespace SubscriptionGroup {

inline constexpr const char* NONE = "None";
inline constexpr const char* SKIP_ADS = "SkipAds";

} // namespace SubscriptionGroup
