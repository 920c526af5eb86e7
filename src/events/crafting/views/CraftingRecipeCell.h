#pragma once

#include <memory>
#include <string>

#include "events/crafting/CraftingConfig.h"
#include "events/crafting/views/CraftItemCell.h"
#include "ui/cells/BaseCell.h"
#include "ui/cells/BaseCellLayout.h"

class Button;
class IconAndAmountBehaviour;
class Image;
class Label;

/// One recipe: what goes in, what comes out, the button that crafts it at the chosen amount and the crafts so far.
class CraftingRecipeCell : public BaseCell<CraftingRecipeConfig> {
public:
    enum class CraftingRecipeState { None = 0, Craftable = 1, PrereqsNotMet = 2, CannotCoverCost = 3, Maxed = 4 };

    void Populate(std::shared_ptr<CraftingRecipeConfig> recipe) override;
    void Refresh() override;
    void RefreshState();
    void RefreshCostAndRewardCells();
    void RefreshButtonContainer();
    void RefreshRecipeCounter();
    void OnCraftClick();

    const std::shared_ptr<CraftingRecipeConfig>& recipeConfig() const { return data; }
    CraftingRecipeState state() const { return m_state; }

    Ref<Node> nameTitleLayoutElement;
    Ref<Label> nameText;
    Ref<Image> nameIcon;
    Ref<CraftItemCellLayout> costCraftItemCellLayout;
    Ref<Image> arrowIcon;
    Ref<CraftItemCellLayout> rewardCraftItemCellLayout;
    Ref<IconAndAmountBehaviour> craftamountAndIcon;
    Ref<Button> craftButton;
    Ref<Label> currentCountLabel;
    /// From which craft a tiered price rises, so that a price many times the single one is not a surprise.
    Ref<Label> priceRiseLabel;
    /// While the boost that the recipe grants runs, how long it has left.
    Ref<Label> abilityTimeLeftLabel;
    /// How much longer the chosen crafts make a boost that adds to its time.
    Ref<Label> abilityAddedTimeLabel;
    Color textColorHasEnoughResources;
    Color textColorNotEnoughResources;

protected:
    void OnCreate() override;

private:
    void OnRecipeCrafted(const std::string& recipeName);
    void OnAmountUpdate();
    void OnResourceAmountModifiedEvent(const std::string& resourceName, double amount);
    void RefreshAll();
    void FillCostColumn();
    void FillRewardColumn();
    void RefreshPriceRise();
    void RefreshAbilityTimes();
    /// Crafts the count that the player was shown and agreed to.
    void Craft(int count);

    CraftingRecipeState m_state = CraftingRecipeState::None;
    /// What the craft button crafts.
    int m_craftAmount = 0;
    StringMap<std::string> m_craftAmountReplacements;
};

class CraftingRecipeCellLayout : public BaseCellLayout<CraftingRecipeCell> {};
