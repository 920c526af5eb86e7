#pragma once

#include <array>
#include <functional>
#include <optional>
#include <queue>

#include "ads/adhoc/AdHocGameboardLocators.h"
#include "ads/adhoc/AdHocOfferState.h"
#include "ads/adhoc/config/AdHocExchangeOfferConfig.h"
#include "ads/adhoc/config/AdHocTradeOfferConfig.h"
#include "ads/adhoc/config/AdHocVideoOfferConfig.h"
#include "engine/core/Collections.h"
#include "engine/scene/Throttle.h"
#include "framework/managers/BaseManager.h"
#include "rewards/RewardGrant.h"
#include "rewards/transactions/Transaction.h"

class Animal;
class InteractableDoober;

/// Runs the small time-limited offers of the board: the video and trade buttons, the flying pigeon, the town's
/// animals and the welcome back's multipliers. Each offer is `Inactive` or `Active`; once a second one offer is
/// advanced through its offer period, its cooldown and its activation roll. The states are not saved, only when each
/// offer was first shown, when its cooldown began, and that it was shown at all. Times are server seconds.
class AdHocRewardManager : public BaseManager<AdHocRewardManager> {
public:
    using ListIRewardDelegate = std::function<void(const Rewards&)>;
    using StringDelegate = std::function<void(const std::string&)>;
    using VoidDelegate = std::function<void()>;

    static constexpr std::string_view AD_HOC_REWARD_OFFER_START_TIMESTAMP = "AdHocRewardOfferStartTimestamp_";
    static constexpr std::string_view AD_HOC_REWARD_COOLDOWN_START_TIMESTAMP = "AdHocRewardCooldownStartTimestamp_";
    static constexpr std::string_view AD_HOC_REWARD_OFFER_VIEWED = "AdHocRewardOfferViewed_";
    static constexpr std::string_view AD_HOC_AD_OFFER_BASE_NAME = "AdHocUpgradeCurrencyAd";
    static constexpr std::string_view AD_HOC_TRADE_OFFER_NAME = "TradeWorkerCardsForWorkers";
    static constexpr std::string_view AD_HOC_FLYOVER_OFFER_NAME = "AdHocSoftCurrencyFlyover";
    static constexpr std::string_view RETURN_FROM_OFFLINE_VIDEO_OFFER_NAME = "ReturnFromOffline2X";
    static constexpr std::string_view RETURN_FROM_OFFLINE_EXCHANGE_OFFER_NAME = "ReturnFromOffline3X";
    /// The offers of the town's animals, in the order in which they are tried.
    static constexpr std::array<std::string_view, 4> TOWN_HAPPENINGS_OFFER_NAMES = {"Pig", "Sheep", "Fish", "Wolf"};
    static constexpr int MAX_ACTIVE_AD_OFFER_GAMEBOARD_LOCATIONS = 1;
    static constexpr int MAX_ACTIVE_TRADE_OFFER_GAMEBOARD_LOCATIONS = 1;
    static constexpr float UPDATE_INTERVAL = 1.0f;

    /// An offer was dismissed.
    static inline Event<const std::string&> onActiveAdHocRewardStatusChange;

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    const std::shared_ptr<AdHocRewardConfig>& config() const { return m_config; }

    // Queries; none of them logs.
    /// Null for an empty name, or without a configuration.
    std::shared_ptr<AdHocOfferConfig> GetOffer(const std::string& name) const;
    /// The first offer whose name contains the text and which is eligible; a range set counts as eligible.
    std::shared_ptr<AdHocOfferConfig> GetEligibleOfferThatContains(std::string_view text) const;
    AdHocOfferState GetAdHocOfferState(const std::string& name) const;
    bool IsOfferActive(const std::string& name) const;
    bool IsOfferEligible(const std::string& name) const;
    /// A configuration exists and its conditions pass.
    bool IsEnabled() const;
    int GetOfferPeriod(const std::string& name) const;
    int GetCooldownPeriod(const std::string& name) const;
    int GetPercentChanceToSupress(const std::string& name) const;
    /// The largest float without such an offer.
    float GetFeatureButtonFidgetDelayTime(const std::string& name) const;

    int GetOfferPeriodStartTimestamp(const std::string& name) const;
    void SetOfferPeriodStartTimestamp(const std::string& name, int time);
    int GetCooldownPeriodStartTimestamp(const std::string& name) const;
    void SetCooldownPeriodStartTimestamp(const std::string& name, int time);
    int GetAdHocTimer(const std::string& name, std::string_view keyPrefix) const;
    void SetAdHocTimer(const std::string& name, std::string_view keyPrefix, int value);
    bool GetAdHocVideRewardOfferViewed(const std::string& name) const;
    void SetAdHocVideRewardOfferViewed(const std::string& name, bool value);
    /// May be negative.
    int64_t GetRemainingOfferTime(const std::string& name) const;
    int64_t GetRemainingCooldowmTime(const std::string& name) const;
    bool CanOfferPeriodExpire(const std::string& name) const;
    bool CanCooldownPeriodExpire(const std::string& name) const;

