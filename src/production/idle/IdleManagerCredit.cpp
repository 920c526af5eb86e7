// Crediting a span of time at once. The work does not grow with the span's length.

#include "content/text/LocalizationManager.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "framework/util/NumberPrecisionUtil.h"
#include "production/boosts/AbilityManager.h"
#include "production/boosts/TraitUtil.h"
#include "production/idle/IdleManager.h"
#include "production/idle/OfflineActions.h"
#include "production/idle/ProductionForecast.h"
#include "production/idle/ResourceGeneratorTraits.h"
#include "production/investments/InvestmentManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "state/resources/ResourceManager.h"

namespace {

using NumberPrecisionUtil::Floor;

/// Sums up what the chunks of one period give.
class Ledger {
public:
    /// The buildings work `workShare` of each chunk. Without `apply`, nothing in the game changes.
    Ledger(bool apply, float workShare) : m_apply(apply), m_workShare(workShare) {}

    // The buildings get only their share of the chunk, while resources that grow by themselves get
    // all of it: with a share of 0.5, a chunk of 600 seconds is 300 seconds of work and 600 of
    // growth.
    void AddChunk(int seconds) {
        if (const float worked = static_cast<float>(seconds) * m_workShare; worked > 0)
            AddBoardProduction(ProductionForecast::For(worked, &m_lent));
        AddGeneratedResources(static_cast<float>(seconds));
    }

    // Runs once, after the last chunk. The storages that a forecast starts from are not touched
    // here, as `WriteStorages` settles them after each chunk.
    void Grant() const {
        for (const auto& [resource, amount] : m_resources)
            if (amount != 0)
                ResourceManager::instance().ModifyResourceAmount(resource, amount);
        for (const auto& [generator, amount] : m_globalProduction)
            if (amount != 0)
                InvestmentManager::instance().ModifyInvestmentStorage(generator->name, amount);
    }

    // Counts global production under its generator's resource, although `Grant` puts it in the
    // generator's storage. An amount can be zero, as when a sale rounds down to nothing.
    ResourceAmounts GetTotals() const {
        ResourceAmounts totals = m_resources;
        for (const auto& [generator, amount] : m_globalProduction)
            totals[generator->GetResource()] += amount;
        return totals;
    }

private:
    // A sale is rounded down at each chunk, so 10.7 and then 5.6 sold add up to 15; global
    // production keeps its fractions.
    void AddBoardProduction(const ProductionForecast& forecast) {
        if (const auto seller = InvestmentManager::instance().GetActiveSellerConfig())
            m_resources[seller->GetResource()] += Floor(forecast.sold);
        for (const auto& [generator, amount] : forecast.globalProduction)
            m_globalProduction[generator] += amount;
        // This has to be done before the next chunk, whose forecast reads these storages as its
        // starting stock.
        if (m_apply)
            WriteStorages(forecast);
    }

    static void WriteStorages(const ProductionForecast& forecast) {
        InvestmentManager& investments = InvestmentManager::instance();
        for (const auto& [generator, stock, collected] : forecast.generators)
            investments.SettleInvestmentStorage(generator->name, Floor(stock), collected);

        // The collector's storage takes a difference, not a new value: with 40 held and 25.6
        // forecast, it changes by 25 - 40 = -15.
        const auto collector = investments.GetActiveCollectorConfig();
        if (collector && investments.GetInvestment(collector->name))
            investments.ModifyInvestmentStorage(collector->name, Floor(forecast.collectorStock) -
                                                                     investments.GetInvestmentStorage(collector->name));
    }

    void AddGeneratedResources(float seconds) {
        for (const std::string& resource : ResourceManager::instance().generatedResourceNames()) {
            ResourceGeneratorBonusTrait* generator = TraitUtil::GetResourceGeneratorBonusTrait(resource);
            if (!generator)
                continue;
            // Both calls get the same seconds, but only a credit that is applied takes the bonus;
            // a preview just calculates it.
            const double amount = m_apply ? generator->TakeResourceGeneratorBonus(seconds)
                                          : generator->CalculateResourceGeneratorBonus(seconds);
            if (amount <= 0)
                continue;
            m_resources[resource] += amount;
            // Listeners hear of the amount at each chunk, before `Grant` adds it to the
            // ResourceManager.
            if (m_apply)
                IdleManager::onResourceGeneratedCallbacks(resource, amount);
        }
    }

