/*
 * Compares one statistic with a configured value, and can also write that statistic so that the
 * comparison comes out as wanted.
 */
#include "progression/statistics/StatisticPrerequisite.h"

#include "engine/reflect/Describe.h"
#include "progression/statistics/StatisticManager.h"
#include "state/prerequisites/ValidatableUtil.h"

DESCRIBE(StatisticPrerequisite, BasePrerequisite, gameMode, type, name, context, value, comparisonType);

// The tests run left to right, so the statistic is read only after the name, type and value were
// accepted.
bool StatisticPrerequisite::Check() const {
    return Require("name", name) && Require("type", type) && Require("value", value != UNDEFINED_INT) &&
           ComparisonUtil::Compare(StatisticManager::instance().GetStatisticValue(type, name, context, gameMode), value,
                                   comparisonType);
}

bool StatisticPrerequisite::Force(bool pass) {
    // Without a forcing value nothing is written, and the caller gets false.
    const auto forced = ValidatableUtil::GetForcingValue(pass, value, comparisonType);
    if (forced)
        StatisticManager::instance().SetStatisticValue(type, name, context, *forced, gameMode);
    return forced.has_value();
}
