#pragma once

#include "state/IEffect.h"

/// Something that is put on and taken off. Doing either twice does nothing more.
class IApplicator {
public:
    virtual ~IApplicator() = default;

    virtual bool applied() const = 0;
    virtual void Apply() = 0;
    virtual void Remove() = 0;
};

/// One application of an effect. Removing it takes off exactly what it put on.
class IEffectApplicator : public IApplicator {
public:
    virtual const std::shared_ptr<IEffect>& effect() const = 0;
    virtual const std::string& id() const = 0;
    virtual int applicationCount() const = 0;

    virtual std::optional<double> GetValue() const = 0;
    virtual std::string GetFormattedValue() const = 0;
    virtual const std::string& GetLocalizedDescription() const = 0;
    virtual bool IsAppliedToInvestment(const std::string& investmentName) const = 0;
};

using EffectApplicatorList = std::vector<std::shared_ptr<IEffectApplicator>>;
