#pragma once

#include "shop/views/PurchaseStartConfirmDialog.h"

/// The confirmation of a black-market card: the worker's own cell stands in for the item's picture.
class SmartWorkerPurchaseStartConfirmDialog : public PurchaseStartConfirmDialog {
public:
    void Populate(std::shared_ptr<ConfirmDialog::Options> options) override;
    /// The worker cell's template; none when it is not set.
    Template GetShopItemPrefab(const IShopItemConfig& item) const override;

    Template workerCellPrefab;
};
