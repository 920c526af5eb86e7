/*
 * Populate stores the reward or cost and sets the icon, then a second method writes the amount:
 * Refresh for the price cell, the count setters for the other two. Those setters can also be
 * called alone to change the number without populating again.
 */
#include "rewards/views/AmountCells.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

DESCRIBE(ResourceCostCell, BaseBehaviour, iconAndAmount);
DESCRIBE(RewardCountCell, IconAndLabelCell);
DESCRIBE(CostCountCell, IconAndLabelCell, useColors, notEnoughColor, enoughColor);
DESCRIBE(ResourceCostCellLayout, AnyCellLayout);
DESCRIBE(RewardCountCellLayout, AnyCellLayout);
DESCRIBE(CostCountCellLayout, AnyCellLayout);

void ResourceCostCell::Populate(std::shared_ptr<ResourceCost> resourceCost) {
    BaseCell::Populate(std::move(resourceCost));
    if (data && iconAndAmount) {
        const Sprite icon = data->GetIcon();
        SetSprite(iconAndAmount->icon, icon, true);
        // Set both ways, so a cell that showed a free price gets its icon back when it is given
        // one that has an icon.
        SetActive(iconAndAmount->icon, icon != nullptr, true);
    }
    Refresh();
}

// Rereads the amount alone; the icon stays as Populate left it.
void ResourceCostCell::Refresh() {
    if (data && iconAndAmount)
        SetText(iconAndAmount->label, data->LocalizeAmount(), true);
}

void RewardCountCell::Populate(std::shared_ptr<IconAndLabelCellData> cellData) {
    IconAndLabelCell::Populate(cellData);
    // Plain IconAndLabelCellData fails this cast. The reward is then null, the count 0, and the
    // icon and label stay as the base class set them.
    const auto own = std::dynamic_pointer_cast<CellData>(cellData);
    m_reward = own ? own->reward : nullptr;
    if (m_reward)
        SetIconSprite(m_reward->GetIcon());
    // Comes after m_reward is set, because the label is written from it.
    SetApplicationCount(own ? own->applicationCount : 0);
}

void RewardCountCell::SetApplicationCount(int applicationCount) {
    m_applicationCount = applicationCount;
    if (m_reward)
        SetLabelText(m_reward->LocalizeAmount(applicationCount));
}

void CostCountCell::Populate(std::shared_ptr<IconAndLabelCellData> cellData) {
    IconAndLabelCell::Populate(cellData);
    const auto own = std::dynamic_pointer_cast<CellData>(cellData);
    m_cost = own ? own->cost : nullptr;
    if (m_cost)
        SetIconSprite(m_cost->GetIcon());
    SetDeductionCount(own ? own->deductionCount : 0);
}

void CostCountCell::SetDeductionCount(int deductionCount) {
    m_deductionCount = deductionCount;
    if (!m_cost)
        return;
    SetLabelText(m_cost->LocalizeAmount(deductionCount));
    // The colour is judged at this moment and with the count shown. When the player's holdings
    // change, it stays until this is called again.
    if (useColors)
        SetLabelColor(m_cost->Check(deductionCount) ? enoughColor : notEnoughColor);
}
