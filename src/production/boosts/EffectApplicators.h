#pragma once

#include "engine/core/Ref.h"
#include "production/boosts/Trait.h"
#include "state/IEffectApplicator.h"

class BaseEffectApplicator : public IEffectApplicator {
public:
    explicit BaseEffectApplicator(EffectApplication application) : m_application(std::move(application)) {}

    bool applied() const override { return m_applied; }
    /// Warns of a missing id or count, and goes on with what there is.
    void Apply() override;
    void Remove() override;

    const std::shared_ptr<IEffect>& effect() const override { return m_application.effect; }
    const std::string& id() const override { return m_application.id; }
    int applicationCount() const override { return m_application.count; }

    std::optional<double> GetValue() const override;
    std::string GetFormattedValue() const override;
    /// Made once, in the language of that moment.
    const std::string& GetLocalizedDescription() const override;
    bool IsAppliedToInvestment(const std::string&) const override { return false; }

protected:
    virtual void ApplyInternal() = 0;
    virtual void RemoveInternal() = 0;
    void WarnOfInvalidField(std::string_view field) const;

private:
    EffectApplication m_application;
    bool m_applied = false;
    mutable std::optional<std::string> m_localizedDescription;
};

/// Puts one shared modifier, with the applicator's id, on each of its traits.
class BaseTraitModifierEffectApplicator : public BaseEffectApplicator {
public:
    BaseTraitModifierEffectApplicator(EffectApplication application, std::vector<std::string> traitNames, double value);

    const std::vector<std::string> traitNames;
    const std::shared_ptr<TraitModifier> traitModifier;

private:
    void ApplyInternal() override;
    void RemoveInternal() override;

    virtual void AddTo(const std::string& traitName) const = 0;
    virtual void RemoveFrom(const std::string& traitName) const = 0;
};

class AddTraitMultiplierEffectApplicator : public BaseTraitModifierEffectApplicator {
public:
    using BaseTraitModifierEffectApplicator::BaseTraitModifierEffectApplicator;

private:
    void AddTo(const std::string& traitName) const override;
    void RemoveFrom(const std::string& traitName) const override;
};

class AddTraitAdditiveEffectApplicator : public BaseTraitModifierEffectApplicator {
public:
    using BaseTraitModifierEffectApplicator::BaseTraitModifierEffectApplicator;

private:
    void AddTo(const std::string& traitName) const override;
    void RemoveFrom(const std::string& traitName) const override;
};

/// Shifts a trait's base. The shift lapses when the base is set anew, as a purchase does to an investment's traits.
class ModifyTraitBaseEffectApplicator : public BaseEffectApplicator {
public:
    ModifyTraitBaseEffectApplicator(EffectApplication application, std::string traitName, double delta)
        : BaseEffectApplicator(std::move(application)), traitName(std::move(traitName)), delta(delta) {}

    const std::string traitName;
    const double delta;

private:
    void ApplyInternal() override;
    void RemoveInternal() override;

    Ref<Trait> m_shiftedTrait;
    int m_shiftedRevision = 0;
};

/// Groups applicators under one id.
class ComplexEffectApplicator : public BaseEffectApplicator {
public:
    ComplexEffectApplicator(EffectApplication application, EffectApplicatorList effectApplicators)
        : BaseEffectApplicator(std::move(application)), effectApplicators(std::move(effectApplicators)) {}

    const EffectApplicatorList effectApplicators;

private:
    void ApplyInternal() override;
    void RemoveInternal() override;
};

/// Changes nothing; `EffectManager::HasAppliedEffect` tells that it is there.
class ExistentialEffectApplicator : public BaseEffectApplicator {
public:
    using BaseEffectApplicator::BaseEffectApplicator;

private:
    void ApplyInternal() override {}
    void RemoveInternal() override {}
};
