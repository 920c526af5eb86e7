#pragma once

#include <memory>
#include <vector>

#include "engine/core/Tracked.h"
#include "production/boosts/TraitModifier.h"

/// A named number that features boost without knowing of each other: its base times every multiplier, plus every
/// additive. Traits are built anew at each restart, so look one up again or hold it by `Ref`.
class Trait : public Tracked {
public:
    using Modifiers = std::vector<std::shared_ptr<TraitModifier>>;

    Trait(std::string name, double baseValue) : m_name(std::move(name)), m_baseValue(baseValue) {}

    /// Called as the registry takes the trait in. The events joined here are left when the trait is destroyed.
    virtual void Initialize() {}

    const std::string& name() const { return m_name; }
    /// Computed once a frame, and again after any change made through this class. While every modifier on it is only
    /// set, the value is kept from frame to frame until one of them, its base or its lists change.
    double traitValue() const;

    double baseValue() const { return m_baseValue; }
    /// Changes whenever the base is set anew, which wipes out the shifts made by `ModifyBase`.
    int baseRevision() const { return m_baseRevision; }
    void SetBaseValue(double value);
    void ResetBase() { SetBaseValue(0); }
    void ModifyBase(double delta);

    const Modifiers& multipliers() const { return m_multipliers; }
    const Modifiers& additives() const { return m_additives; }
    void AddMultiplier(std::shared_ptr<TraitModifier> modifier);
    void AddAdditive(std::shared_ptr<TraitModifier> modifier);
    // Each takes off every modifier with the id.
    void RemoveMultiplier(const std::string& id);
    void RemoveAdditive(const std::string& id);

    double GetTotalMultiplierValue() const;
    double GetTotalAdditiveValue() const;

protected:
    void Invalidate() {
        m_lastFrameCalculation.reset();
        m_keptSince.reset();
    }
    virtual void OnModifiersChanged() {}

private:
    void Add(Modifiers& list, std::shared_ptr<TraitModifier> modifier);
    void Remove(Modifiers& list, const std::string& id);

    std::string m_name;
    double m_baseValue;
    int m_baseRevision = 0;
    Modifiers m_multipliers;
    Modifiers m_additives;
    mutable double m_traitValue = 0;
    mutable std::optional<uint64_t> m_lastFrameCalculation;
    /// The version of the set values that `m_traitValue` was computed at, while no modifier on it is derived.
    mutable std::optional<uint64_t> m_keptSince;
};

/// A trait that belongs to one ability. The registry builds none: ability times come from the configuration.
class BaseAbilityTrait : public Trait {
public:
    BaseAbilityTrait(std::string name, double baseValue, std::string abilityName)
        : Trait(std::move(name), baseValue), abilityName(std::move(abilityName)) {}

    const std::string abilityName;
};

class AbilityCooldownTrait : public BaseAbilityTrait {
public:
    using BaseAbilityTrait::BaseAbilityTrait;
};

class AbilityDurationTrait : public BaseAbilityTrait {
public:
    using BaseAbilityTrait::BaseAbilityTrait;
};
