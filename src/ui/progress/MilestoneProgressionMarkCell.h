#pragma once

#include "ui/cells/BaseCellLayout.h"

struct MilestoneProgressionMarkCellData : ICellData {
    std::string GetId() const override { return std::to_string(index); }

    int index = 0;
    /// Null keeps the template's.
    Sprite reachedIcon;
    Sprite pendingIcon;
    /// The layout fills these in.
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
};

/// A mark on a bar for one quest of the prestige level.
class MilestoneProgressionMarkCell : public BaseCell<MilestoneProgressionMarkCellData> {
public:
    void Populate(std::shared_ptr<MilestoneProgressionMarkCellData> cellData) override;
    void Refresh() override;

    /// Despite its name, shown while the quest is still to be done.
    Ref<Image> reachedIcon;
    /// Shown once the quest is done.
    Ref<Image> pendingIcon;

private:
    /// The share of its segment that a mark covers at most.
    static constexpr float FILLED_SHARE = 0.8f;

    void OnCreate() override;
    void FitIcons(float cellWidth);

    int m_index = -1;
    Vec2 m_iconSize;
};

/// Stands its marks at the starts of equal segments of its own width.
class MilestoneProgressionMarkCellLayout : public BaseCellLayout<MilestoneProgressionMarkCell> {
public:
    void PopulateCells(const DataList& cellDatas, bool sort = true) override;
    float GetMarksOffset(int count) const { return count > 0 ? node().size().x / count : 0; }
};
