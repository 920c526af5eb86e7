// The traits, turned into the numbers that the production chain works with.

#include "framework/util/ConvertUtil.h"
#include "framework/util/NumberPrecisionUtil.h"
#include "production/boosts/TraitManager.h"
#include "production/boosts/TraitUtil.h"
#include "production/investments/InvestmentManager.h"
#include "production/investments/InvestmentTraits.h"

// The member pointer picks one slot in the record of this investment, and the record is created at
// the first request. The name of the trait is passed as a function, which leaves it to Find
// whether to build the string. The result may be null.
const Trait* InvestmentManager::FindHeldTrait(const std::string& name, HeldTrait HeldTraits::* trait,
                                              std::string (*traitName)(const std::string&)) const {
    HeldTrait& held = m_heldTraits[name].*trait;
    return held.Find(TraitManager::instance(), [&] { return traitName(name); });
}

// A missing trait reads as 0, so callers cannot tell it from a trait whose value is 0.
double InvestmentManager::HeldTraitValue(const std::string& name, HeldTrait HeldTraits::* trait,
                                         std::string (*traitName)(const std::string&)) const {
    const Trait* found = FindHeldTrait(name, trait, traitName);
    return found ? found->traitValue() : 0;
}

double InvestmentManager::GetInvestmentBaseCapacity(const std::string& name) const {
    const auto investment = GetInvestmentConfig(name);
    return investment ? investment->GetCapacity() : 0;
}

// The capacity trait counts just for an active investment; before that, the capacity from its
// config is shown, without boosts or rounding.
double InvestmentManager::GetInvestmentCurrentCapacity(const std::string& name) const {
    if (!IsInvestmentActive(name))
        return GetInvestmentBaseCapacity(name);
    return NumberPrecisionUtil::Floor(
        HeldTraitValue(name, &HeldTraits::capacity, TraitUtil::GetInvestmentCapacityTraitName));
}

double InvestmentManager::GetInvestmentCurrentProductionSpeed(const std::string& name) const {
    return HeldTraitValue(name, &HeldTraits::speed, TraitUtil::GetInvestmentSpeedTraitName);
}

// Time to fill the capacity once: capacity 30 at speed 2 takes 15. If either is not positive the
// result is 0, which avoids a division by zero and which callers read as no production.
double InvestmentManager::GetInvestmentProductionTime(const std::string& name) const {
    const double speed = GetInvestmentCurrentProductionSpeed(name);
    const double capacity = GetInvestmentCurrentCapacity(name);
    return speed > 0 && capacity > 0 ? capacity / speed : 0;
}

// Progress is measured in time, not in stock: 4 of 15 leaves 11. The result is not clamped and
// turns negative when the progress exceeds the production time, as after a boost that shortens it.
double InvestmentManager::GetInvestmentTimeLeft(const std::string& name) const {
    return GetInvestmentProductionTime(name) - GetInvestmentProgress(name);
}

int InvestmentManager::GetInvestmentDroneCount(const std::string& name) const {
    return ConvertUtil::ToInt32(
        HeldTraitValue(name, &HeldTraits::droneCount, TraitUtil::GetInvestmentDroneCountTraitName));
}

// Uses the same slot as GetInvestmentDroneCount but gives the trait itself, or null if it is
// missing or of another class.
const InvestmentDroneCountTrait* InvestmentManager::GetInvestmentDroneCountTrait(const std::string& name) const {
    return dynamic_cast<const InvestmentDroneCountTrait*>(
        FindHeldTrait(name, &HeldTraits::droneCount, TraitUtil::GetInvestmentDroneCountTraitName));
}

float InvestmentManager::GetDroneMoveTime(const std::string& name) const {
    return ConvertUtil::ToSingle(
        HeldTraitValue(name, &HeldTraits::droneMoveTime, TraitUtil::GetInvestmentDroneMoveTimeTraitName));
}

// Works from the configs for any given level, while GetDroneMoveTime reads the current trait.
// Three sources are tried in turn: the normalized curve, the interpolation, then the fixed time of
// the type. A source that gives 0 or less passes to the next.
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
    // Just a negative share means no value; a share of 0 is valid and gives the least time.
    if (share < 0)
        return 0;
    const float least = type->minDroneMoveTime;
    const float seconds = least + share * (type->droneMoveTime - least);
    // Happens if the base time is below the least one: with a base of 1, a least of 2 and a share
    // of 0.5 the sum is 1.5, which is raised to 2.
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
