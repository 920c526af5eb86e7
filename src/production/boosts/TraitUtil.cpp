/*
 * Builds the names under which traits are registered and looks traits up by them as their concrete
 * types. A name is a prefix from TraitName joined to its subject, and the typed getters pass it
 * through one shared helper to TraitManager. Nothing is cached, so each getter costs a look-up by
 * name. The crafting multipliers are kept apart from the registry, as counters of the user under a
 * key made from the full trait name.
 */
#include "production/boosts/TraitUtil.h"

#include "production/boosts/TraitManager.h"
#include "production/idle/ResourceGeneratorTraits.h"
#include "production/investments/InvestmentCostTrait.h"
#include "production/investments/InvestmentTraits.h"
#include "state/user/UserManager.h"

namespace {

/// Each kind of trait is named by its prefix and what it is for, and found by that name.
template <class Trait>
Trait* Find(const char* prefix, const std::string& subject) {
    // The look-up ends in a dynamic_cast, so a trait of another class under the same name also
    // comes back as null.
    return TraitManager::instance().GetTrait<Trait>(prefix + subject);
}

} // namespace

namespace TraitUtil {

std::string GetInvestmentSpeedTraitName(const std::string& investmentName) {
    // For an investment "Farm" this gives "InvestmentSpeed_Farm". It has to equal what the trait's
    // own name() returns, because AddTrait registers under that.
    return TraitName::INVESTMENT_SPEED_PREFIX + investmentName;
}

InvestmentSpeedTrait* GetInvestmentSpeedTrait(const std::string& investmentName) {
    return Find<InvestmentSpeedTrait>(TraitName::INVESTMENT_SPEED_PREFIX, investmentName);
}

std::string GetInvestmentCapacityTraitName(const std::string& investmentName) {
    return TraitName::INVESTMENT_CAPACITY_PREFIX + investmentName;
}

InvestmentCapacityTrait* GetInvestmentCapacityTrait(const std::string& investmentName) {
    return Find<InvestmentCapacityTrait>(TraitName::INVESTMENT_CAPACITY_PREFIX, investmentName);
}

std::string GetInvestmentCostTraitName(const std::string& investmentName) {
    return TraitName::INVESTMENT_COST_PREFIX + investmentName;
}

InvestmentCostTrait* GetInvestmentCostTrait(const std::string& investmentName) {
    return Find<InvestmentCostTrait>(TraitName::INVESTMENT_COST_PREFIX, investmentName);
}

std::string GetInvestmentDroneCountTraitName(const std::string& investmentName) {
    // This kind has no typed getter here; its value can be read by name through
    // TraitManager::GetTraitValue.
    return TraitName::INVESTMENT_DRONE_COUNT_PREFIX + investmentName;
}

std::string GetInvestmentDroneMoveTimeTraitName(const std::string& investmentName) {
    return TraitName::INVESTMENT_DRONE_MOVE_TIME_PREFIX + investmentName;
}

InvestmentDroneMoveTimeTrait* GetInvestmentDroneMoveTimeTrait(const std::string& investmentName) {
    return Find<InvestmentDroneMoveTimeTrait>(TraitName::INVESTMENT_DRONE_MOVE_TIME_PREFIX, investmentName);
}

std::string GetResourceGeneratorBonusTraitName(const std::string& resourceName) {
    return TraitName::RESOURCE_GENERATOR_BONUS_PREFIX + resourceName;
}

ResourceGeneratorBonusTrait* GetResourceGeneratorBonusTrait(const std::string& resourceName) {
    return Find<ResourceGeneratorBonusTrait>(TraitName::RESOURCE_GENERATOR_BONUS_PREFIX, resourceName);
}

std::string GetResourceGeneratorIntervalTraitName(const std::string& resourceName) {
    return TraitName::RESOURCE_GENERATOR_INTERVAL_PREFIX + resourceName;
}

ResourceGeneratorIntervalTrait* GetResourceGeneratorIntervalTrait(const std::string& resourceName) {
    return Find<ResourceGeneratorIntervalTrait>(TraitName::RESOURCE_GENERATOR_INTERVAL_PREFIX, resourceName);
}

std::string GetAbilityCooldownTraitName(const std::string& abilityName) {
    return TraitName::ABILITY_COOLDOWN_PREFIX + abilityName;
}

AbilityCooldownTrait* GetAbilityCooldownTrait(const std::string& abilityName) {
    // TraitManager::Initialize adds no ability traits, so this and the duration getter answer null
    // until one is registered through AddTrait, and again after a reset clears the registry.
    return Find<AbilityCooldownTrait>(TraitName::ABILITY_COOLDOWN_PREFIX, abilityName);
}

std::string GetAbilityDurationTraitName(const std::string& abilityName) {
    return TraitName::ABILITY_DURATION_PREFIX + abilityName;
}

AbilityDurationTrait* GetAbilityDurationTrait(const std::string& abilityName) {
    return Find<AbilityDurationTrait>(TraitName::ABILITY_DURATION_PREFIX, abilityName);
}

std::string GetCraftingMultiplierKey(const std::string& traitName) {
    // Takes the whole trait name, not the bare investment: "InvestmentSpeed_Farm" gives
    // "CraftingTraitMultiplier_InvestmentSpeed_Farm", so the speed and the capacity of one
    // investment count separately.
    return "CraftingTraitMultiplier_" + traitName;
}

int GetCraftingMultiplier(const std::string& traitName) {
    return UserManager::instance().GetCounter(GetCraftingMultiplierKey(traitName));
}

void SetCraftingMultiplier(const std::string& traitName, int amount) {
    // Passes the new total, not an increase, and raises no traitChangedEvent itself.
    UserManager::instance().SetCounter(GetCraftingMultiplierKey(traitName), amount);
}

} // namespace TraitUtil
