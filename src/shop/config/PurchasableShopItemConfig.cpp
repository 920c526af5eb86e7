/*
 * Prices an item in a resource and decides its conditions, ownership and event type. Each call of
 * GetCost builds a new cost scaled by the current tier, and the event type and cost text read that
 * scaled cost, so all three follow ModifyCostTier at once. The condition list, by contrast, is
 * built once and kept.
 */
#include "shop/config/PurchasableShopItemConfig.h"

#include <algorithm>

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "rewards/costs/ResourceCost.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "state/prerequisites/ComparisonUtil.h"
#include "state/prerequisites/ComplexPrerequisite.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/prerequisites/StatePrerequisites.h"
#include "state/resources/ResourceConfig.h"

DESCRIBE(PurchasableShopItemConfig, BaseShopItemConfig, resourceCostName, resourceCostAmount, canRebuy,
         costTierModifiers, purchaseCountReset, ownedWhen);

std::shared_ptr<ICost> PurchasableShopItemConfig::GetCost() const {
    auto cost = std::make_shared<ResourceCost>(resourceCostName, resourceCostAmount);
    m_cost = cost;
    cost->ScaleAmount(GetCostTierModifier(GetCostTier()));
    return cost;
}

const Prerequisites& PurchasableShopItemConfig::GetPrerequisites() const {
    if (m_cachedPrereqs)
        return m_prerequisites;
    // Assigning replaces the whole list, so this must run only once: a second build would drop
    // conditions added since. Later changes to prereqs are not picked up.
    m_prerequisites = prereqs;
    if (purchaseCountReset) {
        if (auto limit = purchaseCountReset->GetPurchaseLimitCounterPrerequisite(
                ResetPurchasableShoptemConfigHelper::BuildPurchaseCounterLimitKey(*this), gameMode, ComparisonType::LT))
            m_prerequisites.push_back(std::move(limit));
        if (purchaseCountReset->startEndPrereqs)
            m_prerequisites.push_back(purchaseCountReset->startEndPrereqs);
    }
    m_cachedPrereqs = true;
    return m_prerequisites;
}

bool PurchasableShopItemConfig::IsOwned() const {
    // Without conditions the item is not owned, whatever a check of an empty list would answer.
    return !ownedWhen.empty() && PrerequisiteHelper::CheckPrerequisites(ownedWhen);
}

std::string PurchasableShopItemConfig::GetEconomyEventType() const {
    if (!economyEventTypeOverride.empty())
        return economyEventTypeOverride;
    const auto cost = std::dynamic_pointer_cast<ResourceCost>(GetCost());
    // The scaled amount decides, so a priced item whose tier factor is 0 counts as free.
    if (!cost || !(cost->GetAmount() > 0))
        return "FreeShopItem";
    return cost->resourceName == ResourceName::PREMIUM ? "PurchaseHC" : "PurchaseSC";
}

// With the factors 0.8 and 0.5, tier 0 gives 1, tier 1 gives 0.8 and tier 2 gives 0.5; a negative
// factor gives 0.
float PurchasableShopItemConfig::GetCostTierModifier(int tier) const {
    if (tier <= 0 || costTierModifiers.empty())
        return 1;
    // The tier never passes the number of factors; the bound guards a tier set by a derived kind.
    const size_t index = std::min(static_cast<size_t>(tier), costTierModifiers.size()) - 1;
    return std::max(0.0f, costTierModifiers[index]);
}

void PurchasableShopItemConfig::ModifyCostTier(int delta) {
    if (costTierModifiers.empty() || !canRebuy)
        return;
    // With two factors, tier 2 plus 1 stays at 2, and tier 1 minus 3 stops at 0.
    m_costTier = std::clamp(m_costTier + delta, 0, static_cast<int>(costTierModifiers.size()));
}

std::string PurchasableShopItemConfig::LocalizeCost() const {
    const auto cost = std::dynamic_pointer_cast<ResourceCost>(GetCost());
    if (!cost)
        return {};
    LocalizationManager& texts = LocalizationManager::instance();
    return texts.GetText(GetCostTier() > 0 ? "RebuyWithDiscount" : "RebuyLootPull",
                         {{"name", texts.GetResourceName(cost->resourceName)}, {"amount", cost->LocalizeAmount(1)}});
}
