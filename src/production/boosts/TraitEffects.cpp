/*
 * Turns configured trait effects into applicators that change traits.
 * BaseTraitEffect::GetApplicator fixes the steps: it notes the application's id, collects the
 * trait names, expands them over the investments if asked, and hands names and value to the
 * subclass, which picks a multiplier or an additive applicator. The noted id is what the text
 * methods later use to tell the effect's own modifier from the others on a trait.
 * ModifyTraitBaseEffect stands outside this path and builds its applicator directly.
 */
#include "production/boosts/TraitEffects.h"

#include "engine/reflect/Describe.h"
#include "production/boosts/EffectApplicators.h"
#include "production/investments/InvestmentManager.h"

DESCRIBE(BaseTraitEffect, BaseEffect, traitModifierId, applyToAllActiveInvestments);
DESCRIBE(BaseSingleTraitEffect, BaseTraitEffect, trait);
DESCRIBE(BaseComboTraitEffect, BaseTraitEffect, comboTrait, comboTraitNames);
DESCRIBE(MultiplyTraitEffect, BaseSingleTraitEffect, multiple);
DESCRIBE(MultiplyComboTraitEffect, BaseComboTraitEffect, multiple);
DESCRIBE(AdditiveTraitEffect, BaseSingleTraitEffect, amount);
DESCRIBE(AdditiveTimeTraitEffect, AdditiveTraitEffect);
DESCRIBE(ModifyTraitBaseEffect, BaseEffect, trait, delta);

namespace {

// Joins each prefix with each enabled investment, so two prefixes and three investments give six
// names. The underscore is added here: a prefix must be written "InvestmentSpeed", since
// "InvestmentSpeed_" would yield a double underscore and miss the registered name.
std::vector<std::string> ExpandOverInvestments(const std::vector<std::string>& prefixes) {
    std::vector<std::string> names;
    for (const std::string& prefix : prefixes)
        for (const std::string& investment : InvestmentManager::instance().enabledInvestmentNames())
            names.push_back(prefix + "_" + investment);
    return names;
}

} // namespace

std::shared_ptr<IEffectApplicator> BaseTraitEffect::GetApplicator(const EffectApplication& application) {
    // Stored on the effect itself, so applying the same object again under another id makes its
    // texts look for the newer modifier.
    traitModifierId = application.id;
    std::vector<std::string> traitNames = GetConfiguredTraitNames();
    if (applyToAllActiveInvestments)
        traitNames = ExpandOverInvestments(traitNames);
    // The value is fixed at this call from the application's count. A subclass must supply one, as
    // an empty optional throws here.
    return BuildEffectApplicator(application, std::move(traitNames), GetValue(application.count).value());
}

std::vector<std::string> BaseComboTraitEffect::GetConfiguredTraitNames() const {
    if (comboTraitNames.empty())
        Log::Warning("Failed to set traitNames for trait efect; traitNames is not set");
    std::vector<std::string> names = comboTraitNames;
    // Works on a copy, so the configured list stays as it was. A blank entry left in would become
    // a name such as "_Farm" when expanded over investments.
    std::erase(names, "");
    return names;
}

std::optional<double> MultiplyTraitEffect::GetValue(int applicationCount) const {
    return multiple * static_cast<float>(applicationCount);
}

std::shared_ptr<IEffectApplicator> MultiplyTraitEffect::BuildEffectApplicator(EffectApplication application,
                                                                              std::vector<std::string> traitNames,
                                                                              double value) const {
    return std::make_shared<AddTraitMultiplierEffectApplicator>(std::move(application), std::move(traitNames), value);
}

std::optional<double> MultiplyComboTraitEffect::GetValue(int applicationCount) const {
    return multiple * static_cast<float>(applicationCount);
}

std::shared_ptr<IEffectApplicator> MultiplyComboTraitEffect::BuildEffectApplicator(EffectApplication application,
                                                                                   std::vector<std::string> traitNames,
                                                                                   double value) const {
    // One applicator takes the whole list of names with a single value.
    return std::make_shared<AddTraitMultiplierEffectApplicator>(std::move(application), std::move(traitNames), value);
}

std::shared_ptr<IEffectApplicator> AdditiveTraitEffect::BuildEffectApplicator(EffectApplication application,
                                                                              std::vector<std::string> traitNames,
                                                                              double value) const {
    return std::make_shared<AddTraitAdditiveEffectApplicator>(std::move(application), std::move(traitNames), value);
}

std::shared_ptr<IEffectApplicator> ModifyTraitBaseEffect::GetApplicator(const EffectApplication& application) {
    // Passes the bare `delta`, not GetValue: with a `delta` of 5 and a count of 3, the applicator
    // gets 5 while the text shows 15.
    return std::make_shared<ModifyTraitBaseEffectApplicator>(application, trait, delta);
}
