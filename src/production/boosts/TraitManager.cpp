/*
 * Owns the traits by name and is the gate through which they are changed. Initialize fills the
 * registry from the investments and the generated resources, and Reset empties it before the base
 * class may fill it again. Changes to a base, a multiplier or an additive run through ChangeTrait,
 * which finds the trait, alters it and then raises traitChangedEvent. Setting a new value on a
 * modifier already in place does not pass through here and so raises no event.
 */
#include "production/boosts/TraitManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "production/idle/ResourceGeneratorTraits.h"
#include "production/investments/InvestmentCostTrait.h"
#include "production/investments/InvestmentManager.h"
#include "production/investments/InvestmentTraits.h"
#include "state/resources/ResourceManager.h"

DESCRIBE(TraitsConfig, void);
DESCRIBE_MANAGER(TraitManager);

Routine TraitManager::PreInitialize() {
    m_config = LoadConfigForMode<TraitsConfig>("traits");
    if (!m_config)
        co_return Abort("Unable to load traits config.");
    co_await NextFrame();
}

Routine TraitManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    // Both steps read lists held by other managers once, so those must be filled by now; what is
    // enabled later gets no trait from this call.
    AddInvestmentTraits();
    AddResourceGeneratorTraits();
    m_initialized = true;
    co_await NextFrame();
}

Routine TraitManager::Reset(bool initialize) {
    // Destroys the traits along with their hold on modifiers, so a plain pointer from GetTrait
    // must not be kept across a reset. No event is raised for the removal.
    RemoveAllTraits();
    co_await Reinitialize(initialize);
}

void TraitManager::AddInvestmentTraits() {
    for (const auto& investment : InvestmentManager::instance().enabledInvestmentConfigs()) {
        // Decorative investments get no traits here, so GetTraitValue answers 0 for their names
        // unless other code adds one.
        if (investment->type == InvestmentType::Decorative)
            continue;
        AddTrait(std::make_unique<InvestmentSpeedTrait>(investment));
        AddTrait(std::make_unique<InvestmentCapacityTrait>(investment));
        AddTrait(std::make_unique<InvestmentCostTrait>(investment));
        AddTrait(std::make_unique<InvestmentDroneCountTrait>(investment));
        AddTrait(std::make_unique<InvestmentDroneMoveTimeTrait>(investment));
    }
}

void TraitManager::AddResourceGeneratorTraits() {
    ResourceManager& resources = ResourceManager::instance();
    for (const std::string& name : resources.generatedResourceNames()) {
        const auto resource = resources.GetResourceConfig(name);
        if (!resource || !resource->generator)
            continue;
        AddTrait(std::make_unique<ResourceGeneratorBonusTrait>(name, resource->generator->bonus));
        AddTrait(std::make_unique<ResourceGeneratorIntervalTrait>(name, resource->generator->interval));
    }
}

Trait* TraitManager::GetTrait(const std::string& name) const {
    const auto found = m_traits.find(name);
    return found == m_traits.end() ? nullptr : found->second.get();
}

double TraitManager::GetTraitValue(const std::string& name) const {
    const Trait* trait = GetTrait(name);
    return trait ? trait->traitValue() : 0;
}

void TraitManager::AddTrait(std::unique_ptr<Trait> trait) {
    if (!trait)
        return;
    // The name is copied first because `trait` is null once it has been moved into the map. The
    // event comes last, so a listener that looks the name up finds the new trait, already
    // initialized.
    const std::string name = trait->name();
    trait->Initialize();
    m_traits[name] = std::move(trait);
    BroadcastTraitChange(name);
}

template <class Change>
void TraitManager::ChangeTrait(const std::string& name, Change change) {
    // The event follows the change, so listeners read the new state. It is raised even if the
    // change altered nothing, such as removing an id the trait does not hold.
    if (Trait* trait = GetTrait(name)) {
        change(*trait);
        BroadcastTraitChange(name);
    }
}

void TraitManager::ModifyTraitBase(const std::string& name, double delta) {
    ChangeTrait(name, [&](Trait& trait) { trait.ModifyBase(delta); });
}

void TraitManager::AddTraitMultiplier(const std::string& name, std::shared_ptr<TraitModifier> modifier) {
    ChangeTrait(name, [&](Trait& trait) { trait.AddMultiplier(std::move(modifier)); });
}

void TraitManager::AddTraitAdditive(const std::string& name, std::shared_ptr<TraitModifier> modifier) {
    ChangeTrait(name, [&](Trait& trait) { trait.AddAdditive(std::move(modifier)); });
}

void TraitManager::RemoveTraitMultiplier(const std::string& name, const std::string& id) {
    ChangeTrait(name, [&](Trait& trait) { trait.RemoveMultiplier(id); });
}

void TraitManager::RemoveTraitAdditive(const std::string& name, const std::string& id) {
    ChangeTrait(name, [&](Trait& trait) { trait.RemoveAdditive(id); });
}
