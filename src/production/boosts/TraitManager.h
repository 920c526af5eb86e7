#pragma once

#include "engine/core/Collections.h"
#include "engine/core/Ref.h"
#include "framework/managers/BaseManager.h"
#include "production/boosts/Trait.h"
#include "production/boosts/TraitUtil.h"

/// Only the presence of this file matters.
struct TraitsConfig {};

/// The registry of traits. A change addressed to a name that is not registered does nothing.
class TraitManager : public BaseManager<TraitManager> {
public:
    /// Raised with the trait's name when it is added, and after each change made through this manager.
    static inline Event<const std::string&> traitChangedEvent;

    Routine PreInitialize();
    /// Builds the traits of the board's investments and of the generated resources.
    Routine Initialize();
    Routine Reset(bool initialize);

    const std::shared_ptr<TraitsConfig>& config() const { return m_config; }
    const StringMap<std::unique_ptr<Trait>>& traits() const { return m_traits; }

    Trait* GetTrait(const std::string& name) const;
    template <class T>
    T* GetTrait(const std::string& name) const {
        return dynamic_cast<T*>(GetTrait(name));
    }
    /// 0 for a name that is not registered.
    double GetTraitValue(const std::string& name) const;

    /// Takes the place of any trait of the same name.
    void AddTrait(std::unique_ptr<Trait> trait);
    void RemoveAllTraits() { m_traits.clear(); }

    void ModifyTraitBase(const std::string& name, double delta);
    void AddTraitMultiplier(const std::string& name, std::shared_ptr<TraitModifier> modifier);
    void AddTraitAdditive(const std::string& name, std::shared_ptr<TraitModifier> modifier);
    void RemoveTraitMultiplier(const std::string& name, const std::string& id);
    void RemoveTraitAdditive(const std::string& name, const std::string& id);
    void BroadcastTraitChange(const std::string& name) const { traitChangedEvent(name); }

private:
    void AddInvestmentTraits();
    void AddResourceGeneratorTraits();
    template <class Change>
    void ChangeTrait(const std::string& name, Change change);

    std::shared_ptr<TraitsConfig> m_config;
    StringMap<std::unique_ptr<Trait>> m_traits;
};

/// A trait found by its name once, and found again only after the registry that held it has let it go, so that a
/// value read every frame costs no look-up by name.
class HeldTrait {
public:
    /// The registry's trait of the name that `name()` makes, or null while it holds none.
    template <class MakeName>
    const Trait* Find(const TraitManager& registry, MakeName name) {
        if (&registry != m_registry || !m_trait) {
            m_registry = &registry;
            m_trait = registry.GetTrait(name());
        }
        return m_trait.get();
    }

private:
    const TraitManager* m_registry = nullptr;
    Ref<Trait> m_trait;
};
