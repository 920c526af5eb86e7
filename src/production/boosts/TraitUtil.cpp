#include "production/boosts/TraitUtil.h"

#include "production/boosts/TraitManager.h"
#include "production/idle/ResourceGeneratorTraits.h"
#include "production/investments/InvestmentCostTrait.h"
#include "production/investments/InvestmentTraits.h"
#include "state/user/UserManager.h"

namespace TraitUtil {

std::string GetInvestmentSpeedTraitName(const std::string& investmentName) {
    return TraitName::INVESTMENT_SPEED_PREFIX + investmentName;
}

std::string GetInvestmentCapacityTraitName(const std::string& investmentName) {
    return TraitName::INVESTMENT_CAPACITY_PREFIX + investmentName;
}

std::string GetInvestmentCostTraitName(const std::string& investmentName) {
    return TraitName::INVESTMENT_COST_PREFIX + investmentName;
}

std::string GetInvestmentDroneCountTraitName(const std::string& investmentName) {
    return TraitName::INVESTMENT_DRONE_COUNT_PREFIX + investmentName;
}

std::string GetInvestmentDroneMoveTimeTraitName(const std::string& investmentName) {
    return TraitName::INVESTMENT_DRONE_MOVE_TIME_PREFIX + investmentName;
}

std::string GetResourceGeneratorBonusTraitName(const std::string& resourceName) {
    return TraitName::RESOURCE_GENERATOR_BONUS_PREFIX + resourceName;
}

std::string GetResourceGeneratorIntervalTraitName(const std::string& resourceName) {
    return TraitName::RESOURCE_GENERATOR_INTERVAL_PREFIX + resourceName;
}

std::string GetAbilityCooldownTraitName(const std::string& abilityName) {
    return TraitName::ABILITY_COOLDOWN_PREFIX + abilityName;
}

std::string GetAbilityDurationTraitName(const std::string& abilityName) {
    return TraitName::ABILITY_DURATION_PREFIX + abilityName;
}

InvestmentSpeedTrait* GetInvestmentSpeedTrait(const std::string& investmentName) {
    return TraitManager::instance().GetTrait<InvestmentSpeedTrait>(GetInvestmentSpeedTraitName(investmentName));
}

InvestmentCapacityTrait* GetInvestmentCapacityTrait(const std::string& investmentName) {
    return TraitManager::instance().GetTrait<InvestmentCapacityTrait>(GetInvestmentCapacityTraitName(investmentName));
}

InvestmentCostTrait* GetInvestmentCostTrait(const std::string& investmentName) {
    return TraitManager::instance().GetTrait<InvestmentCostTrait>(GetInvestmentCostTraitName(investmentName));
}

InvestmentDroneCountTrait* GetInvestmentDroneCountTrait(const std::string& investmentName) {
    return TraitManager::instance().GetTrait<InvestmentDroneCountTrait>(
        GetInvestmentDroneCountTraitName(investmentName));
}

InvestmentDroneMoveTimeTrait* GetInvestmentDroneMoveTimeTrait(const std::string& investmentName) {
    return TraitManager::instance().GetTrait<InvestmentDroneMoveTimeTrait>(
        GetInvestmentDroneMoveTimeTraitName(investmentName));
}

ResourceGeneratorBonusTrait* GetResourceGeneratorBonusTrait(const std::string& resourceName) {
    return TraitManager::instance().GetTrait<ResourceGeneratorBonusTrait>(
        GetResourceGeneratorBonusTraitName(resourceName));
}

ResourceGeneratorIntervalTrait* GetResourceGeneratorIntervalTrait(const std::string& resourceName) {
    return TraitManager::instance().GetTrait<ResourceGeneratorIntervalTrait>(
        GetResourceGeneratorIntervalTraitName(resourceName));
}

AbilityCooldownTrait* GetAbilityCooldownTrait(const std::string& abilityName) {
    return TraitManager::instance().GetTrait<AbilityCooldownTrait>(GetAbilityCooldownTraitName(abilityName));
}

AbilityDurationTrait* GetAbilityDurationTrait(const std::string& abilityName) {
    return TraitManager::instance().GetTrait<AbilityDurationTrait>(GetAbilityDurationTraitName(abilityName));
}

std::string GetCraftingMultiplierKey(const std::string& traitName) {
    return "CraftingTraitMultiplier_" + traitName;
}

int GetCraftingMultiplier(const std::string& traitName) {
    return UserManager::instance().GetCounter(GetCraftingMultiplierKey(traitName));
}

void SetCraftingMultiplier(const std::string& traitName, int amount) {
    UserManager::instance().SetCounter(GetCraftingMultiplierKey(traitName), amount);
}

} // namespace TraitUtil
