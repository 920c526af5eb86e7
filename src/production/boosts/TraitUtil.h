#pragma once

#include <string>
#include <string_view>

class AbilityCooldownTrait;
class AbilityDurationTrait;
class InvestmentCapacityTrait;
class InvestmentCostTrait;
class InvestmentDroneMoveTimeTrait;
class InvestmentSpeedTrait;
class ResourceGeneratorBonusTrait;
class ResourceGeneratorIntervalTrait;

/// A trait's name is one of these, joined to the name of an investment, a resource or an ability.
namespace TraitName {

inline constexpr const char* INVESTMENT_SPEED_PREFIX = "InvestmentSpeed_";
inline constexpr const char* INVESTMENT_CAPACITY_PREFIX = "InvestmentCapacity_";
inline constexpr const char* INVESTMENT_COST_PREFIX = "InvestmentCost_";
inline constexpr const char* INVESTMENT_DRONE_COUNT_PREFIX = "InvestmentDroneCount_";
inline constexpr const char* INVESTMENT_DRONE_MOVE_TIME_PREFIX = "InvestmentDroneMoveTime_";
inline constexpr const char* RESOURCE_GENERATOR_BONUS_PREFIX = "ResourceGeneratorBonus_";
inline constexpr const char* RESOURCE_GENERATOR_INTERVAL_PREFIX = "ResourceGeneratorInterval_";
inline constexpr const char* ABILITY_COOLDOWN_PREFIX = "AbilityCooldown_";
inline constexpr const char* ABILITY_DURATION_PREFIX = "AbilityDuration_";

} // namespace TraitName

namespace TraitUtil {

/// Whether `traitName` is the name that `prefix` gives to `subject`, without joining the two.
inline bool IsNameOf(std::string_view traitName, std::string_view prefix, std::string_view subject) {
    return traitName.size() == prefix.size() + subject.size() && traitName.starts_with(prefix) &&
           traitName.ends_with(subject);
}

std::string GetInvestmentSpeedTraitName(const std::string& investmentName);
std::string GetInvestmentCapacityTraitName(const std::string& investmentName);
std::string GetInvestmentCostTraitName(const std::string& investmentName);
std::string GetInvestmentDroneCountTraitName(const std::string& investmentName);
std::string GetInvestmentDroneMoveTimeTraitName(const std::string& investmentName);
std::string GetResourceGeneratorBonusTraitName(const std::string& resourceName);
std::string GetResourceGeneratorIntervalTraitName(const std::string& resourceName);
std::string GetAbilityCooldownTraitName(const std::string& abilityName);
std::string GetAbilityDurationTraitName(const std::string& abilityName);

// Each answers null when the registry holds no such trait.
InvestmentSpeedTrait* GetInvestmentSpeedTrait(const std::string& investmentName);
InvestmentCapacityTrait* GetInvestmentCapacityTrait(const std::string& investmentName);
InvestmentCostTrait* GetInvestmentCostTrait(const std::string& investmentName);
InvestmentDroneMoveTimeTrait* GetInvestmentDroneMoveTimeTrait(const std::string& investmentName);
ResourceGeneratorBonusTrait* GetResourceGeneratorBonusTrait(const std::string& resourceName);
ResourceGeneratorIntervalTrait* GetResourceGeneratorIntervalTrait(const std::string& resourceName);
AbilityCooldownTrait* GetAbilityCooldownTrait(const std::string& abilityName);
AbilityDurationTrait* GetAbilityDurationTrait(const std::string& abilityName);

/// The saved counter that crafting raises; above 0 it multiplies an investment's trait.
std::string GetCraftingMultiplierKey(const std::string& traitName);
int GetCraftingMultiplier(const std::string& traitName);
void SetCraftingMultiplier(const std::string& traitName, int amount);

} // namespace TraitUtil
