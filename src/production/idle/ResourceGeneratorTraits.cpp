/*
 * Turns passing seconds into whole ticks of a resource that grows by itself. The bonus trait adds
 * the time to the resource's record, takes the whole ticks out of it and leaves the rest for the
 * next call, so that short steps add up. Apply goes through Take and grants the result; Calculate
 * does the same sum without writing the time back.
 */
#include "production/idle/ResourceGeneratorTraits.h"

#include <cmath>

#include "production/boosts/TraitUtil.h"
#include "state/resources/ResourceManager.h"

ResourceGeneratorBonusTrait::ResourceGeneratorBonusTrait(const std::string& resourceName, int bonus)
    : Trait(TraitUtil::GetResourceGeneratorBonusTraitName(resourceName), bonus), resourceName(resourceName) {}

double ResourceGeneratorBonusTrait::ApplyResourceGeneratorBonus(float deltaTime, bool isIdle) {
    const double amount = TakeResourceGeneratorBonus(deltaTime, isIdle);
    if (amount != 0)
        ResourceManager::instance().ModifyResourceAmount(resourceName, amount);
    return amount;
}

double ResourceGeneratorBonusTrait::TakeResourceGeneratorBonus(float deltaTime, bool createRecord) {
    ResourceManager& resources = ResourceManager::instance();
    const auto record = deltaTime > 0 ? resources.GetResourceGenerator(resourceName, createRecord) : nullptr;
    if (!record)
        return 0;
    record->generatorTime += deltaTime;
    const double ticks = CountTicks(record->generatorTime);
    // With an interval of 10, 7 stored seconds and 25 new ones make 32: 3 ticks are paid, 30
    // seconds come off and 2 stay.
    if (ticks > 0)
        record->generatorTime -= static_cast<float>(ticks * resources.GetResourceGeneratorInterval(resourceName));
    return traitValue() * ticks;
}

double ResourceGeneratorBonusTrait::CalculateResourceGeneratorBonus(float deltaTime) const {
    const auto record = deltaTime > 0 ? ResourceManager::instance().GetResourceGenerator(resourceName, false) : nullptr;
    return record ? traitValue() * CountTicks(record->generatorTime + deltaTime) : 0;
}

double ResourceGeneratorBonusTrait::CountTicks(float generatorTime) const {
    const int interval = ResourceManager::instance().GetResourceGeneratorInterval(resourceName);
    // An interval of 0 or less gives no ticks instead of a division by zero; the record's time
    // still grows meanwhile.
    return interval > 0 ? std::max(0.0, std::floor(double{generatorTime} / interval)) : 0;
}

ResourceGeneratorIntervalTrait::ResourceGeneratorIntervalTrait(const std::string& resourceName, int interval)
    : Trait(TraitUtil::GetResourceGeneratorIntervalTraitName(resourceName), interval), resourceName(resourceName) {}