    bool m_apply;
    float m_workShare;
    /// The golems' time, shared out over the chunks.
    LentAutomationTime m_lent;
    ResourceAmounts m_resources;
    // What generators with global storage made, over all chunks. The configs are borrowed, not
    // owned.
    OrderedMap<const InvestmentConfig*, double> m_globalProduction;
};

// Without a usable start the answer is empty, so the period is credited uncut, as one chunk.
OfflineActions GenerateOfflineActions(int start, int period) {
    OfflineActions actions;
    if (start <= 0) {
        Log::Warning("Failed to process offline time period for bonuses; startTimestamp is negative or zero");
        return actions;
    }
    // Added in 64 bits, because a late start plus a long period can exceed an int.
    const int end = TimeUtil::ClampSeconds(int64_t{start} + period);
    // Abilities that end in the same second share one timestamp and cut the period once.
    for (const auto& [name, endTime] : AbilityManager::instance().GetAbilitiesThatExpiredBetweenTimestamps(start, end))
        actions.AddAction(endTime, std::make_unique<AbilityExpiredOfflineAction>());
    return actions;
}

Rewards ToRewards(const ResourceAmounts& amounts) {
    Rewards rewards;
    for (const auto& [resource, amount] : amounts)
        rewards.push_back(std::make_shared<ResourceReward>(resource, amount));
    return rewards;
}

// The amounts have been credited by the time this dialog opens.
void DisplayTimeWarpRewards(int duration, const Rewards& rewards) {
    LocalizationManager& texts = LocalizationManager::instance();
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->titleText = texts.GetText("ConfirmTitle_TimeWarpReward");
    options->messageText = texts.GetText("ConfirmMessage_TimeWarpReward", {{"time", texts.FormatTime(duration)}});
    options->rewards = rewards;
    DialogHelper::DisplayRewardConfirmDialog(options, true);
}

} // namespace

// Cuts the period at the collected timestamps and lets one ledger sum up the chunks, whose lengths
// add up to `timePeriod`. The offline penalty shortens the buildings' working time; it does not
// scale the finished earnings.
ResourceAmounts IdleManager::AccelerateProductionByTime(int startTimestamp, int timePeriod, Credit credit) {
    if (timePeriod <= 0) {
        Log::Warning("Failed to process offline time period; timePeriod is negative or zero");
        return {};
    }
    Ledger ledger(credit.applyTimeWarp, credit.applyOfflinePenalty ? GetOfflineTimeMultiplier() : 1);
    OfflineActions actions =
        credit.letBonusExpire ? GenerateOfflineActions(startTimestamp, timePeriod) : OfflineActions();
    actions.ApplyAllBonuses();

    int credited = 0;
    // With a start of 1000, a period of 600 and abilities ending at 1200 and 1500, the chunks are
    // 200, 300 and, after the loop, 100 seconds. Bonuses go only after the chunk that they were
    // still part of.
    for (const int timestamp : actions.GetSortedTimestamps()) {
        const int reached = timestamp - startTimestamp;
        ledger.AddChunk(reached - credited);
        credited = reached;
        actions.RemoveBonuses(timestamp);
    }
    // The rest after the last cut, or the whole period if there was none. It is 0 when an ability
    // ends just as the period does, and the buildings' part is then skipped.
    ledger.AddChunk(timePeriod - credited);

    if (credit.applyTimeWarp) {
        ledger.Grant();
        // Sent after `Grant`, so listeners find the earnings in place. They get the full period,
        // without the penalty.
        onAccelerateProductionByTimePeriod(timePeriod);
    }
    return ledger.GetTotals();
}

Rewards IdleManager::ProcessTimeWarp(int timeWarpDuration, bool displayDialog) {
    if (timeWarpDuration <= 0)
        return {};
    // The start of 0 is not read, since nothing is cut while `letBonusExpire` is off.
    const Rewards rewards = ToRewards(AccelerateProductionByTime(0, timeWarpDuration, {.applyTimeWarp = true}));
    if (displayDialog)
        DisplayTimeWarpRewards(timeWarpDuration, rewards);
    ModifyGameTimeStatistic(timeWarpDuration);
    return rewards;
}

Rewards IdleManager::GetTimeWarpRewards(int timeWarpDuration) {
    return ToRewards(CalculateTimeWarpResourcesGained(timeWarpDuration));
}

// Uses the same credit as `ProcessTimeWarp` except for `applyTimeWarp`. The check here keeps a
// duration of zero from logging a warning.
ResourceAmounts IdleManager::CalculateTimeWarpResourcesGained(int timeWarpDuration) {
    return timeWarpDuration > 0 ? AccelerateProductionByTime(0, timeWarpDuration, {}) : ResourceAmounts();
}

ResourceAmounts IdleManager::CalculateProductionPerSecond() {
    return AccelerateProductionByTime(TimeManager::instance().GetServerTime(), 1,
                                      {.letBonusExpire = true, .applyOfflinePenalty = true});
}

// The rate is the drones' full loads over one round. With a capacity of 100, 2 drones, 6 seconds
// of production and 4 per leg, a generator, at one leg, moves 200 / 10 = 20 a second. An unknown
// name gives 0.
double IdleManager::CalculateInvestmentStoragePerSecond(const std::string& investmentName) const {
    const auto investment = InvestmentManager::instance().GetInvestmentConfig(investmentName);
    return investment ? CalculateProductionRate(investmentName, GetLegsPerSegment(investment->type)) : 0;
}
