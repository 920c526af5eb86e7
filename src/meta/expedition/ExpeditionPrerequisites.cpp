#include "meta/expedition/ExpeditionPrerequisites.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "meta/expedition/ExpeditionManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(ExpeditionBoostActivePrerequisite, BasePrerequisite, comparisonType);
DESCRIBE(ExpeditionCourseDayPrerequisite, BasePrerequisite, courseDays);

namespace {

/// The expedition's own conditions; an absent list passes.
bool ExpeditionConditionsPass() {
    const Prerequisites* prereqs = ExpeditionManager::instance().GetPrereqs();
    return !prereqs || PrerequisiteHelper::CheckPrerequisites(*prereqs);
}

} // namespace

bool ExpeditionBoostActivePrerequisite::Check() const {
    const bool enabled = ExpeditionConditionsPass();
    const bool premium = ExpeditionManager::instance().IsPremium();
    return comparisonType == "eq" ? !enabled || premium : enabled && !premium;
}

bool ExpeditionCourseDayPrerequisite::Check() const {
    if (!Require("courseDays", courseDays.has_value()) || !ExpeditionConditionsPass())
        return false;
    ExpeditionManager& manager = ExpeditionManager::instance();
    const auto model = manager.GetExpeditionModel();
    const auto course = model ? model->GetCurrentCourse() : nullptr;
    if (!course)
        return false;
    return std::ranges::find(*courseDays, manager.GetCurrentDayIndex(*course)) != courseDays->end();
}
