#pragma once

#include <map>

#include "production/investments/InvestmentTraits.h"

/// The prices of an investment's levels, remembered because the board asks all the time. No price depends on the
/// trait's own value.
class InvestmentCostTrait : public BaseInvestmentTrait {
public:
    explicit InvestmentCostTrait(const std::shared_ptr<InvestmentConfig>& investment);

    /// The price of that one level; at least 1.
    double CalculateInvestmentLevelCost(int level);
    /// The price of so many levels on top of the saved one.
    double GetPurchaseCost(int levelsToPurchase);
    /// How many further levels the player's Points cover.
    int GetMaxPurchasableLevels();
    void ClearCachedValues();

private:
    /// An answer of `GetMaxPurchasableLevels`, and the band of Points in which it holds.
    struct Affordable {
        int fromLevel = 0;
        int count = 0;
        double cost = 0;
        double costOfOneMore = 0;
    };

    void UpdateForLevel() override { ClearCachedValues(); }
    void OnModifiersChanged() override { ClearCachedValues(); }
    Affordable FindAffordable(double points);

    std::map<int, double> m_cachedTierCosts;
    /// By saved level and count.
    std::map<std::pair<int, int>, double> m_cachedPurchaseCosts;
    Affordable m_affordable;
};
