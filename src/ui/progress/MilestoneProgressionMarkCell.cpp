/*
 * Stands marks along a bar at equal distances and shows each as done or still to do. The layout
 * writes a position and a size into the entries before it hands them to its base class. A cell
 * takes both from its data, fits its icons to the segment and then lets Refresh choose the icon.
 */
#include "ui/progress/MilestoneProgressionMarkCell.h"

#include "engine/layout/LayoutElement.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "progression/prestige/PrestigeManager.h"

DESCRIBE(MilestoneProgressionMarkCell, BaseBehaviour, reachedIcon, pendingIcon);
DESCRIBE(MilestoneProgressionMarkCellLayout, AnyCellLayout);

void MilestoneProgressionMarkCell::OnCreate() {
    if (LayoutElement* element = node().GetComponent<LayoutElement>())
        element->ignoreLayout = true;
    else
        Log::Warning("Cannot override anchored positions; {} does not have a LayoutElement component", className());
}

void MilestoneProgressionMarkCell::Populate(std::shared_ptr<MilestoneProgressionMarkCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (!data)
        return;
    m_index = data->index;
    node().SetPosition(data->anchoredPosition);
    node().SetSizeDelta(data->sizeDelta);
    if (data->reachedIcon)
        SetSprite(reachedIcon, data->reachedIcon);
    if (data->pendingIcon)
        SetSprite(pendingIcon, data->pendingIcon);
    FitIcons(data->sizeDelta.x);
    Refresh();
}

void MilestoneProgressionMarkCell::FitIcons(float cellWidth) {
    // A long row of marks would overlap at the template's size: each keeps a gap to its neighbours instead.
    for (Image* icon : {reachedIcon.get(), pendingIcon.get()}) {
        if (!icon)
            continue;
        Node& iconNode = icon->node();
        // Measured once, from the first icon present, and used for both. Measured at each fill, a
        // shrunken icon would pass for the template's and could not grow back in a wider cell.
        if (m_iconSize.x <= 0)
            m_iconSize = iconNode.size();
        // An icon 50 wide gets 32 in a cell 40 wide, a scale of 0.64 that its height shares; in a
        // cell 100 wide it keeps its 50.
        const float side = std::min(m_iconSize.x, cellWidth * FILLED_SHARE);
        const float scale = m_iconSize.x > 0 ? side / m_iconSize.x : 1;
        iconNode.SetSize({m_iconSize.x * scale, m_iconSize.y * scale});
    }
}

void MilestoneProgressionMarkCell::Refresh() {
    // The index counts from 0: with 3 quests completed, marks 0 to 2 are done.
    const bool done = m_index < PrestigeManager::instance().GetQuestsCompleted();
    SetActive(reachedIcon, !done);
    SetActive(pendingIcon, done);
}

void MilestoneProgressionMarkCellLayout::PopulateCells(const DataList& cellDatas, bool sort) {
    const int count = static_cast<int>(cellDatas.size());
    const float width = GetMarksOffset(count);
    // Places follow the order of the list, not the entries' own index, and a null entry leaves its
    // segment empty. Three entries on a width of 300 start at 0, 100 and 200.
    for (int i = 0; i < count; ++i)
        if (Data* mark = cellDatas[i].get()) {
            mark->anchoredPosition = {width * i, 0};
            mark->sizeDelta = {width, node().size().y};
        }
    BaseCellLayout::PopulateCells(cellDatas, sort);
}
