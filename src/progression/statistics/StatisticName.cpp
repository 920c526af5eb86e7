/*
 * Splits a joined statistic name back into prefix, subject and suffix by comparing it with the
 * known parts. GetSubject relies on the other two functions and cuts off what they find.
 */
#include "progression/statistics/StatisticName.h"

namespace StatisticName {

std::string GetPrefix(std::string_view statisticName, bool includeUnderscore) {
    // Each "_Type_" form stands before the shorter prefix that would match as well.
    for (const std::string* prefix :
         {&INVESTMENT_PURCHASE_TYPE_PREFIX, &INVESTMENT_PURCHASE_PREFIX, &INVESTMENT_RANK_TYPE_PREFIX,
          &INVESTMENT_RANK_PREFIX, &INVESTMENT_AUTOMATE_TYPE_PREFIX, &INVESTMENT_AUTOMATE_PREFIX,
          &INVESTMENT_COLLECT_TYPE_PREFIX, &INVESTMENT_COLLECT_PREFIX, &WORKER_UPGRADE_PREFIX, &PRESTIGE_PREFIX,
          &RESOURCE_PREFIX})
        if (statisticName.starts_with(*prefix))
            return includeUnderscore ? *prefix : prefix->substr(0, prefix->size() - 1);
    return {};
}

std::string GetSuffix(std::string_view statisticName, bool includeUnderscore) {
    if (statisticName.starts_with(RESOURCE_PREFIX))
        for (const std::string* suffix : {&RESOURCE_BOUGHT_SUFFIX, &RESOURCE_EARNED_SUFFIX, &RESOURCE_SPENT_SUFFIX})
            if (statisticName.ends_with(*suffix))
                return includeUnderscore ? *suffix : suffix->substr(1);
    return {};
}

// "Resource_Gold_Spent" loses 9 characters in front and 6 behind, which leaves "Gold". A name
// without a known prefix comes back whole.
std::string GetSubject(std::string_view statisticName) {
    const size_t start = GetPrefix(statisticName).size();
    const size_t end = statisticName.size() - GetSuffix(statisticName).size();
    // In "Resource_Spent" prefix and suffix share the underscore, so start is 9 and end 8; the
    // test keeps the unsigned subtraction from wrapping.
    return start < end ? std::string(statisticName.substr(start, end - start)) : std::string();
}

} // namespace StatisticName
