/*
 * Merges a list of effects into one entry per trait. Each effect is tried as a combo, a
 * multiplying and an adding one in turn; the first on a trait is cloned into a map, and later ones
 * of that kind add their number to the clone.
 */
#include "production/boosts/EffectUtil.h"

#include "engine/core/Collections.h"
#include "production/boosts/TraitEffects.h"

namespace {

using EffectsByTrait = StringMap<std::shared_ptr<IEffect>>;

/// False when the effect is no `Kind`, or its trait is held by another kind.
template <class Kind>
bool TryMerge(EffectsByTrait& merged, const IEffect& effect, auto keyMember, auto numberMember) {
    const Kind* incoming = effect.As<Kind>();
    if (!incoming)
        return false;
    // Makes an empty entry for a new trait, which the clone fills at once.
    std::shared_ptr<IEffect>& held = merged[incoming->*keyMember];
    // The sums go into a clone, so the effects passed in stay unchanged. Multiples of 2 and 3 on
    // one trait show as 5, not 6.
    if (!held)
        held = effect.Clone();
    else if (Kind* sum = held->As<Kind>())
        sum->*numberMember += incoming->*numberMember;
    else
        return false;
    return true;
}

bool TryMergeAnyKind(EffectsByTrait& merged, const IEffect& effect) {
    using Combo = MultiplyComboTraitEffect;
    using Multiply = MultiplyTraitEffect;
    using Additive = AdditiveTraitEffect;
    return TryMerge<Combo>(merged, effect, &Combo::comboTrait, &Combo::multiple) ||
           TryMerge<Multiply>(merged, effect, &Multiply::trait, &Multiply::multiple) ||
           TryMerge<Additive>(merged, effect, &Additive::trait, &Additive::amount);
}

} // namespace

EffectList EffectUtil::CombineEffects(const EffectList& effects) {
    EffectsByTrait merged;
    for (const auto& effect : effects)
        if (effect)
            TryMergeAnyKind(merged, *effect);

    EffectList combined;
    // The order is that of the map, not of the input.
    for (const auto& [trait, effect] : merged)
        combined.push_back(effect);
    return combined;
}
