/*
 * Carries an effect's change to the traits and takes it back. `Apply` and `Remove` in the base
 * keep the applied flag, and hand the work to `ApplyInternal` and `RemoveInternal` of the concrete
 * class. Modifiers are put on and taken off by id, a base shift is undone by its negative, and a
 * group passes both calls on to its parts.
 */
#include "production/boosts/EffectApplicators.h"

#include "framework/game/GameManager.h"
#include "production/boosts/TraitManager.h"

void BaseEffectApplicator::Apply() {
    // A second call must not add the modifiers again, nor shift a base twice.
    if (m_applied)
        return;
    if (id().empty())
        WarnOfInvalidField("id");
    if (applicationCount() <= 0)
        WarnOfInvalidField("applicationCount");
    ApplyInternal();
    m_applied = true;
}

void BaseEffectApplicator::Remove() {
    if (!m_applied)
        return;
    RemoveInternal();
    m_applied = false;
}

std::optional<double> BaseEffectApplicator::GetValue() const {
    return effect()->GetValue(applicationCount());
}

std::string BaseEffectApplicator::GetFormattedValue() const {
    return effect()->GetFormattedValue(applicationCount());
}

const std::string& BaseEffectApplicator::GetLocalizedDescription() const {
    // Later calls return the same string by reference, even after a change of language.
    if (!m_localizedDescription)
        m_localizedDescription = effect()->GetLocalizedDescription(applicationCount());
    return *m_localizedDescription;
}

void BaseEffectApplicator::WarnOfInvalidField(std::string_view field) const {
    Log::Warning("Cannot apply {} ({}); \"{}\" field is invalid.", ClassNameOf(typeid(*this)), id(), field);
}

// The base is built first, so `id()` already reads the stored application here. The one modifier
// goes on all the traits.
BaseTraitModifierEffectApplicator::BaseTraitModifierEffectApplicator(EffectApplication application,
                                                                     std::vector<std::string> traitNames, double value)
    : BaseEffectApplicator(std::move(application)), traitNames(std::move(traitNames)),
      traitModifier(std::make_shared<TraitModifier>(id(), value)) {}

void BaseTraitModifierEffectApplicator::ApplyInternal() {
    for (const std::string& name : traitNames) {
        if (name.empty())
            WarnOfInvalidField("traitName");
        else
            AddTo(name);
    }
}

void BaseTraitModifierEffectApplicator::RemoveInternal() {
    for (const std::string& name : traitNames)
        RemoveFrom(name);
}

void AddTraitMultiplierEffectApplicator::AddTo(const std::string& traitName) const {
    TraitManager::instance().AddTraitMultiplier(traitName, traitModifier);
}

void AddTraitMultiplierEffectApplicator::RemoveFrom(const std::string& traitName) const {
    // Goes by id, so another modifier with this id among the trait's multipliers comes off too.
    TraitManager::instance().RemoveTraitMultiplier(traitName, traitModifier->id());
}

void AddTraitAdditiveEffectApplicator::AddTo(const std::string& traitName) const {
    TraitManager::instance().AddTraitAdditive(traitName, traitModifier);
}

void AddTraitAdditiveEffectApplicator::RemoveFrom(const std::string& traitName) const {
    TraitManager::instance().RemoveTraitAdditive(traitName, traitModifier->id());
}

void ModifyTraitBaseEffectApplicator::ApplyInternal() {
    if (traitName.empty())
        return WarnOfInvalidField("traitName");
    TraitManager& traits = TraitManager::instance();
    m_shiftedTrait = traits.GetTrait(traitName);
    // Without the trait there is nothing to shift. `Apply` still marks the applicator as applied,
    // and the null reference makes the later removal do nothing.
    if (!m_shiftedTrait)
        return;
    // `Trait::ModifyBase` leaves the revision alone, so several shifts can stack and each can
    // still be undone. `SetBaseValue` raises it.
    m_shiftedRevision = m_shiftedTrait->baseRevision();
    traits.ModifyTraitBase(traitName, delta);
}

void ModifyTraitBaseEffectApplicator::RemoveInternal() {
    // Undoes the shift if the base was not set anew since. A base of 10 shifted by 5 is 15 and
    // goes back to 10; had it been set to 20 in between, taking 5 off would wrongly leave 15.
    const bool stillShifted = m_shiftedTrait && m_shiftedTrait->baseRevision() == m_shiftedRevision;
    // A restart rebuilds the traits anyway.
    if (stillShifted && GameManager::IsReady())
        TraitManager::instance().ModifyTraitBase(traitName, -delta);
}

void ComplexEffectApplicator::ApplyInternal() {
    for (const auto& applicator : effectApplicators) {
        if (applicator)
            applicator->Apply();
        else
            WarnOfInvalidField("effectApplicator");
    }
}

void ComplexEffectApplicator::RemoveInternal() {
    for (const auto& applicator : effectApplicators)
        if (applicator)
            applicator->Remove();
}
