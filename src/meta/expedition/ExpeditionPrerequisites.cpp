#include "meta/expedition/ExpeditionPrerequisites.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "meta/expedition/ExpeditionManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(ExpeditionBoostActivePrerequisite, BasePrerequisite, comparisonType);
DESCRIBE(ExpeditionCourseDayPrerequisite, BasePrerequisite, courseDays);

namespace {

/// The expedition is on: its own conditions pass. Without a configuration or without courses it is off, so the
/// boost is not offered for it.
bool ExpeditionConditionsPass() {
    ExpeditionManager& manager = ExpeditionManager::instance();
    return manager.GetPrereqs() && manager.IsEnabled();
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
