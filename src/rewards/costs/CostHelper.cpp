/*
 * Judges a list of costs as one payment by adding up the charges that fall on the same stock.
 * CheckCosts compares those sums with what is held, and DeductCosts passes that check before it
 * lets any cost deduct. GetPurchasableCount uses the same sums to lower the count that the costs
 * give one by one. The rest merges, finds and words the costs of a list.
 */
#include "rewards/costs/CostHelper.h"

#include "content/text/LocalizationManager.h"
#include "framework/util/StringUtil.h"
#include "rewards/costs/ResourceCost.h"

namespace {

/// The sum of the charges on each stock; nothing when a cost has no charge. Each is asked, so that each can warn.
std::optional<StringMap<ICost::Charge>> SumCharges(const Costs& costs, int count) {
    StringMap<ICost::Charge> sums;
    bool payable = true;
    for (const auto& cost : AllOfType<ICost>(costs)) {
        const auto charge = cost->GetCharge(count);
        // One cost without a charge makes the whole list unpayable, however well the others are
        // covered.
        payable &= charge.has_value();
        if (charge) {
            ICost::Charge& sum = sums[charge->stock];
            // Held is set and not added, since costs on one stock see the same holding. Two costs
            // of 60 against 100 held give a total of 120 and a held of 100, so the check fails.
            sum.held = charge->held;
            sum.total += charge->total;
        }
    }
    return payable ? std::optional(std::move(sums)) : std::nullopt;
}

} // namespace

namespace CostHelper {

std::string LocalizeAmountOrFree(double amount, bool free) {
    return free ? LocalizationManager::instance().GetText("Free") : StringUtil::Abbreviate(amount);
}

// An empty list has no sums and passes, although GetPurchasableCount gives 0 for it.
bool CheckCosts(const Costs& costs, int count) {
    const auto sums = SumCharges(costs, count);
    return sums &&
           std::all_of(sums->begin(), sums->end(), [](const auto& sum) { return sum.second.held >= sum.second.total; });
}

bool DeductCosts(const Costs& costs, int count) {
    if (!CheckCosts(costs, count))
        return false;
    // The joint check has covered these deductions, so each cost is told to skip its own.
    for (const auto& cost : AllOfType<ICost>(costs))
        cost->TryDeduct(count, true);
    return true;
}

int GetPurchasableCount(const Costs& costs) {
    const auto present = AllOfType<ICost>(costs);
    int count = present.empty() ? 0 : INT_MAX;
    for (const auto& cost : present)
        count = std::min(count, cost->GetPurchasableCount());
    // Costs of 30 and 20 on a stock of 100 allow 3 and 5 payments alone, but 100 / 50 = 2
    // together. A ResourceCost of amount 0 counts 0, so its zero total does not reach the
    // division.
    if (const auto sums = count > 0 ? SumCharges(costs, 1) : std::nullopt)
        for (const auto& [stock, sum] : *sums)
            count = static_cast<int>(std::min<double>(count, sum.held / sum.total));
    return count;
}

// Sums the scaled amounts, which become the configured amounts of the new costs. Costs of other
// kinds are shared with the input list, not cloned, and null entries are dropped.
Costs CombineResourceCosts(const Costs& costs) {
    StringMap<double> amounts;
    for (const auto& cost : AllOfType<ResourceCost>(costs))
        amounts[cost->resourceName] += cost->GetAmount();
    Costs combined;
    for (const auto& [name, amount] : amounts)
        combined.push_back(std::make_shared<ResourceCost>(name, amount));
    for (const auto& cost : costs)
        if (cost && !cost->Is<ResourceCost>())
            combined.push_back(cost);
    return combined;
}

std::string LocalizeCosts(const Costs& costs) {
    const std::string separator = LocalizationManager::instance().ListSeparator();
    std::string text;
    for (const auto& cost : AllOfType<ICost>(costs))
        text = StringUtil::AppendWithCustomSeparator(std::move(text), cost->Localize(), separator);
    return text;
}

// The first match wins. An empty name finds nothing, even when a cost has an empty name itself.
std::shared_ptr<ResourceCost> GetResourceCost(const Costs& costs, const std::string& resourceName) {
    for (const auto& cost : AllOfType<ResourceCost>(costs))
        if (!resourceName.empty() && cost->resourceName == resourceName)
            return cost;
    return nullptr;
}

} // namespace CostHelper
