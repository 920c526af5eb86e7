/*
 * Builds an effect's description text, copies an effect through its reflected type, and gives
 * effects that count by presence an applicator that changes nothing.
 */
#include "production/boosts/BaseEffect.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "production/boosts/EffectApplicators.h"

DESCRIBE(IEffect, Object);
DESCRIBE(BaseEffect, IEffect);
DESCRIBE(BaseExistentialEffect, BaseEffect);
DESCRIBE(BaseAdditiveEffect, BaseEffect);

std::string BaseEffect::GetLocalizedDescription(int applicationCount) const {
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string placeholder = GetValuePlaceholder();
    // Without a placeholder the count has no influence on the text.
    if (placeholder.empty())
        return texts.GetPrefixedText("EffectDescription_", GetLocalizationKey());
    return texts.GetPrefixedText("EffectDescription_", GetLocalizationKey(),
                                 {{placeholder, GetFormattedValue(applicationCount)}});
}

std::shared_ptr<IEffect> BaseEffect::Clone() const {
    std::shared_ptr<IEffect> copy(static_cast<IEffect*>(typeInfo().create()));
    // `typeInfo()` describes the concrete class, so both addresses must be those of the whole
    // object. `dynamic_cast` to void yields them even where the `IEffect` part lies at an offset.
    Remapper().CopyRecord(typeInfo(), dynamic_cast<const void*>(this), dynamic_cast<void*>(copy.get()));
    return copy;
}

std::shared_ptr<IEffectApplicator> BaseExistentialEffect::GetApplicator(const EffectApplication& application) {
    return std::make_shared<ExistentialEffectApplicator>(application);
}
