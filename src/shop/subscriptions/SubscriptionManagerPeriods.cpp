// The collection periods of a subscription's term and the collection of their rewards.

#include "framework/time/TimeManager.h"
#include "framework/util/TimeHelper.h"
#include "rewards/RewardHelper.h"
#include "rewards/transactions/Transaction.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/session/SessionManager.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "shop/subscriptions/SubscriptionStoreLink.h"

bool SubscriptionManager::CanStartSubscription(const std::string& name) const {
    const auto config = GetSubscriptionConfig(name);
    return config && CanStartSubscription(*config);
}

// A running subscription without periodic rewards can't be started again. With 7 periods the last
// is number 6, so a new start needs the current period to be 6 and a time recorded for it.
bool SubscriptionManager::CanStartSubscription(const SubscriptionConfig& config) const {
    if (!IsSubscriptionActive(config))
        return true;
    const int lastPeriod = config.GetNumCollectionPeriods() - 1;
    return config.HasPeriodicRewards() && GetCurrentCollectionPeriod(config) == lastPeriod &&
           GetCollectionTime(config, lastPeriod) > 0;
}

// Integer division of the time since the term's start, so periods count from 0: with a period of
// 86400 and 200000 elapsed, the result is 2. It isn't capped at the number of periods, so callers
// must check the upper end themselves.
int SubscriptionManager::GetCurrentCollectionPeriod(const SubscriptionConfig& config) const {
    if (config.collectionPeriod <= 0) {
        Log::Warning("Cannot get current collection period; collection period is not set.");
        return -1;
    }
    const auto model = GetSubscription(config);
    if (!model) {
        Log::Warning("Cannot get current collection period; subcription model is null.");
        return -1;
    }
    return TimeHelper::GetTimeElapsedSinceEvent(model->startTime) / config.collectionPeriod;
}

int SubscriptionManager::GetCollectionPeriodStartTime(const SubscriptionConfig& config, int period) const {
    const auto model = period < config.GetNumCollectionPeriods() ? GetSubscription(config) : nullptr;
    if (!model)
        return 0;
    // Multiplied in 64 bits, since the product could overflow an int before the cast. A start of
    // 1000 and a period length of 86400 put period 2 at 173800.
    return static_cast<int>(model->startTime + int64_t{period} * config.collectionPeriod);
}

// During the last period there is no next one: with 7 periods, period 6 asks for the start of 7
// and gets 0, which GetTimeUntilNextCollectionPeriod also turns into 0.
int SubscriptionManager::GetNextCollectionPeriodStartTime(const SubscriptionConfig& config) const {
    const int period = GetCurrentCollectionPeriod(config);
    return period < 0 ? 0 : GetCollectionPeriodStartTime(config, period + 1);
}

int SubscriptionManager::GetTimeUntilNextCollectionPeriod(const SubscriptionConfig& config) const {
    const int start = GetNextCollectionPeriodStartTime(config);
    return start <= 0 ? 0 : TimeHelper::GetTimeRemainingUntilEvent(start);
}

// A missing record or a period outside the list reads as 0 too, so callers can't tell those from a
// period not yet collected.
int SubscriptionManager::GetCollectionTime(const SubscriptionConfig& config, int period) const {
    const auto model = GetSubscription(config);
    if (!model || period < 0 || period >= static_cast<int>(model->collectionTimes.size()))
        return 0;
    return model->collectionTimes[period];
}

// Never grows the list; it must already have a place for the period, or the time is dropped with a
// warning.
void SubscriptionManager::SetCollectionTime(const SubscriptionConfig& config, int period, int time) {
    const auto model = GetSubscription(config);
    if (!model)
        Log::Warning("Cannot set collection time; subscription model is null.");
    else if (model->collectionTimes.empty())
        Log::Warning("Cannot set collection time; collection times is null.");
    else if (period < 0 || period >= static_cast<int>(model->collectionTimes.size()))
        Log::Warning("Cannot set collection time; collection period exceeds collection times length.");
    else
        model->collectionTimes[period] = time;
}

int SubscriptionManager::GetCurrentPeriodCollectionTime(const SubscriptionConfig& config) const {
    const int period = GetCurrentCollectionPeriod(config);
    return period < 0 ? 0 : GetCollectionTime(config, period);
}

