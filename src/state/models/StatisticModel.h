#pragma once

#include <optional>

#include "engine/core/Collections.h"
#include "framework/BaseModel.h"

/// One statistic, as a running total for each scope and the highest values that two of them have reached.
class StatisticModel : public BaseModel {
public:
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
