/*
 * Declares a reward that gives the production of a period at once, and the loot entry that creates
 * it. The reward can be compared, merged with others of its kind and asked for the resources it
 * would bring. The loot carries the same two fields and passes them on unchanged.
 */
#pragma once

#include "engine/reflect/Serializer.h"
#include "rewards/BaseIndeterminateReward.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/loot/ILoot.h"

/// The production of `period` seconds, at once.
class TimeWarpReward : public BaseIndeterminateReward, public ICombinableReward, public IPotentialResourcesReward {
public:
    TimeWarpReward() = default;
    // Explicit, so that a plain number never turns into a reward by accident.
    explicit TimeWarpReward(int period, bool advanceTime = true) : period(period), advanceTime(advanceTime) {}

    int CompareTo(const IReward& other) const override;
    StringMap<double> GetPotentialResources() const override;

    Sprite GetIcon() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;

    // The class name alone is the key, so warps of different periods share it and can be merged.
    std::string GetCombinableKey() const override { return className(); }
    std::shared_ptr<IReward> TryCombine(const IReward& other) const override;

    // In seconds for one application; Grant requires it to be above 0.
    int period = UNDEFINED_INT;
    /// Without it the resources are granted and the town stays as it is.
    bool advanceTime = true;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};

class TimeWarpLoot : public BaseLoot {
public:
    std::shared_ptr<IReward> GetReward() const override;

    int period = UNDEFINED_INT;
    bool advanceTime = true;
};
