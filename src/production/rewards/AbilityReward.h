#pragma once

#include "rewards/BaseReward.h"
#include "rewards/RewardInterfaces.h"

/// Activates an ability.
class AbilityReward : public BaseReward, public ILimitedReward {
public:
    Sprite GetIcon() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;

    /// In seconds.
    int GetLimit() const override;
    int GetCurrentCount() const override { return 0; }
    bool IsWithinLimit(int applicationCount) const override;

    std::string abilityName;
    /// In seconds; a permanent ability needs none.
    int duration = 0;
    /// A crafting cell shows the effect's total in place of its increment.
    bool showTotalAbilityEffectAmount = false;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};
