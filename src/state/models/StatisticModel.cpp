/*
 * Keeps one statistic's totals in step: a change goes to the fixed scopes and the named contexts
 * alike, and the maxima are raised from the new totals.
 */
#include "state/models/StatisticModel.h"

void StatisticModel::ModifyValue(double delta) {
    for (double* scope : {&prestige, &ascend, &career, &day, &eventStart})
        *scope += delta;
    // Must follow the loop: from `prestige` 5 and `ascendMax` 6, a delta of 3 makes both 8. A
    // negative delta leaves the maxima alone.
    ascendMax = std::max(ascendMax, prestige);
    careerMax = std::max(careerMax, prestige);
    eventMax = std::max(eventMax, eventStart);
    if (contexts)
        for (auto context = contexts->begin(); context != contexts->end(); ++context)
            context.value() += delta;
}

void StatisticModel::ResetAll() {
    prestige = ascend = ascendMax = career = careerMax = day = eventStart = 0;
}

double StatisticModel::GetValueForContext(const std::string& context) const {
    return contexts ? ValueOr(*contexts, context) : 0;
}

void StatisticModel::SetValueForContext(const std::string& context, double value) {
    if (context.empty())
        return;
    if (!contexts)
        contexts.emplace();
    (*contexts)[context] = value;
}

void StatisticModel::RemoveContext(const std::string& context) {
    if (contexts)
        contexts->erase(context);
}

void StatisticModel::RenameContext(const std::string& context, const std::string& newContext) {
    const double value = GetValueForContext(context);
    // Removing before setting lets a rename to the same name keep its value. An empty new name
    // drops the value.
    RemoveContext(context);
    SetValueForContext(newContext, value);
}
