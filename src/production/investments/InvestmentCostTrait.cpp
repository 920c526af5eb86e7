/*
 * Works out what levels cost and how many of them the player can pay for. The prices of single
 * levels feed both the price of a batch and the search for the affordable count. All three results
 * are remembered, and are dropped together when the level or the modifiers change.
 */
#include "production/investments/InvestmentCostTrait.h"

#include "framework/util/NumberPrecisionUtil.h"
#include "production/boosts/TraitUtil.h"
#include "state/resources/ResourceManager.h"

namespace {

// Prices are summed level by level. A damaged save or rank table may hold any level, and must not make that take
// minutes.
constexpr int MAX_LEVELS_AT_ONCE = 10'000;

} // namespace

InvestmentCostTrait::InvestmentCostTrait(const std::shared_ptr<InvestmentConfig>& investment)
    : BaseInvestmentTrait(TraitUtil::GetInvestmentCostTraitName(investment->name), investment) {}

double InvestmentCostTrait::CalculateInvestmentLevelCost(int level) {
    const auto [cached, isNew] = m_cachedTierCosts.try_emplace(level);
    if (isNew) {
        // The coefficient of the priced level's rank applies to the whole exponent, not just to
        // the levels since that rank. With cost 4 and coefficient 1.5, level 3 costs 4 * 2.25 = 9.
        const double growth = std::pow(investmentConfig().GetCostCoefficient(level), level - 1);
        cached->second = std::max(1.0, std::ceil(investmentConfig().GetCost() * growth));
    }
    return cached->second;
}

double InvestmentCostTrait::GetPurchaseCost(int levelsToPurchase) {
    const int fromLevel = level();
    if (levelsToPurchase <= 0 || fromLevel < 0)
        return 0;
    // Too large a batch gets the highest double as its price instead of a long sum. The bound also
    // keeps `fromLevel + step` from overflowing; `fromLevel` is not negative here.
    if (levelsToPurchase > std::min(MAX_LEVELS_AT_ONCE, INT_MAX - fromLevel))
        return std::numeric_limits<double>::max();
    const auto [cached, isNew] = m_cachedPurchaseCosts.try_emplace({fromLevel, levelsToPurchase});
    if (isNew) {
        double sum = 0;
        for (int step = 1; step <= levelsToPurchase; ++step)
            sum += CalculateInvestmentLevelCost(fromLevel + step);
        cached->second = NumberPrecisionUtil::Floor(sum);
    }
    return cached->second;
}

int InvestmentCostTrait::GetMaxPurchasableLevels() {
    const double points = ResourceManager::instance().GetResourceAmount(ResourceName::POINTS);
    // A cleared answer has both bounds at 0, so it fails this test for any amount and is computed
    // anew.
    if (m_affordable.fromLevel != level() || points < m_affordable.cost || points >= m_affordable.costOfOneMore)
        m_affordable = FindAffordable(points);
    return m_affordable.count;
}

InvestmentCostTrait::Affordable InvestmentCostTrait::FindAffordable(double points) {
    Affordable found{.fromLevel = level()};
    for (int reached = std::max(0, found.fromLevel);
         reached < investmentConfig().GetMaxLevel() && found.count < MAX_LEVELS_AT_ONCE; ++reached) {
        // With prices 10, 12 and 15, 25 Points give a count of 2 at cost 22; one more would make
        // 37. The answer then holds from 22 up to just below 37.
        found.costOfOneMore = found.cost + CalculateInvestmentLevelCost(reached + 1);
        if (points < found.costOfOneMore)
            return found;
        found.cost = found.costOfOneMore;
        ++found.count;
    }
    // At the last level or the count limit, more Points change nothing, so the band has no upper
    // end.
    found.costOfOneMore = std::numeric_limits<double>::infinity();
    return found;
}

void InvestmentCostTrait::ClearCachedValues() {
    m_cachedTierCosts.clear();
    m_cachedPurchaseCosts.clear();
    m_affordable = {};
}
