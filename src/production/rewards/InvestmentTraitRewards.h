/*
 * Declares rewards that raise the crafting counts of an investment's traits, with one abstract
 * base and a subclass for each choice of traits. The base's Grant walks the names that
 * GetTraitName returns, so a new kind needs just that method and GetCurrentTraitValue. Icon and
 * name texts are looked up by the reward's localization key, so a new kind needs entries for that
 * as well.
 */
#pragma once

#include "rewards/BaseReward.h"
#include "rewards/RewardInterfaces.h"

/// Raises the crafting multipliers of some of an investment's traits.
class InvestmentTraitReward : public BaseReward, public ICraftItem {
public:
    Sprite GetIcon() const override;
    /// The multiplier that the last of the traits would have afterwards.
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;

    /// At least one.
    virtual std::vector<std::string> GetTraitName() const = 0;
    // The value as it stands now, before the reward is granted; which quantity it is depends on
    // the subclass.
    virtual double GetCurrentTraitValue() const = 0;

    // Must not be empty, or Grant refuses the reward.
    std::string investmentName;
    // The amount added to the crafting count by one application. It must be above 0, so the
    // default is refused.
    int multiplier = 0;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
    int GetRaisedMultiplier(const std::string& traitName, int applicationCount) const;
};

/// Capacity and speed together.
class InvestmentProductionTraitReward : public InvestmentTraitReward {
public:
    std::vector<std::string> GetTraitName() const override;
    double GetCurrentTraitValue() const override;
};

class InvestmentSpeedTraitReward : public InvestmentTraitReward {
public:
    std::vector<std::string> GetTraitName() const override;
    double GetCurrentTraitValue() const override;
};

class InvestmentCapacityTraitReward : public InvestmentTraitReward {
public:
    std::vector<std::string> GetTraitName() const override;
    double GetCurrentTraitValue() const override;
};

class InvestmentDroneCountTraitReward : public InvestmentTraitReward {
public:
    std::vector<std::string> GetTraitName() const override;
    double GetCurrentTraitValue() const override;
};

class InvestmentDroneMoveTimeTraitReward : public InvestmentTraitReward {
public:
    std::vector<std::string> GetTraitName() const override;
    double GetCurrentTraitValue() const override;
};
