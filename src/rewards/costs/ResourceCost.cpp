/*
 * Takes an amount of one named resource out of the holdings that ResourceManager keeps. Scaling
 * stores its result beside the configured amount, and the charge, the deduction and the
 * purchasable count all work from whichever of the two is in force. IsValid stands before each of
 * these, so a cost without a name or an amount charges and deducts nothing.
 */
#include "rewards/costs/ResourceCost.h"

#include <limits>

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/ConvertUtil.h"
#include "framework/util/NumberPrecisionUtil.h"
#include "framework/util/StringUtil.h"
#include "rewards/costs/CostHelper.h"
#include "state/resources/ResourceManager.h"

DESCRIBE(ResourceCost, BaseCost, resourceName, amount);

// The name is tested first, so a cost that lacks both fields warns of the name alone.
bool ResourceCost::IsValid(bool suppressDebugLog) const {
    return Require("resourceName", !resourceName.empty(), suppressDebugLog) &&
           Require("amount", amount > UNDEFINED_DOUBLE, suppressDebugLog);
}

void ResourceCost::ScaleAmount(float scale) {
    // A factor is a float, and the float nearest to 0.9 lies below it: 120 at 0.9 would floor to 107. Within the
    // factor's own precision a whole product stays whole.
    const double product = amount * static_cast<double>(scale);
    // The margin grows with the product, so it suits large and small amounts alike. A real
    // fraction is still dropped: 5 at 0.5 gives 2.
    SetScale(scale, NumberPrecisionUtil::Floor(product + NumberPrecisionUtil::Abs(product) *
                                                             std::numeric_limits<float>::epsilon()));
}

// A whole factor is exact, so nothing is floored: 2.5 at 3 gives 7.5.
void ResourceCost::ScaleAmount(int scale) {
    SetScale(static_cast<float>(scale), amount * scale);
}

// Each call replaces the scale before it, as both products start from the configured amount: 100
// at 2 and then at 3 gives 300, not 600. An invalid cost keeps the scale it had.
void ResourceCost::SetScale(float scale, double scaledAmount) {
    if (!IsValid())
        return;
    m_amountScale = scale;
    // A scale of 1 clears the stored product, so a configured 2.5 comes back as 2.5 and not
    // floored to 2.
    m_scaledAmount = scale == 1 ? 0 : scaledAmount;
}

std::optional<ICost::Charge> ResourceCost::GetCharge(int deductionCount) const {
    if (!IsValid())
        return std::nullopt;
    // The stock is built from the resource name alone, so that CostHelper adds up costs of the
    // same resource whatever their amounts.
    return Charge{"Resource_" + resourceName, GetTotalAmount(deductionCount),
                  ResourceManager::instance().GetResourceAmount(resourceName)};
}

// Takes the same total that GetCharge reports, without comparing it with the holding.
void ResourceCost::DeductInternal(int deductionCount) {
    if (IsValid())
        ResourceManager::instance().ModifyResourceAmount(resourceName, -GetTotalAmount(deductionCount));
}

// An amount of 0 gives 0, which also keeps it out of the division. With 100 held, a cost of 30
// gives 3, and the same cost scaled by 2 gives 1.
int ResourceCost::GetPurchasableCount() const {
    if (!IsValid(true) || GetAmount() <= 0)
        return 0;
    return ConvertUtil::ToInt32(
        NumberPrecisionUtil::Floor(ResourceManager::instance().GetResourceAmount(resourceName) / GetAmount()));
}

// Built from the configured amount, so scaling does not change the id.
std::string ResourceCost::GetId() const {
    return fmt::format("{}{}", resourceName, amount);
}

Sprite ResourceCost::GetIcon() const {
    return amount > 0 ? SpriteManager::instance().GetResourceIcon(resourceName) : nullptr;
}

std::string ResourceCost::LocalizeName() const {
    return LocalizationManager::instance().GetResourceName(resourceName);
}

std::string ResourceCost::LocalizeAmount(int deductionCount) const {
    if (!IsValid(true))
        return {};
    // Whether the cost is free depends on the configured amount, while the number shown is the
    // scaled total.
    return CostHelper::LocalizeAmountOrFree(GetTotalAmount(deductionCount), !(amount > 0));
}

std::string ResourceCost::LocalizeIcon() const {
    return LocalizationManager::instance().GetResourceIcon(resourceName);
}

// A key set on the cost wins over the iconized form.
std::string ResourceCost::GetLocalizationKey() const {
    if (localizationKey.empty() && ResourceManager::instance().HasResourceTag(resourceName, ResourceTag::ICONIZED_NAME))
        return className() + "_Iconized";
    return BaseCost::GetLocalizationKey();
}

StringMap<std::string> ResourceCost::GetLocalizationReplacements(int deductionCount) const {
    return {{"resource", LocalizeName()}, {"amount", StringUtil::Abbreviate(GetTotalAmount(deductionCount))}};
}
