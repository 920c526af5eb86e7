#pragma once

#include "production/boosts/BaseEffect.h"

/// An effect that puts a modifier on traits.
class BaseTraitEffect : public BaseEffect {
public:
    std::shared_ptr<IEffectApplicator> GetApplicator(const EffectApplication& application) override;
    /// What the trait will show with this effect on it, whether or not it is on already.
    virtual std::string GetFormattedTraitValueAfterApplyingEffect(int applicationCount) const = 0;

    /// The id under which the effect was last applied.
    std::string traitModifierId;
    /// Makes each trait name a prefix, to which "_" and the name of each investment on the board are joined.
    bool applyToAllActiveInvestments = false;

protected:
    virtual std::vector<std::string> GetConfiguredTraitNames() const = 0;
    virtual std::shared_ptr<IEffectApplicator>
    BuildEffectApplicator(EffectApplication application, std::vector<std::string> traitNames, double value) const = 0;
};

class BaseSingleTraitEffect : public BaseTraitEffect {
public:
    std::string trait;

protected:
    std::vector<std::string> GetConfiguredTraitNames() const override { return {trait}; }
};

class BaseComboTraitEffect : public BaseTraitEffect {
public:
    /// Names the combination in texts.
    std::string comboTrait;
    std::vector<std::string> comboTraitNames;

protected:
    std::vector<std::string> GetConfiguredTraitNames() const override;
};

/// Applied twice, a `multiple` of 1.5 makes 3 and not 2.25.
class MultiplyTraitEffect : public BaseSingleTraitEffect {
public:
    std::optional<double> GetValue(int applicationCount) const override;
    std::string GetFormattedValue(int applicationCount) const override;
    std::string GetFormattedTraitValueAfterApplyingEffect(int applicationCount) const override;
    std::string GetLocalizationKey() const override { return "multiply_trait_" + trait; }

    float multiple = 0;

protected:
    std::string GetValuePlaceholder() const override { return "multiple"; }
    std::shared_ptr<IEffectApplicator> BuildEffectApplicator(EffectApplication application,
                                                             std::vector<std::string> traitNames,
                                                             double value) const override;
};

/// One factor on several traits. Two effects of one class from one source would share an id: use this instead.
class MultiplyComboTraitEffect : public BaseComboTraitEffect {
public:
    std::optional<double> GetValue(int applicationCount) const override;
    std::string GetFormattedValue(int applicationCount) const override;
    std::string GetFormattedTraitValueAfterApplyingEffect(int applicationCount) const override;
    std::string GetLocalizationKey() const override { return "multiply_trait_" + comboTrait; }

    float multiple = 0;

protected:
    std::string GetValuePlaceholder() const override { return "multiple"; }
    std::shared_ptr<IEffectApplicator> BuildEffectApplicator(EffectApplication application,
                                                             std::vector<std::string> traitNames,
                                                             double value) const override;
};

class AdditiveTraitEffect : public BaseSingleTraitEffect {
public:
    std::optional<double> GetValue(int applicationCount) const override { return amount * applicationCount; }
    std::string GetFormattedValue(int applicationCount) const override;
    std::string GetFormattedTraitValueAfterApplyingEffect(int applicationCount) const override;
    std::string GetLocalizationKey() const override { return "additive_trait_" + trait; }

    double amount = 0;

protected:
    std::string GetValuePlaceholder() const override { return "additive"; }
    std::shared_ptr<IEffectApplicator> BuildEffectApplicator(EffectApplication application,
                                                             std::vector<std::string> traitNames,
                                                             double value) const override;
    virtual std::string FormatAmount(double value) const;
};

/// An additive that is shown as seconds.
class AdditiveTimeTraitEffect : public AdditiveTraitEffect {
public:
    std::string GetFormattedValue(int applicationCount) const override;

protected:
    std::string FormatAmount(double value) const override;
};

/// Shifts a trait's base by `delta`, once, whatever the application count; only its texts multiply.
class ModifyTraitBaseEffect : public BaseEffect {
public:
    std::shared_ptr<IEffectApplicator> GetApplicator(const EffectApplication& application) override;
    std::optional<double> GetValue(int applicationCount) const override { return delta * applicationCount; }
    std::string GetFormattedValue(int applicationCount) const override;
    std::string GetLocalizationKey() const override { return "modify_trait_base_" + trait; }

    std::string trait;
    double delta = 0;

protected:
    std::string GetValuePlaceholder() const override { return "delta"; }
};
