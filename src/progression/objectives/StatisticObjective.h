#pragma once

#include "engine/reflect/Serializer.h"
#include "progression/objectives/BaseObjective.h"

/// Compares one scope of a statistic with `value`.
class StatisticObjective : public BaseObjective {
public:
    /// The display name of the investment, worker or resource that the statistic counts.
    std::string LocalizeSubject() const;

    std::string name;
    /// A `StatisticType`.
    std::string type;
    std::string context;
    double value = UNDEFINED_DOUBLE;
    std::string comparisonType = "ge";

private:
    Amount Required() const override;
    Amount Current() const override;
    std::string GetComparisonType() const override { return comparisonType; }
    std::string DeriveLocalizationKey() const override;
    StringMap<std::string> GetLocalizationReplacements() const override;
};
