// How the trait effects show their values to the player.

#include <cmath>

#include "content/text/LocalizationManager.h"
#include "framework/util/ConvertUtil.h"
#include "framework/util/StringUtil.h"
#include "production/boosts/TraitEffects.h"
#include "production/boosts/TraitManager.h"
#include "production/boosts/TraitUtil.h"

namespace {

std::string FormatFactor(float factor) {
    return LocalizationManager::instance().GetText("InvestmentMultiplierAmount",
                                                   {{"amount", StringUtil::FormatFloat(factor)}});
}

/// An effect that is applied no times leaves a trait as it is.
float ShownFactor(float multiple, int applicationCount) {
    // A `multiple` of 1.5 at a count of 2 gives 3. At a count of 0 the product would be 0 and the
    // text would show the trait wiped out.
    return applicationCount < 1 ? 1 : multiple * static_cast<float>(applicationCount);
}

/// The value of the first modifier with the id; 0 without one.
double OwnValue(const Trait::Modifiers& modifiers, const std::string& id) {
    for (const auto& modifier : modifiers)
        if (modifier->id() == id)
            return modifier->modValue();
    return 0;
}

/// How far everything but the modifier with this id raises the trait above its base.
float MultiplierWithout(const Trait& trait, const std::string& id) {
    // A base of 0 allows no ratio; answering 1 leaves the effect's own factor to be shown alone.
    if (trait.baseValue() == 0)
        return 1;
    const float total = ConvertUtil::ToSingle(trait.traitValue() / trait.baseValue());
    const float own = ConvertUtil::ToSingle(OwnValue(trait.multipliers(), id));
    // With a base of 10, a value of 60 and an own factor of 3, 6 / 3 leaves 2. An own value of 0
    // also stands for an effect that is not on the trait, so there is nothing to divide out.
    return own == 0 ? total : total / own;
}

} // namespace

std::string MultiplyTraitEffect::GetFormattedValue(int applicationCount) const {
    return FormatFactor(std::abs(ShownFactor(multiple, applicationCount)));
}

std::string MultiplyTraitEffect::GetFormattedTraitValueAfterApplyingEffect(int applicationCount) const {
    const Trait* target = TraitManager::instance().GetTrait(trait);
    if (!target)
        return GetFormattedValue(applicationCount);
    // Taking the effect's present factor out first keeps it from counting twice. If the rest makes
    // 2 and a `multiple` of 1.5 goes to a count of 4, the text shows 6 * 2 = 12.
    return FormatFactor(ShownFactor(multiple, applicationCount) * MultiplierWithout(*target, traitModifierId));
}

std::string MultiplyComboTraitEffect::GetFormattedValue(int applicationCount) const {
    return FormatFactor(std::abs(ShownFactor(multiple, applicationCount)));
}

std::string MultiplyComboTraitEffect::GetFormattedTraitValueAfterApplyingEffect(int applicationCount) const {
    float sum = 0;
    for (const std::string& name : comboTraitNames) {
        const Trait* target = TraitManager::instance().GetTrait(name);
        // One unregistered name gives up the average, and the effect's own factor is shown
        // instead.
        if (!target)
            return GetFormattedValue(applicationCount);
        const float multiplier = MultiplierWithout(*target, traitModifierId);
        sum += multiplier == 0 ? 1 : multiplier;
    }
    // An empty list ends here with a sum of 0, before the division by its size.
    if (sum <= 0)
        return GetFormattedValue(applicationCount);
    // Shows the mean over the traits: multipliers of 2 and 4 average 3, and a `multiple` of 1.5
    // applied once makes 4.5.
    return FormatFactor(sum / static_cast<float>(comboTraitNames.size()) * ShownFactor(multiple, applicationCount));
}

std::string AdditiveTraitEffect::FormatAmount(double value) const {
    return StringUtil::Abbreviate(value);
}

std::string AdditiveTraitEffect::GetFormattedValue(int applicationCount) const {
    return LocalizationManager::instance().GetText("InvestmentAdditiveAmount",
                                                   {{"amount", FormatAmount(amount * applicationCount)}});
}

std::string AdditiveTraitEffect::GetFormattedTraitValueAfterApplyingEffect(int applicationCount) const {
    const Trait* target = TraitManager::instance().GetTrait(trait);
    if (!target)
        return GetFormattedValue(applicationCount);
    // The effect's present share comes off before the new one goes on: a value of 50 that holds 10
    // of it, with an `amount` of 10 and a count of 2, shows 40 + 20 = 60. FormatAmount is virtual,
    // so a time effect gets its seconds here without overriding this method.
    const double without = target->traitValue() - OwnValue(target->additives(), traitModifierId);
    return FormatAmount(without + amount * applicationCount);
}

std::string AdditiveTimeTraitEffect::FormatAmount(double value) const {
    return StringUtil::FormatDouble(value) + LocalizationManager::instance().GetText("FormatTimeRemaining_S");
}

std::string AdditiveTimeTraitEffect::GetFormattedValue(int applicationCount) const {
    return FormatAmount(amount * applicationCount);
}

std::string ModifyTraitBaseEffect::GetFormattedValue(int applicationCount) const {
    const double value = delta * applicationCount;
    if (!trait.starts_with(TraitName::ABILITY_COOLDOWN_PREFIX) &&
        !trait.starts_with(TraitName::ABILITY_DURATION_PREFIX))
        return StringUtil::Abbreviate(value);
    // Ability times lose their fraction towards zero, so 2.7 becomes 2 and -2.7 becomes -2.
    return LocalizationManager::instance().FormatTime(ConvertUtil::ToInt32(std::trunc(value)));
}
