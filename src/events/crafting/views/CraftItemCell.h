#pragma once

#include <memory>
#include <optional>
#include <string>

#include "events/crafting/CraftingConfig.h"
#include "rewards/RewardInterfaces.h"
#include "ui/cells/BaseCell.h"
#include "ui/cells/BaseCellLayout.h"

class AbilityReward;
class ICost;
class IconAndAmountBehaviour;

/// One thing that goes into or comes out of a recipe, as its cell shows it: an icon and an amount for a number of
/// crafts. Cells of one column may repeat a resource, so they are not indexed.
class CraftItemCellData : public ICellData {
public:
    std::string GetId() const override { return {}; }
    virtual Sprite GetIcon() const = 0;
    virtual std::string LocalizeAmount(int multiplier) const = 0;
};

/// A price or a reward that is a craft item itself (resource costs and rewards, investment trait rewards). It keeps
/// the record alive.
class CraftItemOf : public CraftItemCellData {
public:
    CraftItemOf(std::shared_ptr<const void> owner, const ICraftItem& item) : owner(std::move(owner)), item(&item) {}
    /// Null for a record that is no craft item.
    static std::shared_ptr<CraftItemOf> From(const std::shared_ptr<ICost>& cost);
    static std::shared_ptr<CraftItemOf> From(const std::shared_ptr<IReward>& reward);

    Sprite GetIcon() const override { return item->GetIcon(); }
    std::string LocalizeAmount(int multiplier) const override { return item->LocalizeAmount(multiplier); }

    std::shared_ptr<const void> owner;
    const ICraftItem* item;
    /// A reward that raises a building's trait shows what it reaches, whatever the count.
    bool isInvestmentTraitReward = false;
    /// Above 0, the crafts that this entry stands for, whatever the chosen count: a tier's own price or reward.
    int crafts = 0;
    /// The price itself, where the entry is one: its amount turns red while the player holds less.
    const ICost* cost = nullptr;
};

/// An icon and an amount, for a number of crafts.
class CraftItemCell : public BaseCell<CraftItemCellData> {
public:
    /// The value that one effect of an ability reaches: so far, or after the chosen crafts.
    class AbilityCraftItemCellData : public CraftItemCellData {
    public:
        Sprite GetIcon() const override;
        std::string LocalizeAmount(int multiplier) const override;

        std::shared_ptr<CraftingRecipeConfig> recipeConfig;
        std::shared_ptr<AbilityReward> reward;
        int abilityEffectIndex = 0;
        bool showCurrentAbilityValue = false;
    };

    void Populate(std::shared_ptr<CraftItemCellData> cellData) override;
    void Refresh() override;
    virtual void RefreshAmount();
    /// Shown at the next refresh.
    void SetCraftAmount(int amount) { craftAmountMultiplier = amount; }

    Ref<IconAndAmountBehaviour> iconAndAmount;
    int craftAmountMultiplier = 1;
    /// A price's amount while the player holds less.
    Color textColorShort;

private:
    /// The amount's colour of the template, for a price the player can pay.
    std::optional<Color> m_labelColor;
};

class CraftItemCellLayout : public BaseCellLayout<CraftItemCell> {};
