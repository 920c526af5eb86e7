// Prices, the buy amount, and the purchase of levels.

#include <array>

#include "content/audio/AudioManager.h"
#include "framework/game/GameModeRecord.h"
#include "production/boosts/TraitUtil.h"
#include "production/investments/InvestmentCostTrait.h"
#include "production/investments/InvestmentManager.h"
#include "progression/statistics/StatisticManager.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/loot/LootManager.h"
#include "rewards/transactions/Transaction.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

// The user counter stores an index into this array, not an amount, so reordering the entries would
// change what an existing save selects.
constexpr std::array BUY_AMOUNTS{1, InvestmentManager::BUY_MAX};
constexpr int BUY_AMOUNT_COUNT = BUY_AMOUNTS.size();

void CelebratePurchase(const std::shared_ptr<const InvestmentConfig>& investment, bool firstEver) {
    if (firstEver)
        DialogHelper::DisplayInvestmentUnlockDialog(investment, true);
    AudioManager::instance().PlayEffect(firstEver ? "Investment_Unlock_" + investment->name : "Investment_Purchase");
}

/// What the steps of a purchase learn, for those that follow and for the report.
struct Bought {
    // Set by the first Record step; the milestones and the rank gain are worked out from it, so
    // that step has to run before theirs.
    int toLevel = 0;
    // Stays 0 if the purchase crosses no milestone.
    int lastMilestone = 0;
    // Counted from rank 1 at least: going from rank 0 to 1 gives 0, from rank 0 to 2 gives 1.
    int rankGain = 0;
    // Decided by a counter of the user, not by the level, so an investment that starts again from
    // level 0 is not new a second time.
    bool firstEver = false;
};

void ReportPurchase(const std::shared_ptr<const InvestmentConfig>& investment, int fromLevel, const Bought& bought,
                    std::optional<Vazorodo::EconomyAnalyticsEvent>& report, const TransactionOutcome& outcome) {
    // Tracked just when the purchase brought rewards. The optional is empty until the first Record
    // step has filled it.
    if (report && !outcome.GetAppliedRewards().empty()) {
        report->summary = std::to_string(bought.lastMilestone);
        Vazorodo::AnalyticsHelper::TrackEvent(*report);
    }
    // Listeners hear of an unlock whenever the level leaves 0, but the dialog and the special
    // sound below also need firstEver.
    const bool unlocked = fromLevel == 0 && bought.toLevel > 0;
    InvestmentManager::investmentPurchasedEvent(investment->name, outcome.GetAppliedRewards(), bought.rankGain > 0,
                                                unlocked);
    CelebratePurchase(investment, unlocked && bought.firstEver);
}

} // namespace

bool InvestmentManager::HasFreeFirstPurchase(const std::string& name) const {
    const auto investment = GetInvestmentConfig(name);
    return investment && investment->IsFirstLevelFree();
}

// The price is for the levels that are still to be had: at level 48 of 50, a request for 5 is
// priced as 2. The purchase itself is not shortened; BuildPurchase refuses it.
double InvestmentManager::GetInvestmentPurchaseCost(const std::string& name, int levelsToPurchase) const {
    const int level = GetInvestmentLevel(name);
    if (level <= 0 && HasFreeFirstPurchase(name))
        return 0;
    InvestmentCostTrait* costs = TraitUtil::GetInvestmentCostTrait(name);
    return costs ? costs->GetPurchaseCost(std::min(levelsToPurchase, GetMaxInvestmentLevel(name) - level)) : 0;
}

// Stops at the next rank even if more is affordable: 12 affordable levels with 7 to the next rank
// give 7. A distance of 0 or less means no such limit.
int InvestmentManager::GetMaxPurchasableInvestmentLevels(const std::string& name) const {
    InvestmentCostTrait* costs = TraitUtil::GetInvestmentCostTrait(name);
    const int affordable = costs ? costs->GetMaxPurchasableLevels() : 0;
    const int toNextRank = GetLevelsRequiredForNextRank(name);
    return toNextRank > 0 ? std::min(affordable, toNextRank) : affordable;
}

