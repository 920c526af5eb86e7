/*
 * Turns effects into applicators, applies them and keeps them in two places: a list in order of
 * application, and an index by id for those that have one. Applying or removing an additive effect
 * also rebuilds the live applicators of the classes it targets. Callers get the applicators back
 * and pass them in again for removal.
 */
#include "production/boosts/EffectManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(EffectManager);

std::shared_ptr<IEffectApplicator> EffectManager::ApplyEffect(const std::shared_ptr<IEffect>& effect,
                                                              const std::string& id, int applicationCount,
                                                              bool overwriteExistingEffect) {
    auto applicator = effect ? effect->GetApplicator({effect, id, applicationCount}) : nullptr;
    if (!applicator)
        return nullptr;
    // The old effect has to go before the new one is applied: trait modifiers come off by id, so a
    // later removal would take the new ones along.
    if (overwriteExistingEffect)
        RemoveEffect(GetEffectApplicatorById(id));

    applicator->Apply();
    m_effectApplicators.push_back(applicator);
    // On a duplicate id the index keeps the first applicator, while the list holds both. An empty
    // id is not indexed.
    if (!id.empty() && !m_effectApplicatorsById.emplace(id, applicator).second)
        Log::Warning("An effect with id \"{}\" has already been applied.", id);
    RefreshDependents(*effect);
    return applicator;
}

EffectApplicatorList EffectManager::ApplyEffects(const EffectList& effects, const std::string& source,
                                                 int applicationCount, bool overwriteExistingEffect) {
    EffectApplicatorList applicators;
    for (const auto& effect : effects) {
        if (!effect)
            continue;
        // Source "shop" and class "SpeedEffect" give "shop-SpeedEffect". Two effects of one class
        // in the same list therefore share an id.
        const std::string id = source + "-" + effect->className();
        if (auto applicator = ApplyEffect(effect, id, applicationCount, overwriteExistingEffect))
            applicators.push_back(std::move(applicator));
    }
    return applicators;
}

// Taken by value, so the applicator outlives its erasure from both containers and can still name
// its effect at the end.
void EffectManager::RemoveEffect(std::shared_ptr<IEffectApplicator> applicator) {
    if (!applicator)
        return;
    m_effectApplicatorsById.erase(applicator->id());
    applicator->Remove();
    std::erase(m_effectApplicators, applicator);
    // Comes after the removal, so that the dependents are rebuilt without this effect.
    RefreshDependents(*applicator->effect());
}

void EffectManager::RemoveEffects(EffectApplicatorList applicators) {
    for (auto& applicator : applicators)
        RemoveEffect(std::move(applicator));
}

void EffectManager::Clear() {
    m_effectApplicatorsById.clear();
    // The list is emptied before the removals start. Dependents are not refreshed, as nothing
    // stays live.
    for (const auto& applicator : std::exchange(m_effectApplicators, {}))
        applicator->Remove();
}

// Needs a non-null applicator. The effect is asked for a new one, which goes to the end of the
// list.
void EffectManager::RefreshEffect(std::shared_ptr<IEffectApplicator> applicator) {
    RemoveEffect(applicator);
    ApplyEffect(applicator->effect(), applicator->id(), applicator->applicationCount());
}

void EffectManager::RefreshAdditiveEffect(const IAdditiveEffect& effect) {
    const std::vector<std::type_index> targets = effect.GetTargetTypes();
    // Walks a copy, because each refresh erases from the live list and appends to it.
    for (const auto& applicator : EffectApplicatorList(m_effectApplicators)) {
        const IEffectApplicator& live = *applicator;
        // The targets are classes of applicators, not of effects, and must match exactly; a
        // derived class does not count.
        if (Contains(targets, std::type_index(typeid(live))))
            RefreshEffect(applicator);
    }
}

void EffectManager::RefreshDependents(const IEffect& effect) {
    if (const auto* additive = effect.As<IAdditiveEffect>())
        RefreshAdditiveEffect(*additive);
}

std::shared_ptr<IEffectApplicator> EffectManager::GetEffectApplicatorById(const std::string& id) const {
    return ValueOr(m_effectApplicatorsById, id);
}

EffectApplicatorList EffectManager::GetEffectApplicatorsByType(const std::type_info& effectClass) const {
    EffectApplicatorList found;
    // `typeid` on a reference gives the dynamic class of the effect.
    for (const auto& applicator : m_effectApplicators)
        if (const IEffect& effect = *applicator->effect(); typeid(effect) == effectClass)
            found.push_back(applicator);
    return found;
}

bool EffectManager::HasAppliedEffect(const std::type_info& effectClass) const {
    return !GetEffectApplicatorsByType(effectClass).empty();
}
