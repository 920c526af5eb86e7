#pragma once

#include "ui/cells/BaseCell.h"

class Label;

struct IAPBundleCostCellData : ICellData {
    std::string GetId() const override { return iapBundleName; }

    std::string iapBundleName;
};

/// The store's price of a bundle. A cell shown before the store came up takes the price once it does.
class IAPBundleCostCell : public BaseCell<IAPBundleCostCellData> {
public:
    void Populate(std::shared_ptr<CellData> cellData) override;
    void Refresh() override;

    Ref<Label> costText;
    std::string iapBundleName;
    /// In currency units.
    double amount = 0;

private:
    void OnCreate() override;
    void OnLateInitialization() { Refresh(); }
};
