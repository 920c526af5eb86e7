#pragma once

#include "ui/cells/BaseCellLayoutDialog.h"

struct TimeTravelCellData : ICellData {
    std::string GetId() const override { return std::to_string(duration); }

    /// In seconds.
    int duration = 0;
    Action clickListener;
};

class TimeTravelCell : public BaseCell<TimeTravelCellData> {
public:
    void Populate(std::shared_ptr<CellData> cellData) override;
    /// Moves server time ahead at once.
    void OnClick();

    Ref<Label> labelText;
};

class TimeTravelCellLayout : public BaseCellLayout<TimeTravelCell> {};

/// A developer's list of jumps in time, under the total travelled so far.
class TimeTravelDialog : public BaseCellLayoutDialog<TimeTravelCellLayout> {
public:
    static constexpr int DURATIONS[] = {1800, 3600, 7200, 14400, 28800, 86400, 604800, 2592000, 15552000, 31536000};

    void Populate();
    void OnCellClicked() { Close(); }

    Ref<Label> headerText;
};
