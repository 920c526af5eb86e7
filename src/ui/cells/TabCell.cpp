/*
 * Runs a strip of tabs in which one at most is selected. A click raises the cell's event, the
 * layout turns the cell into its index, and SetTabIndex updates the cells before it raises its own
 * event, so listeners find the panels already switched.
 */
#include "ui/cells/TabCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"

DESCRIBE(TabCell, IconAndLabelCell, button, shadowImage, OnClick);
DESCRIBE(TabCellLayout, AnyCellLayout);

void TabCell::Populate(std::shared_ptr<IconAndLabelCellData> cellData) {
    IconAndLabelCell::Populate(std::move(cellData));
    const auto* own = dynamic_cast<const CellData*>(data.get());
    m_panel = own ? own->panel : nullptr;
    HideIconWithoutSprite();
}

void TabCell::SetSelected(bool selected) {
    m_selected = selected;
    // The selected tab's button is locked, so clicking it again does not raise the change event.
    SetInteractable(button, !selected);
    SetActive(shadowImage, !selected, true);
    SetActive(m_panel, selected);
}

TabCell* TabCellLayout::AddCell(std::shared_ptr<IconAndLabelCellData> cellData) {
    TabCell* cell = BaseCellLayout::AddCell(std::move(cellData));
    // Listening starts here, so that each added cell reports its clicks to the layout.
    if (cell)
        Listen(cell->clickEvent, &TabCellLayout::OnTabClick);
    return cell;
}

void TabCellLayout::SetTabIndex(int index) {
    m_tabIndex = index;
    for (int i = 0; i < GetCellCount(); ++i)
        if (TabCell* cell = GetCell(i))
            cell->SetSelected(i == index);
    tabChangedEvent(index);
}

Node* TabCellLayout::GetTabPanel(int index) const {
    const TabCell* cell = GetCell(index);
    return cell ? cell->panel() : nullptr;
}
