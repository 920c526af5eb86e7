#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/prerequisites/BasePrerequisite.h"

/// With "eq", passes while the expedition is off (its conditions fail, or it has no configuration or no course) or its
/// boost lasts; with any other comparison, the exact negation.
class ExpeditionBoostActivePrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    std::string comparisonType = "eq";
};

/// Passes while the expedition is on, has a course, and today's index of the current course is in `courseDays`.
class ExpeditionCourseDayPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    /// A missing list fails.
    std::optional<std::vector<int>> courseDays;
};
