#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Collections.h"
#include "engine/core/Event.h"
#include "events/crafting/CraftingConfig.h"
#include "framework/managers/BaseManager.h"
#include "rewards/transactions/Transaction.h"

namespace Vazorodo {
struct EconomyAnalyticsEvent;
}

/// Loads the crafting of the current game mode (the main game's or the active event's), keeps the craft amount that
/// every recipe shares, counts the crafts of each recipe in the current mode's save, and crafts.
class CraftingManager : public BaseManager<CraftingManager> {
public:
    using RecipeNameDelegate = Event<const std::string&>;

    static constexpr int CRAFT_MAX = -1;
    static inline const std::vector<int> craftAmounts{1, 5, 50, 100, 500, CRAFT_MAX};
    static constexpr const char* CONFIG_KEY = "CraftingConfig";
    /// The name of a craft's transaction.
    static constexpr const char* CRAFT_TRANSACTION = "Craft";
    static constexpr const char* COUNTER_PREFIX = "CraftingRecipe_";
    static constexpr const char* CRAFTING_RATING_FILTER_TAG = "CraftingFilterRating";
    static constexpr const char* CRAFTING_PLAN_FILTER_TAG = "CraftingFilterPlan";
    static constexpr const char* CRAFTING_RATING_NAME_PREFIX = "CraftingRatingName_";
    static constexpr const char* CRAFTING_PLAN_NAME_PREFIX = "CraftingPlanName_";
    static constexpr const char* CRAFTING_RATING_VALUE_DEFAULT = "CraftingRatingName_All";
    static constexpr const char* CRAFTING_PLAN_VALUE_DEFAULT = "CraftingPlanName_1";

    static inline Event<> craftAmountUpdatedCallbacks;
    /// After every craft, with the recipe's name.
    static inline RecipeNameDelegate recipeCraftedCallbacks;

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    const std::shared_ptr<CraftingConfig>& config() const { return m_config; }
    const StringMap<std::shared_ptr<CraftingRecipeConfig>>& craftingRecipeConfigsByName() const {
        return m_craftingRecipeConfigsByName;
    }
    const std::map<CraftRecipeType, std::vector<std::shared_ptr<CraftingRecipeConfig>>>&
    craftingRecipeConfigsByType() const {
        return m_craftingRecipeConfigsByType;
    }
    int craftIndex() const { return m_craftIndex; }
    int craftAmount() const { return m_craftAmount; }

    /// A configuration is loaded and its conditions pass.
    bool IsEnabled() const;
    std::shared_ptr<CraftingRecipeConfig> GetCraftingRecipeConfig(const std::string& name,
                                                                  bool suppressDebugLog = false) const;
    /// In configuration order; null for a type without recipes.
    const std::vector<std::shared_ptr<CraftingRecipeConfig>>* GetRecipieConfigsInType(CraftRecipeType type) const;
    static std::string GetCraftingCounterKey(const std::string& name);
    int GetCraftingRecipeCounter(const std::string& name) const;
    void ModifyCraftingRecipeCounter(const std::string& name, int delta);
    /// Crafts the recipe `count` times, each tier at its own price and with its own reward, in the save of the mode
    /// whose crafting is loaded. The count crafted, or 0 when refused.
    int CraftRecipe(const std::shared_ptr<CraftingRecipeConfig>& recipe, int count);
    /// Whether `CraftRecipe` would craft it now, and if not why. Changes nothing.
    std::optional<Refusal> QueryCraft(const std::shared_ptr<CraftingRecipeConfig>& recipe, int count);
    bool IsCraftingRecipeMaxOut(const std::string& name) const;
    /// 1, 5, 50, 100, 500, max, and round again.
    void IncrementCraftAmount();

    /// The crafting resources that take part now, in order; null when none does.
    std::shared_ptr<std::vector<std::shared_ptr<CraftResourceConfig>>> GetEnableCraftResources() const;
    bool IsCraftRecipeTypeEnabled(CraftRecipeType type) const;
    CraftRecipeType GetCraftResourceType(const std::string& resourceName) const;
    std::shared_ptr<NarratorPanel::Options> GetConfirmMaxCraftNarratorOptions() const;
    std::string GetLootBoxName() const;
    /// In the crafting dialog on top: the craft button of the first recipe of that type that can be crafted now.
    /// Null without such a dialog or recipe.
    static Node* GetAvailableTradeButtonForRecipe(CraftRecipeType type);

    // Kept in the main game's save whatever the mode.
    std::string GetCraftingRatingFilter() const;
    void SetCraftingRatingNameFilter(const std::string& value);
    std::string GetCraftingPlanFilter() const;
    void SetCraftingPlanNameFilter(const std::string& value);

private:
    void LoadConfig();
    /// The craft as one transaction: checks, price, rewards, counter, and the analytics given.
    Transaction CraftTransaction(const std::shared_ptr<CraftingRecipeConfig>& recipe, int count,
                                 std::shared_ptr<Vazorodo::EconomyAnalyticsEvent> analytics);
    void IndexRecipes();

    std::shared_ptr<CraftingConfig> m_config;
    StringMap<std::shared_ptr<CraftingRecipeConfig>> m_craftingRecipeConfigsByName;
    std::map<CraftRecipeType, std::vector<std::shared_ptr<CraftingRecipeConfig>>> m_craftingRecipeConfigsByType;
    int m_craftIndex = 0;
    int m_craftAmount = 1;
    /// The mode whose crafting is loaded: its save pays for the crafts and takes what they make.
    GameMode m_gameMode = GameMode::Default;
};
