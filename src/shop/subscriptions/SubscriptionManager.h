#pragma once

#include "engine/scene/Throttle.h"
#include "framework/managers/BaseManager.h"
#include "platform/store/StoreTypes.h"
#include "shop/subscriptions/SubscriptionConfig.h"
#include "state/models/UserModel.h"

/// The subscriptions on sale, the player's records of them and which of them run. A record lives in the save of its
/// configuration's game mode; the caller of a change saves, except for a collection, which saves at once.
class SubscriptionManager : public BaseManager<SubscriptionManager> {
public:
    using Config = std::shared_ptr<SubscriptionConfig>;
    using Configs = std::vector<Config>;
    using SubscriptionConfigDelegate = Event<const SubscriptionConfig&>;

    /// Raised once for each start and each end of a subscription.
    static inline SubscriptionConfigDelegate subscriptionModifiedEvent;

    /// How often a running game looks for terms that have ended, to hear from the store whether they renewed.
    static constexpr float TERM_CHECK_INTERVAL = 5;

    void OnCreate() override;
    void OnUpdate() override;

    Routine PreInitialize();
    /// Waits for the store to come up or to be given up on, then reads the records from it.
    Routine Initialize();
    Routine Reset(bool initialize = true);

    // Configuration.

    Config GetSubscriptionConfig(const std::string& name) const;
    const Configs& GetSubscriptionConfigs() const { return m_subscriptionConfigs; }
    /// Null for a group without subscriptions.
    const Configs* GetSubscriptionConfigsInGroup(const std::string& groupName) const;
    Config GetSubscriptionConfigByProductId(const std::string& productId) const;
    Config GetSubscriptionConfigByShopItemConfigName(const std::string& bundleName) const;
    /// Those whose conditions pass, in order.
    Configs GetAvailableSubscriptionConfigs() const;
    /// By group, in the order the groups came; a subscription without a group is in "None".
    const StringMap<Configs>& subscriptionConfigsByGroup() const { return m_subscriptionConfigsByGroup; }
    /// The store page where the player manages subscriptions; empty on a platform without one.
    std::string GetManageSubscriptionsUrl() const;

    // Records.

    /// Null without a save of that mode.
    ModelMap<SubscriptionModel>* GetSubscriptions(GameMode gameMode) const;
    /// Null when there is none and `createIfAbsent` is false, or without a save.
    std::shared_ptr<SubscriptionModel> GetSubscription(const SubscriptionConfig& config,
                                                       bool createIfAbsent = false) const;
    std::shared_ptr<SubscriptionModel> GetSubscription(const std::string& name, bool createIfAbsent = false) const;

    bool IsSubscriptionActive(const SubscriptionConfig& config) const;
    bool IsSubscriptionActive(const std::string& name) const;
    /// Those whose records are active, in order.
    Configs GetActiveSubscriptionConfigs() const;
    bool IsSubscriptionInGroupActive(const std::string& groupName) const;
    /// The group's running subscription; null for "None" and for a group where none runs.
    Config GetActiveSubscriptionConfigForGroup(const std::string& groupName) const;
    std::shared_ptr<SubscriptionModel> GetActiveSubscriptionModelForGroup(const std::string& groupName) const;
    /// What the running subscriptions add to the player's count of the item.
    int GetActiveSubscriptionItemCount(const std::string& itemName) const;

    /// Until the player has seen it in the inventory.
    bool IsSubscriptionMarkedNew(const SubscriptionConfig& config) const;
    void MarkItemAsOld(const SubscriptionConfig& config);
    bool IsAnySubscriptionMarkedNew() const;

    // Changes.

    /// Starts a fresh term, which runs at once, and collects the reward of its first period.
    void StartSubscription(const SubscriptionConfig& config);
    void StartSubscription(const std::string& name);
    /// Removes the record; nothing happens without one.
    void CancelSubscription(const SubscriptionConfig& config);
    void CancelSubscription(const std::string& name);
    /// Reads every record from the store, and ends those that the store no longer knows and whose term is over.
    void UpdateSubscriptionModels();
    /// From the store's information, or, without it, as the configuration's term says. When the store runs on a
    /// subscription whose term is over, it renewed it: a new term starts, and pays its first period as the first did.
    void UpdateSubscriptionModel(const SubscriptionConfig& config, const SubscriptionInfo* info);
    /// Forgets as running those whose records no longer are.
    void PruneActiveSubscriptionConfigs();
    void AddSubscriptionConfig(const std::shared_ptr<SubscriptionConfig>& config);

    // Collection periods, counted from the start of the term.

    /// Whether it may be bought: when it does not run, or when its last period's reward has been collected.
    bool CanStartSubscription(const SubscriptionConfig& config) const;
    bool CanStartSubscription(const std::string& name) const;
    /// -1 when it cannot be told.
    int GetCurrentCollectionPeriod(const SubscriptionConfig& config) const;
    int GetCollectionPeriodStartTime(const SubscriptionConfig& config, int period) const;
    int GetNextCollectionPeriodStartTime(const SubscriptionConfig& config) const;
    int GetTimeUntilNextCollectionPeriod(const SubscriptionConfig& config) const;
    /// 0 while the period's reward has not been collected.
    int GetCollectionTime(const SubscriptionConfig& config, int period) const;
    void SetCollectionTime(const SubscriptionConfig& config, int period, int time);
    int GetCurrentPeriodCollectionTime(const SubscriptionConfig& config) const;
    bool HasCollectedCurrentPeriodReward(const SubscriptionConfig& config) const;
    bool CanCollectPeriodicReward(const SubscriptionConfig& config, int period) const;
    /// Grants the period's rewards with their message and saves at once; within a purchase, with the purchase.
    void CollectPeriodicReward(const SubscriptionConfig& config, int period);

    /// Offers nothing, so that the caller goes on to its next dialog.
    bool TryDisplayInterstitialDialog() const { return false; }

    const std::shared_ptr<SubscriptionsConfig>& primaryConfig() const { return m_primaryConfig; }
    const Configs& activeSubscriptionConfigs() const { return m_activeSubscriptionConfigs; }

private:
    bool IsActiveListed(const SubscriptionConfig& config) const;
    /// The term that runs now of one that the store renewed, from `start`, and its first period's payout.
    void StartRenewedTerm(const SubscriptionConfig& config, SubscriptionModel& model, int start);
    /// Asks the store again of the running subscriptions whose terms are over.
    void CheckEndedTerms();
    void CancelOthersOfGroup(const SubscriptionConfig& config);

    std::shared_ptr<SubscriptionsConfig> m_primaryConfig;
    Configs m_subscriptionConfigs;
    StringMap<Config> m_subscriptionConfigsByName;
    StringMap<Config> m_subscriptionConfigsByProductId;
    StringMap<Config> m_subscriptionConfigsByShopItemConfigName;
    StringMap<Configs> m_subscriptionConfigsByGroup;
    Configs m_activeSubscriptionConfigs;
    Throttle m_termCheck;
};
