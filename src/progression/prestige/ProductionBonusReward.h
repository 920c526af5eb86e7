/*
 * Declares a reward with a single setting, the amount, which can be merged with others of its
 * class.
 */
#pragma once

#include <cfloat>

#include "rewards/BaseReward.h"
#include "rewards/RewardInterfaces.h"

/// Adds to the production bonus that comes into force with the next cycle.
class ProductionBonusReward : public BaseReward, public ICombinableReward {
public:
    // Marks an amount that was never configured. Zero stays a real amount, which Grant accepts.
    static constexpr float UNSET = -FLT_MAX;

    int CompareTo(const IReward& other) const override;

    Sprite GetIcon() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    std::string LocalizeType() const override;
    std::string LocalizeInfo() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;

    // Depends on the class alone, so rewards with different amounts still share one key.
    std::string GetCombinableKey() const override { return className(); }
    std::shared_ptr<IReward> TryCombine(const IReward& other) const override;

    float amount = UNSET;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};