    /// The gameboard's places for the buttons, handed over when the board is made. A place whose board has gone
    /// reads as null.
    void RegisterAdHocAdGameboardLocations(const std::vector<Ref<AdHocAdGameboardLocator>>& locators);
    void RegisterAdHocTradeGameboardLocations(const std::vector<Ref<AdHocTradeGameboardLocator>>& locators);

    /// Whenever an offer is shown: the first showing starts its offer period.
    void StartOfferTimeReward(const std::string& name);
    /// Ends the offer's showing and starts its cooldown.
    void DismissAdHocReward(const std::string& name);
    /// The price of an active exchange offer at x, from its curve; 0 otherwise.
    int GetInterpolatedExchangeAmount(const std::string& name, int x) const;
    /// Plays the offer's video. The success callback receives the video's rewards, already granted; the failure
    /// callback a message. Exactly one of them is called, once, unless this answers false.
    bool TryWatchAdHocVideoForReward(std::shared_ptr<IVideoOfferConfig> offerConfig, ListIRewardDelegate onSuccess,
                                     StringDelegate onFailure);
    /// The trade of an offer: its price for its reward, in the save of the offers' game. Refused without either, or
    /// when the price cannot be paid.
    Transaction TradeTransaction(const std::shared_ptr<AdHocTradeOfferConfig>& offer) const;
    /// Makes the trade, shows its reward's message, and ends the offer's showing whether or not it could be paid.
    TransactionOutcome Trade(const std::shared_ptr<AdHocTradeOfferConfig>& offer);
    /// Grants the loot that a video multiplied, once, and ends the showing of the video offer.
    TransactionOutcome GrantMultipliedLoot(const Rewards& rewards,
                                           const std::shared_ptr<IVideoOfferConfig>& videoOffer);

    /// Sends out the animals whose offers are active.
    void TryActivateAdHocTownHappeningsOffers();

    /// Advances one offer; true when it became or stayed active.
    bool TryUpdateAdHocRewardState(const std::string& name);
    /// The activation roll: active, or dismissed.
    bool TryActivateOffer(const std::string& name);

    /// The tap on a pigeon: its loot, then the offer to multiply it for a video when its video offer is active.
    void OnInteractableDooberClick(InteractableDoober* doober);
    /// The tap on an animal: its loot, shown above it.
    void OnAnimalClicked(Animal* animal);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Tick();
    bool IsOfferCached(const std::string& name) const;
    void SetState(const std::string& name, AdHocOfferState state);
    void ActivateAdHocAdGameboardLocations();
    void DeactivateAdHocAdGameboardLocations();
    void DeactivateAdHocTradeGameboardLocations();
    void ActivateAdHocTradeGameboardLocations();
    void ActivateAdHocFlyoverOffers();
    void PruneUnusedAdHocUpgradeCurrencyAdTimers(const std::string& keptOfferName);
    /// The video offer that the offer names; null when it names none or one of another kind.
    std::shared_ptr<IVideoOfferConfig> GetFollowingVideoOffer(const AdHocOfferConfig& offer) const;
    void ApplyLootTableRewards(InteractableDoober& doober);
    /// Rolls the offer's loot table and grants what comes out once, its icons flying from `origin`.
    Rewards GrantLoot(const AdHocOfferConfig& offer, Node* origin);
    static void ShowFlyUps(Node& parent, const Rewards& rewards, Vec2 scale);
    Routine DisplayAdHocDialog(Ref<InteractableDoober> doober, Rewards rewards,
                               std::shared_ptr<IVideoOfferConfig> videoOffer);
    void OnPrestige();

    std::shared_ptr<AdHocRewardConfig> m_config;
    GameMode m_configMode = GameMode::Default;
    std::optional<StringMap<AdHocOfferState>> m_offerCache;
    std::optional<std::queue<std::shared_ptr<AdHocOfferConfig>>> m_offerQueue;
    StringMap<int> m_numActiveGameboardLocationsForOffer;
    std::vector<Ref<AdHocAdGameboardLocator>> m_adHocAdGameboardLocators;
    std::vector<Ref<AdHocTradeGameboardLocator>> m_adHocTradeGameboardLocators;
    Throttle m_tick;
};
