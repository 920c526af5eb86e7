/*
 * Declares a cell for one resource, the data that fills it and a layout that builds such cells
 * from resource names. The resource name serves as the data's id and as the key by which the cell
 * looks up its amount. Callers can pass bare names, or build the data themselves when they need a
 * refreshAmountDelay.
 */
#pragma once

#include "ui/cells/BaseCellLayout.h"

class IconAndAmountBehaviour;
class ResourceCell;

using ResourceCellDelegate = std::function<void(ResourceCell&)>;

struct ResourceCellData : ICellData {
    // Inside the parentheses the names mean the parameters, which are moved into the fields that
    // they hide.
    explicit ResourceCellData(std::string resourceName, ResourceCellDelegate clickListener = {})
        : resourceName(std::move(resourceName)), clickListener(std::move(clickListener)) {}

    std::string GetId() const override { return resourceName; }

    std::string resourceName;
    ResourceCellDelegate clickListener;
    /// The seconds before a new amount is shown.
    float refreshAmountDelay = 0;
};

/// A resource's icon and its amount, kept up to date.
class ResourceCell : public BaseCell<ResourceCellData> {
public:
    void Populate(std::shared_ptr<ResourceCellData> cellData) override;
    void Refresh() override;
    void OnClick();
    /// Where flying reward icons land.
    Node* GetDooberTarget() const;

    Ref<IconAndAmountBehaviour> iconAndAmount;
    std::string resourceName;
    ResourceCellDelegate clickListener;
    float refreshAmountDelay = 0;

protected:
    void OnCreate() override;
    virtual void OnResourceAmountModified(const std::string& modifiedName, double resourceValue);
};

class ResourceCellLayout : public BaseCellLayout<ResourceCell> {
public:
    using BaseCellLayout::PopulateCells;
    // Would hide the base class's PopulateCells without the using declaration above, and its own
    // body relies on that one.
    void PopulateCells(const std::vector<std::string>& resourceNames, const ResourceCellDelegate& clickListener = {});
};
