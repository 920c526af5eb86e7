/*
 * Checks and deducts a cost by way of `GetCharge` and `DeductInternal`, and gives it its text.
 * `TryDeduct` runs the check first unless told to skip it, so a caller that skips it answers for
 * the funds itself.
 */
#include "rewards/costs/BaseCost.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"

DESCRIBE(ICost, Object);
DESCRIBE(BaseCost, ICost, localizationKey);

bool BaseCost::Check(int deductionCount) const {
    // No charge counts as not affordable; holding exactly the total is enough.
    const auto charge = GetCharge(deductionCount);
    return charge && charge->held >= charge->total;
}

bool BaseCost::TryDeduct(int deductionCount, bool skipCheck) {
    if (!skipCheck && !Check(deductionCount)) {
        Log::Warning("Cannot deduct cost; not enough resources.");
        return false;
    }
    DeductInternal(deductionCount);
    return true;
}

std::string BaseCost::Localize(int deductionCount) const {
    return LocalizationManager::instance().GetPrefixedText("CostDescription_", GetLocalizationKey(),
                                                           GetLocalizationReplacements(deductionCount));
}

std::shared_ptr<ICost> BaseCost::Clone() const {
    // This pointer shares no ownership, so its end does not delete `this`. The const cast only
    // fits the pointer type that `DeepCopy` is given.
    const std::shared_ptr<ICost> unowned(std::shared_ptr<ICost>(), const_cast<BaseCost*>(this));
    return DeepCopy(unowned);
}

std::string BaseCost::GetLocalizationKey() const {
    return localizationKey.empty() ? className() : localizationKey;
}

bool BaseCost::Require(std::string_view field, bool isSet, bool suppressDebugLog) const {
    if (!isSet && !suppressDebugLog)
        Log::Warning("{} is not valid; \"{}\" field is not set.", className(), field);
    return isSet;
}
