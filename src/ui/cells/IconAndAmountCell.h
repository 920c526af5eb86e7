#pragma once

#include <map>

#include "ui/cells/BaseCellLayout.h"

class IconAndAmountBehaviour;

struct IconAndAmountCellData : ICellData {
    std::string GetId() const override { return {}; }

    Sprite icon;
    double amount = 0;
    Color amountIncrementColor;
    Color amountDecrementColor;
    bool tweenAmount = false;
    bool tweenIcon = false;
};

class IconAndAmountCell : public BaseCell<IconAndAmountCellData> {
public:
    void Populate(std::shared_ptr<IconAndAmountCellData> cellData) override;
    void RefreshAmount(double amount);
    void SetOriginalLabelColor(Color color);

    Ref<IconAndAmountBehaviour> iconAndAmount;
    /// The last amount given, though the label may still be counting to it.
    double displayedAmount = 0;
};

class IconAndAmountCellLayout : public BaseCellLayout<IconAndAmountCell> {
public:
    /// By the cells' places; one beyond the list is skipped.
    void RefreshAmount(const std::map<int, double>& amounts);
};
