/*
 * One cell type shows a price and two show a reward or a cost multiplied by a count. The counting
 * cells take their input through the base class's data type and recognise their own nested
 * CellData inside Populate, which keeps the reward or cost for later count changes.
 */
#pragma once

#include "rewards/IReward.h"
#include "rewards/costs/ResourceCost.h"
#include "ui/cells/IconAndLabelCell.h"

// Small cells that show an icon and an amount.

class IconAndAmountBehaviour;

/// A price. One that is free has no icon.
class ResourceCostCell : public BaseCell<ResourceCost> {
public:
    void Populate(std::shared_ptr<ResourceCost> resourceCost) override;
    void Refresh() override;
    // Null until the cell has been populated with a cost.
    const std::shared_ptr<ResourceCost>& resourceCost() const { return data; }

    // May be unset; the cell then keeps its data and draws nothing.
    Ref<IconAndAmountBehaviour> iconAndAmount;
};

// A reward with its amount for a number of applications.
class RewardCountCell : public IconAndLabelCell {
public:
    struct CellData : IconAndLabelCellData {
        std::shared_ptr<IReward> reward;
        // The default of 0 is shown as it is, so whoever fills the data must set the count, even
        // for a single application.
        int applicationCount = 0;
    };

    void Populate(std::shared_ptr<IconAndLabelCellData> cellData) override;
    const std::shared_ptr<IReward>& reward() const { return m_reward; }
    int applicationCount() const { return m_applicationCount; }
    void SetApplicationCount(int applicationCount);

private:
    std::shared_ptr<IReward> m_reward;
    int m_applicationCount = 0;
};

// A cost with its amount for a number of deductions, coloured on request.
class CostCountCell : public IconAndLabelCell {
public:
    struct CellData : IconAndLabelCellData {
        std::shared_ptr<ICost> cost;
        int deductionCount = 0;
    };

    void Populate(std::shared_ptr<IconAndLabelCellData> cellData) override;
    const std::shared_ptr<ICost>& cost() const { return m_cost; }
    int deductionCount() const { return m_deductionCount; }
    void SetDeductionCount(int deductionCount);

    /// The amount's colour says whether the player can pay it.
    bool useColors = false;
    // Both colours are used only with useColors; otherwise the label keeps its own colour.
    Color notEnoughColor;
    Color enoughColor;

private:
    std::shared_ptr<ICost> m_cost;
    int m_deductionCount = 0;
};

class ResourceCostCellLayout : public BaseCellLayout<ResourceCostCell> {};
// The data type is the base one, to match the pointer that the cell's Populate takes. Entries
// should be RewardCountCell::CellData to show a reward.
class RewardCountCellLayout : public BaseCellLayout<RewardCountCell, IconAndLabelCellData> {};
class CostCountCellLayout : public BaseCellLayout<CostCountCell, IconAndLabelCellData> {};
