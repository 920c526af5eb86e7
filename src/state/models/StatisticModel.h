#pragma once

#include <optional>

#include "engine/core/Collections.h"
#include "framework/BaseModel.h"

/// One statistic, as a running total for each scope and the highest values that two of them have reached.
class StatisticModel : public BaseModel {
public:
    /// Moves every running scope and every context, and lets the highest values follow.
    void ModifyValue(double delta);
    /// Clears every scope but `eventMax`; the contexts stay.
    void ResetAll();

    // A context without a name is ignored, and one that is absent reads 0.
    double GetValueForContext(const std::string& context) const;
    void SetValueForContext(const std::string& context, double value);
    /// One that exists keeps its value.
    void AddContext(const std::string& context) { SetValueForContext(context, GetValueForContext(context)); }
    void RemoveContext(const std::string& context);
    /// Replaces what was counted under the new name.
    void RenameContext(const std::string& context, const std::string& newContext);

    double prestige = 0;
    double ascend = 0;
    /// The highest `prestige` since the last ascension.
    double ascendMax = 0;
    double career = 0;
    /// The highest `prestige` ever.
    double careerMax = 0;
    double day = 0;
    double eventStart = 0;
    /// The highest `eventStart` ever.
    double eventMax = 0;
    /// Absent until the first context is added, which keeps hundreds of empty maps out of the save.
    std::optional<StringMap<double>> contexts;
};
