/*
 * Computes a trait's value from its base and modifiers, and caches it on two levels: within a
 * frame, and across frames while the set values keep their version. Changes to the base or the
 * lists go through `Invalidate`, which drops both.
 */
#include "production/boosts/Trait.h"

#include "engine/scene/Time.h"

double Trait::traitValue() const {
    const uint64_t frame = Time::frameCount();
    // This comes before the version check, so a modifier set anew after the first read shows from
    // the next frame on.
    if (m_lastFrameCalculation == frame)
        return m_traitValue;
    m_lastFrameCalculation = frame;
    const uint64_t version = TraitModifier::setValuesVersion();
    if (m_keptSince == version)
        return m_traitValue;

    // One by one, not through the totals: the rounding decides what a floored capacity comes to.
    bool derived = false;
    // Base 10 with multipliers 2 and 1.5 and an additive of 5 gives 10 * 2 * 1.5 + 5 = 35.
    m_traitValue = m_baseValue;
    for (const auto& multiplier : m_multipliers) {
        m_traitValue *= multiplier->modValue();
        derived |= multiplier->derived();
    }
    for (const auto& additive : m_additives) {
        m_traitValue += additive->modValue();
        derived |= additive->derived();
    }
    // One derived modifier is enough to have the value computed again in the next frame, since its
    // source can change without a new version.
    m_keptSince = derived ? std::nullopt : std::optional(version);
    return m_traitValue;
}

void Trait::SetBaseValue(double value) {
    m_baseValue = value;
    ++m_baseRevision;
    Invalidate();
}

void Trait::ModifyBase(double delta) {
    // The revision stays, which tells the owner of a shift that it can still be undone.
    m_baseValue += delta;
    Invalidate();
}

void Trait::AddMultiplier(std::shared_ptr<TraitModifier> modifier) {
    Add(m_multipliers, std::move(modifier));
}

void Trait::AddAdditive(std::shared_ptr<TraitModifier> modifier) {
    Add(m_additives, std::move(modifier));
}

void Trait::RemoveMultiplier(const std::string& id) {
    Remove(m_multipliers, id);
}

void Trait::RemoveAdditive(const std::string& id) {
    Remove(m_additives, id);
}

double Trait::GetTotalMultiplierValue() const {
    // Without multipliers the total is 1, which changes nothing.
    double product = 1;
    for (const auto& multiplier : m_multipliers)
        product *= multiplier->modValue();
    return product;
}

double Trait::GetTotalAdditiveValue() const {
    double sum = 0;
    for (const auto& additive : m_additives)
        sum += additive->modValue();
    return sum;
}

void Trait::Add(Modifiers& list, std::shared_ptr<TraitModifier> modifier) {
    if (modifier)
        list.push_back(std::move(modifier));
    // A null modifier is not added, but the hook still runs.
    Invalidate();
    OnModifiersChanged();
}

void Trait::Remove(Modifiers& list, const std::string& id) {
    // An unknown id removes nothing and still notifies.
    std::erase_if(list, [&](const auto& modifier) { return modifier->id() == id; });
    Invalidate();
    OnModifiersChanged();
}
