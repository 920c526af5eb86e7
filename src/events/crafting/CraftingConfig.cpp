#include "events/crafting/CraftingConfig.h"

#include "engine/reflect/Describe.h"
#include "rewards/IReward.h"
#include "state/IEffect.h"

DESCRIBE(CraftResourceConfig, void, resource, craftRecipeType, prereqs);
DESCRIBE(CraftingRecipeConfig, void, name, recipeType, prereqs, costs, rewards, localizationKey, replacementLocKeys,
         maxTiers, useTierCosts, tierCosts, useTierRewards, tierRewards);
DESCRIBE(CraftingConfig, void, prereqs, craftOrder, recipes, narrator, lootBoxName);

std::string CraftingRecipeConfig::GetLocalizationKey() const {
    return localizationKey.empty() ? name : localizationKey;
}
std::string CraftingRecipeConfig::LocalizeName() const {
    return name;
}
const StringMap<std::string>& CraftingRecipeConfig::GetLocalizationReplacementKeys() const {
    return m_replacementLocKeys;
}
Sprite CraftingRecipeConfig::GetIcon() const {
    return {};
}
bool CraftingRecipeConfig::HasLimit() const {
    return maxTiers >= 1 && maxTiers < NO_LIMIT;
}
bool CraftingRecipeConfig::CheckPrerequisites() const {
    return true;
}
std::shared_ptr<Costs> CraftingRecipeConfig::GetCosts(int) const {
    return nullptr;
}
const Costs* CraftingRecipeConfig::GetCostsForTier(int) const {
    return nullptr;
}
const Rewards* CraftingRecipeConfig::GetRewards(int) const {
    return nullptr;
}
const Rewards* CraftingRecipeConfig::GetRewardsForTier(int) const {
    return nullptr;
}
int CraftingRecipeConfig::GetPurchaseableCount() const {
    return 0;
}
std::shared_ptr<std::vector<std::shared_ptr<IEffect>>> CraftingRecipeConfig::GetAbilityEffectsForUIDisplay(int) const {
    return nullptr;
}
std::shared_ptr<IEffect> CraftingRecipeConfig::SetEffectToZero(const std::shared_ptr<IEffect>&) {
    return nullptr;
}
int CraftingRecipeConfig::Counter() const {
    return 0;
}
