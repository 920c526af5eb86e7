#pragma once

#include "ui/cells/BaseCellLayout.h"

/// A row of the inventory: an item or a subscription.
class BaseInventoryCell : public BaseCell<ICellData> {};

class ItemInventoryCell : public BaseInventoryCell {
public:
    /// Marks the item as seen, so that its red dot shows this once.
    void Populate(std::shared_ptr<ICellData> cellData) override;
    void OnInfoClick();

    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    Ref<Label> countText;
    Ref<Button> infoButton;
};

class InventoryCellLayout : public BaseCellLayout<BaseInventoryCell> {
public:
    Template GetCellPrefab(const ICellData& cellData) const override;

    Template itemInventoryCellPrefab;
    Template subscriptionInventoryCellPrefab;
};
