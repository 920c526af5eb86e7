// The traits, turned into the numbers that the production chain works with.

#include "framework/util/ConvertUtil.h"
#include "framework/util/NumberPrecisionUtil.h"
#include "production/boosts/TraitManager.h"
#include "production/boosts/TraitUtil.h"
#include "production/investments/InvestmentManager.h"

namespace {

double TraitValue(const std::string& traitName) {
    return TraitManager::instance().GetTraitValue(traitName);
}

} // namespace

double InvestmentManager::GetInvestmentBaseCapacity(const std::string& name) const {
    const auto investment = GetInvestmentConfig(name);
    return investment ? investment->GetCapacity() : 0;
}

double InvestmentManager::GetInvestmentCurrentCapacity(const std::string& name) const {
    if (!IsInvestmentActive(name))
        return GetInvestmentBaseCapacity(name);
    return NumberPrecisionUtil::Floor(TraitValue(TraitUtil::GetInvestmentCapacityTraitName(name)));
}

double InvestmentManager::GetInvestmentCurrentProductionSpeed(const std::string& name) const {
    return TraitValue(TraitUtil::GetInvestmentSpeedTraitName(name));
}

double InvestmentManager::GetInvestmentProductionTime(const std::string& name) const {
    const double speed = GetInvestmentCurrentProductionSpeed(name);
    const double capacity = GetInvestmentCurrentCapacity(name);
    return speed > 0 && capacity > 0 ? capacity / speed : 0;
}

double InvestmentManager::GetInvestmentTimeLeft(const std::string& name) const {
    return GetInvestmentProductionTime(name) - GetInvestmentProgress(name);
}

int InvestmentManager::GetInvestmentDroneCount(const std::string& name) const {
    return ConvertUtil::ToInt32(TraitValue(TraitUtil::GetInvestmentDroneCountTraitName(name)));
}

float InvestmentManager::GetDroneMoveTime(const std::string& name) const {
    return ConvertUtil::ToSingle(TraitValue(TraitUtil::GetInvestmentDroneMoveTimeTraitName(name)));
}

float InvestmentManager::GetDroneMoveTimeForLevel(const std::string& name, int level) const {
    const auto investment = GetInvestmentConfig(name);
    if (!investment)
        return 0;
    if (const float seconds = GetInvestmentDroneMoveTimeNormalizedCurveValueForLevel(*investment, level); seconds > 0)
        return seconds;
    const auto type = GetInvestmentTypeConfig(investment->type);
    const float seconds = type->GetDroneMoveTimeFromInterpolation(level);
    return seconds > 0 ? seconds : type->droneMoveTime;
}

float InvestmentManager::GetInvestmentDroneMoveTimeNormalizedCurveValueForLevel(const InvestmentConfig& investment,
                                                                                int level) const {
    if (level <= 1)
        return 0;
    const auto type = GetInvestmentTypeConfig(investment.type);
    const float share = type->GetDroneMoveTimeNormalizedCurveValueForLevel(level, 1, investment.GetMaxLevel());
    if (share < 0)
        return 0;
    const float least = type->minDroneMoveTime;
    const float seconds = least + share * (type->droneMoveTime - least);
    if (seconds < least)
        Log::Warning("Setting drone move time to min value; drone move time for investment {} level {} resulted on "
                     "moveTime ( {} ) less than minMoveTime ( {} ) ",
                     investment.name, level, seconds, least);
    return std::max(seconds, least);
}

float InvestmentManager::GetDroneBaseMoveTime(InvestmentType type) const {
    const auto typeConfig = GetInvestmentTypeConfig(type);
    return typeConfig ? typeConfig->droneMoveTime : 0;
}

float InvestmentManager::GetMinimunDroneMoveTime(InvestmentType type) const {
    const auto typeConfig = GetInvestmentTypeConfig(type);
    return typeConfig ? typeConfig->minDroneMoveTime : 0;
}
