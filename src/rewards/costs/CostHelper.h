#pragma once

#include "rewards/costs/ICost.h"
#include "state/TypedLookup.h"

class ResourceCost;

namespace CostHelper {

/// The word "Free" for a free cost, else the amount abbreviated.
std::string LocalizeAmountOrFree(double amount, bool free);

/// Whether all can be paid together: costs that draw on the same stock add up.
bool CheckCosts(const Costs& costs, int count = 1);
/// Pays all or none, and answers which. The caller saves.
bool DeductCosts(const Costs& costs, int count = 1);
/// 0 for an empty list.
int GetPurchasableCount(const Costs& costs);

/// A new list: one cost for each resource, then the other costs.
Costs CombineResourceCosts(const Costs& costs);
std::string LocalizeCosts(const Costs& costs);

std::shared_ptr<ResourceCost> GetResourceCost(const Costs& costs, const std::string& resourceName);

template <class T>
std::vector<std::shared_ptr<T>> GetCosts(const Costs& costs) {
    return AllOfType<T>(costs);
}

/// Warns when there are several.
template <class T>
std::shared_ptr<T> GetCost(const Costs& costs) {
    return SoleOfType<T>(costs);
}

} // namespace CostHelper