// The starting level and the price are fixed while building, so the transaction should be executed
// before anything else changes the level. The levels themselves are added in the first Record
// step.
Transaction InvestmentManager::BuildPurchase(const std::string& name, int levelsToPurchase) const {
    Transaction purchase("InvestmentPurchase", gameMode());
    const auto investment = GetInvestmentConfig(name);
    if (!investment)
        return std::move(purchase.Require([] { return std::optional<Refusal>(Refusal{"InvestmentUnknown"}); }));
    // Lasts until the end of the function, so the level and the price below are read under the
    // game mode of this manager.
    const GameModeScope scope(gameMode());
    const int fromLevel = GetInvestmentLevel(name);
    const double price = GetInvestmentPurchaseCost(name, levelsToPurchase);
    purchase.Require([this, investment, fromLevel, levelsToPurchase]() -> std::optional<Refusal> {
        // Added in 64 bits, as a very large request would overflow an int and could slip under the
        // limit. Reaching the highest level exactly is allowed: 48 + 2 passes for 50, 48 + 3 does
        // not.
        if (int64_t{fromLevel} + levelsToPurchase > investment->GetMaxLevel())
            return Refusal{"InvestmentMaxLevel", {{"investmentName", GetLocalizedName(investment->name)}}};
        return std::nullopt;
    });
    if (price > 0)
        purchase.Pay(std::make_shared<ResourceCost>(ResourceName::POINTS, price));

    // Shared by the steps below, which outlive this function: what one of them writes, the next
    // ones read.
    const auto bought = std::make_shared<Bought>();
    // Made once the levels are bought, for it reports what their milestones changed.
    const auto report = std::make_shared<std::optional<Vazorodo::EconomyAnalyticsEvent>>();
    purchase
        .Record([investment, levelsToPurchase, bought, report] {
            bought->toLevel = instance().ModifyInvestmentLevel(investment->name, levelsToPurchase);
            s_levelChanged(investment->name);
            report->emplace("MilestoneReward", std::string(), investment->name);
        })
        .GrantDecided([this, investment, fromLevel, bought] {
            Transaction::DecidedRewards decided;
            // Can be worked out no earlier, since it needs the level reached. The call also fills
            // in lastMilestone, which the report uses as its summary.
            for (auto& reward :
                 GetInvestmentMilestoneRewards(*investment, fromLevel, bought->toLevel, bought->lastMilestone))
                decided.emplace_back(std::move(reward), 1);
            return decided;
        })
        .Record([investment, fromLevel, levelsToPurchase, bought] {
            // The rank that comes with the first level is no achievement.
            bought->rankGain =
                investment->GetRankForLevel(bought->toLevel) - std::max(1, investment->GetRankForLevel(fromLevel));
            CountStatistics(StatisticName::INVESTMENT_PURCHASE_PREFIX, *investment, levelsToPurchase);
            CountStatistics(StatisticName::INVESTMENT_RANK_PREFIX, *investment, bought->rankGain);
            UserManager& user = UserManager::instance();
            const std::string purchasesKey = INVESTMENT_UNLOCKS_KEY_PREFIX + investment->name;
            // Raised before it is read, so the first purchase finds 1. A purchase counts once,
            // however many levels it brings.
            user.IncrementCounter(purchasesKey);
            bought->firstEver = user.GetCounter(purchasesKey) <= 1;
        })
        .Report([investment, fromLevel, bought, report](const TransactionOutcome& outcome) {
            ReportPurchase(investment, fromLevel, *bought, *report, outcome);
        })
        .Save(SavePolicy::Queued);
    return purchase;
}

bool InvestmentManager::PurchaseInvestment(const std::string& name, int levelsToPurchase) {
    Transaction purchase = BuildPurchase(name, levelsToPurchase);
    if (const auto refusal = purchase.Query()) {
        // Too few points is an ordinary outcome and stays out of the log; other refusals are
        // logged.
        if (refusal->key != "NotEnoughResource")
            Log::Warning("Cannot buy {} {}: {}.", levelsToPurchase, name, refusal->key);
        return false;
    }
    return purchase.Execute().executed();
}

// Covers the milestones above fromLevel up to and including toLevel. With milestones 10, 25 and
// 50, going from 10 to 30 rewards 25 alone: 10 was passed before, and 50 ends the loop. That early
// end needs the milestones in ascending order.
Rewards InvestmentManager::GetInvestmentMilestoneRewards(const InvestmentConfig& investment, int fromLevel, int toLevel,
                                                         int& lastMilestone) const {
    Rewards rewards;
    for (const int milestone : GetInvestmentTypeConfig(investment.type)->purchaseLevelMilestones) {
        if (milestone <= fromLevel)
            continue;
        if (milestone > toLevel)
            break;
        // Noted even if the loot manager has no reward for it; left untouched when no milestone is
        // crossed.
        lastMilestone = milestone;
        if (auto reward = LootManager::instance().GetInvestmentPurchaseMilestoneReward(investment.type))
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

int InvestmentManager::buyAmount() const {
    return BUY_AMOUNTS[m_buyIndex];
}

// An index out of range is brought to the nearest end, which buyAmount relies on because it does
// not check: with two entries, 5 becomes 1 and -1 becomes 0.
void InvestmentManager::SetBuyAmountIndex(int value, bool triggerEvent) {
    m_buyIndex = std::clamp(value, 0, BUY_AMOUNT_COUNT - 1);
    UserManager::instance().SetCounter(BUY_AMOUNT_INDEX_COUNTER, m_buyIndex);
    if (triggerEvent)
        buyAmountChangedEvent(buyAmount());
}

void InvestmentManager::IncrementBuyAmountIndex() {
    // Wraps around at the end: 0 goes to 1, and 1 back to 0.
    SetBuyAmountIndex((m_buyIndex + 1) % BUY_AMOUNT_COUNT);
}
