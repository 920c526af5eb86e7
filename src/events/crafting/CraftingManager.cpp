#include "events/crafting/CraftingManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(CraftingManager);

Routine CraftingManager::PreInitialize() {
    m_config.reset();
    m_craftingRecipeConfigsByName.clear();
    m_craftingRecipeConfigsByType.clear();
    m_craftIndex = 0;
    m_craftAmount = 1;
    co_return;
}

Routine CraftingManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    co_await NextFrame();
}

Routine CraftingManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

bool CraftingManager::IsEnabled() const {
    return false;
}
std::shared_ptr<CraftingRecipeConfig> CraftingManager::GetCraftingRecipeConfig(const std::string&, bool) const {
    return nullptr;
}
const std::vector<std::shared_ptr<CraftingRecipeConfig>>*
CraftingManager::GetRecipieConfigsInType(CraftRecipeType) const {
    return nullptr;
}
std::string CraftingManager::GetCraftingCounterKey(const std::string& name) {
    return COUNTER_PREFIX + name;
}
int CraftingManager::GetCraftingRecipeCounter(const std::string&) const {
    return 0;
}
void CraftingManager::ModifyCraftingRecipeCounter(const std::string&, int) {}
int CraftingManager::CraftRecipe(const std::shared_ptr<CraftingRecipeConfig>&, int) {
    return 0;
}
bool CraftingManager::IsCraftingRecipeMaxOut(const std::string&) const {
    return false;
}
void CraftingManager::IncrementCraftAmount() {}
std::shared_ptr<std::vector<std::shared_ptr<CraftResourceConfig>>> CraftingManager::GetEnableCraftResources() const {
    return nullptr;
}
bool CraftingManager::IsCraftRecipeTypeEnabled(CraftRecipeType) const {
    return false;
}
CraftRecipeType CraftingManager::GetCraftResourceType(const std::string&) const {
    return CraftRecipeType::None;
}
std::shared_ptr<NarratorPanel::Options> CraftingManager::GetConfirmMaxCraftNarratorOptions() const {
    return nullptr;
}
std::string CraftingManager::GetLootBoxName() const {
    return {};
}
std::string CraftingManager::GetCraftingRatingFilter() const {
    return CRAFTING_RATING_VALUE_DEFAULT;
}
void CraftingManager::SetCraftingRatingNameFilter(const std::string&) {}
std::string CraftingManager::GetCraftingPlanFilter() const {
    return CRAFTING_PLAN_VALUE_DEFAULT;
}
void CraftingManager::SetCraftingPlanNameFilter(const std::string&) {}
void CraftingManager::LoadConfig() {}
void CraftingManager::IndexRecipes() {}
