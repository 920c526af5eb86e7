#pragma once

#include "state/IEffect.h"

class BaseEffect : public IEffect {
public:
    std::string GetLocalizedDescription(int applicationCount) const override;
    std::shared_ptr<IEffect> Clone() const override;

    /// What follows "EffectDescription_" in the key of the description.
    virtual std::string GetLocalizationKey() const { return className(); }

protected:
    /// The description's placeholder for the value text; empty when it has none.
    virtual std::string GetValuePlaceholder() const { return {}; }
};

/// An effect that counts by being there.
class BaseExistentialEffect : public BaseEffect {
public:
    std::shared_ptr<IEffectApplicator> GetApplicator(const EffectApplication& application) override;
    std::optional<double> GetValue(int) const override { return std::nullopt; }
    std::string GetFormattedValue(int) const override { return {}; }
};

class BaseAdditiveEffect : public BaseEffect, public IAdditiveEffect {};
