#pragma once

#include "progression/workers/views/WorkerPanel.h"
#include "ui/cells/BaseCellLayout.h"

/// A worker's card in a list. A click opens the worker's dialog.
class WorkerCell : public BaseCell<const WorkerConfig> {
public:
    void Populate(std::shared_ptr<const WorkerConfig> workerConfig) override;
    void Refresh() override;
    void OnClick();
    /// More cumulative cards first, then by name.
    int CompareTo(const WorkerCell& other) const;

    Ref<WorkerPanel> workerPanel;
};

class WorkerCellLayout : public BaseCellLayout<WorkerCell> {
public:
    /// Owned workers first, then by the board position of their investment, by rarity and by name.
    static bool SortByInvestmentComparer(const WorkerCell& a, const WorkerCell& b);
    /// Owned workers first, then by rarity and by name.
    static bool SortByRarityComparer(const WorkerCell& a, const WorkerCell& b);
};