bool SubscriptionManager::HasCollectedCurrentPeriodReward(const SubscriptionConfig& config) const {
    return GetCurrentPeriodCollectionTime(config) > 0;
}

bool SubscriptionManager::CanCollectPeriodicReward(const SubscriptionConfig& config, int period) const {
    // The bounds are tested against the configuration, not the record, so a record whose list is
    // still empty passes; CollectPeriodicReward sizes it before writing.
    return period >= 0 && config.HasPeriodicRewards() && period < config.GetNumCollectionPeriods() &&
           GetCollectionTime(config, period) == 0;
}

void SubscriptionManager::CollectPeriodicReward(const SubscriptionConfig& config, int period) {
    if (!CanCollectPeriodicReward(config, period)) {
        Log::Warning("Cannot collect periodic reward.");
        return;
    }
    // Made before anything is granted, so that it holds what the player had before.
    Vazorodo::EconomyAnalyticsEvent economyEvent("Subscription", RewardHelper::SummarizeRewards(config.periodicRewards),
                                                 fmt::format("D{:02}_of_subscription", period + 1));
    // A copy, because the period's bonus is appended and the configuration's own list must stay as
    // it is for later periods.
    Rewards rewards = config.periodicRewards;
    if (const Rewards* bonus = config.GetCollectionBonusRewards(period))
        rewards.insert(rewards.end(), bonus->begin(), bonus->end());
    // Inside a purchase, such as the first period's at a subscription's start, it is part of the purchase and is saved
    // with it; on its own, at once.
    Transaction("SubscriptionPeriod", config.gameMode)
        .Require([this, &config, period]() -> std::optional<Refusal> {
            // Asked again as the transaction's own condition, so that a period whose time has been
            // recorded since the first check is refused rather than paid twice.
            if (!CanCollectPeriodicReward(config, period))
                return Refusal{"SubscriptionRewardCollected"};
            return std::nullopt;
        })
        .Record([this, &config] {
            // A record that the store made, for a term bought elsewhere, has no periods yet: without them the
            // collection would not be written down, and could be made again and again.
            if (const auto model = GetSubscription(config, true);
                model && static_cast<int>(model->collectionTimes.size()) < config.GetNumCollectionPeriods())
                model->collectionTimes.resize(config.GetNumCollectionPeriods(), 0);
        })
        .Grant(std::move(rewards), 1, true)
        .Record([this, &config, period] { SetCollectionTime(config, period, TimeManager::instance().GetServerTime()); })
        .Report(
            [economyEvent](const TransactionOutcome&) mutable { Vazorodo::AnalyticsHelper::TrackEvent(economyEvent); })
        .Save(SavePolicy::Immediate)
        .Execute();
}

// The old times must be cleared before collecting: a time left in period 0 from the previous term
// would make CollectPeriodicReward refuse the new payout. That call saves by itself, so only the
// branch without rewards saves here.
void SubscriptionManager::StartRenewedTerm(const SubscriptionConfig& config, SubscriptionModel& model, int start) {
    Log::Info("Subscription \"{}\" was renewed; its new term started at {}.", config.name, start);
    model.startTime = start;
    // The lower bound of 0 keeps a negative count from turning into a huge unsigned size.
    model.collectionTimes.assign(std::max(config.GetNumCollectionPeriods(), 0), 0);
    if (config.HasPeriodicRewards())
        CollectPeriodicReward(config, 0);
    else
        SessionManager::instance().SaveUserImmediately();
}

void SubscriptionManager::CheckEndedTerms() {
    const int now = TimeManager::instance().GetServerTime();
    bool ended = false;
    for (const auto& config : m_activeSubscriptionConfigs) {
        const auto model = GetSubscription(*config);
        // A duration of 0 or less has no end to check. Otherwise the term is over from the exact
        // second: started at 1000 with a duration of 604800, it counts as ended at 605800. The
        // 64-bit subtraction can't overflow.
        if (!model || !model->isActive || config->duration <= 0 || int64_t{now} - model->startTime < config->duration)
            continue;
        SubscriptionStoreLink::RefreshSubscriptionInfo(config->GetProductId());
        ended = true;
    }
    // One update after the loop serves all the ended terms, and runs when nothing is walking the
    // active list any more, which it may change.
    if (ended)
        UpdateSubscriptionModels();
}
