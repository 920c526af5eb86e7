/*
 * A condition on one statistic: unless configured otherwise, it reads the `CAREER` scope and
 * passes when the statistic is at least `value`. Only `Check` is public here.
 */
#pragma once

#include "framework/GameMode.h"
#include "progression/statistics/StatisticType.h"
#include "state/prerequisites/BasePrerequisite.h"

class StatisticPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    GameMode gameMode = GameMode::None;
    std::string type = StatisticType::CAREER;
    std::string name;
    std::string context;
    double value = 0;
    std::string comparisonType = ComparisonType::GE;

private:
    bool Force(bool pass) override;
};
