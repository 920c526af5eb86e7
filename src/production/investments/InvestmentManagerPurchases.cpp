// Prices, the buy amount, and the purchase of levels.

#include <array>

#include "content/audio/AudioManager.h"
#include "production/boosts/TraitUtil.h"
#include "production/investments/InvestmentCostTrait.h"
#include "production/investments/InvestmentManager.h"
#include "progression/statistics/StatisticManager.h"
#include "rewards/RewardHelper.h"
#include "rewards/loot/LootManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/session/SessionManager.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

constexpr std::array BUY_AMOUNTS{1, InvestmentManager::BUY_MAX};
constexpr int BUY_AMOUNT_COUNT = BUY_AMOUNTS.size();

void CelebratePurchase(const std::shared_ptr<const InvestmentConfig>& investment, bool firstEver) {
    if (firstEver)
        DialogHelper::DisplayInvestmentUnlockDialog(investment, true);
    AudioManager::instance().PlayEffect(firstEver ? "Investment_Unlock_" + investment->name : "Investment_Purchase");
}

} // namespace

bool InvestmentManager::HasFreeFirstPurchase(const std::string& name) const {
    const auto investment = GetInvestmentConfig(name);
    return investment && investment->IsFirstLevelFree();
}

double InvestmentManager::GetInvestmentPurchaseCost(const std::string& name, int levelsToPurchase) const {
    const int level = GetInvestmentLevel(name);
    if (level <= 0 && HasFreeFirstPurchase(name))
        return 0;
    InvestmentCostTrait* costs = TraitUtil::GetInvestmentCostTrait(name);
    return costs ? costs->GetPurchaseCost(std::min(levelsToPurchase, GetMaxInvestmentLevel(name) - level)) : 0;
}

int InvestmentManager::GetMaxPurchasableInvestmentLevels(const std::string& name) const {
    InvestmentCostTrait* costs = TraitUtil::GetInvestmentCostTrait(name);
    const int affordable = costs ? costs->GetMaxPurchasableLevels() : 0;
    const int toNextRank = GetLevelsRequiredForNextRank(name);
    return toNextRank > 0 ? std::min(affordable, toNextRank) : affordable;
}

bool InvestmentManager::PurchaseInvestment(const std::string& name, int levelsToPurchase) {
    const auto investment = GetInvestmentConfig(name);
    if (!investment) {
        Log::Warning("investment config for {} is null.", name);
        return false;
    }
    const int fromLevel = GetInvestmentLevel(name);
    if (int64_t{fromLevel} + levelsToPurchase > investment->GetMaxLevel()) {
        Log::Warning("Buying {} {} will break the max of {}.", levelsToPurchase, name, investment->GetMaxLevel());
        return false;
    }
    ResourceManager& resources = ResourceManager::instance();
    const double price = GetInvestmentPurchaseCost(name, levelsToPurchase);
    if (!resources.HasResourceAmount(ResourceName::POINTS, price))
        return false;
    if (price > 0)
        resources.ModifyResourceAmount(ResourceName::POINTS, -price);

    const int toLevel = ModifyInvestmentLevel(name, levelsToPurchase);
    s_levelChanged(investment->name);
    const Rewards rewards = GrantInvestmentMilestoneRewards(*investment, fromLevel, toLevel);
    // The rank that comes with the first level is no achievement.
    const int rankGain = investment->GetRankForLevel(toLevel) - std::max(1, investment->GetRankForLevel(fromLevel));
    CountStatistics(StatisticName::INVESTMENT_PURCHASE_PREFIX, *investment, levelsToPurchase);
    CountStatistics(StatisticName::INVESTMENT_RANK_PREFIX, *investment, rankGain);

    const bool unlocked = fromLevel == 0 && toLevel > 0;
    investmentPurchasedEvent(investment->name, rewards, rankGain > 0, unlocked);

    UserManager& user = UserManager::instance();
    const std::string purchasesKey = INVESTMENT_UNLOCKS_KEY_PREFIX + investment->name;
    user.IncrementCounter(purchasesKey);
    SessionManager::instance().SaveUser();
    CelebratePurchase(investment, unlocked && user.GetCounter(purchasesKey) <= 1);
    return true;
}

Rewards InvestmentManager::GrantInvestmentMilestoneRewards(const InvestmentConfig& investment, int fromLevel,
                                                           int toLevel) const {
    Rewards candidates;
    int lastMilestone = 0;
    for (const int milestone : GetInvestmentTypeConfig(investment.type)->purchaseLevelMilestones) {
        if (milestone <= fromLevel)
            continue;
        if (milestone > toLevel)
            break;
        lastMilestone = milestone;
        if (auto reward = LootManager::instance().GetInvestmentPurchaseMilestoneReward(investment.type))
            candidates.push_back(std::move(reward));
    }
    if (candidates.empty())
        return {};

    Vazorodo::EconomyAnalyticsEvent report("MilestoneReward", std::to_string(lastMilestone), investment.name);
    Rewards granted;
    for (const auto& reward : candidates)
        std::ranges::copy(reward->Apply(1, false).GetAppliedRewards(), std::back_inserter(granted));
    if (!granted.empty())
        Vazorodo::AnalyticsHelper::TrackEvent(report);
    return granted;
}

int InvestmentManager::buyAmount() const {
    return BUY_AMOUNTS[m_buyIndex];
}

void InvestmentManager::SetBuyAmountIndex(int value, bool triggerEvent) {
    m_buyIndex = std::clamp(value, 0, BUY_AMOUNT_COUNT - 1);
    UserManager::instance().SetCounter(BUY_AMOUNT_INDEX_COUNTER, m_buyIndex);
    if (triggerEvent)
        buyAmountChangedEvent(buyAmount());
}

void InvestmentManager::IncrementBuyAmountIndex() {
    SetBuyAmountIndex((m_buyIndex + 1) % BUY_AMOUNT_COUNT);
}
