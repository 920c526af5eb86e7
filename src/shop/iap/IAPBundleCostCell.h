#pragma once

#include "ui/cells/BaseCellLayout.h"

class Label;

/// The store's price of a real-money bundle, or why it cannot be bought now. A cell shown before the store came up gets
/// the price once it does.
class IAPBundleCostCell : public BaseCell<ICellData> {
public:
    struct CellData : ICellData {
        std::string GetId() const override { return iapBundleName; }

        std::string iapBundleName;
    };

    void Populate(std::shared_ptr<ICellData> cellData) override;
    void Refresh() override { ShowPrice(); }
    void OnLateInitialization() { ShowPrice(); }

    Ref<Label> costText;
    std::string iapBundleName;
    /// In currency units.
    double amount = 0;

protected:
    void OnCreate() override;

private:
    void ShowPrice();
};
