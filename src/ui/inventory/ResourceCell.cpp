/*
 * Shows one resource's icon and amount and redraws the amount when that resource changes. Populate
 * copies the cell data into the cell's own fields, and Refresh, the event handler and the click
 * then work from those fields alone. The layout turns a plain list of names into cell data that
 * share one click listener.
 */
#include "ui/inventory/ResourceCell.h"

#include "content/assets/SpriteManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "state/resources/ResourceManager.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

DESCRIBE(ResourceCell, BaseBehaviour, iconAndAmount, resourceName, refreshAmountDelay, OnClick);
DESCRIBE(ResourceCellLayout, AnyCellLayout);

void ResourceCell::OnCreate() {
    // The event reports changes to other resources too, so the handler compares names before it
    // refreshes.
    Listen(ResourceManager::resourceAmountModifiedEvent, &ResourceCell::OnResourceAmountModified);
}

void ResourceCell::Populate(std::shared_ptr<ResourceCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    // Null data falls back to a blank record, so a cell that is filled again does not keep the
    // listener or delay of its earlier resource.
    const ResourceCellData shown = data ? *data : ResourceCellData("");
    resourceName = shown.resourceName;
    clickListener = shown.clickListener;
    refreshAmountDelay = shown.refreshAmountDelay;
    // A target also proves that iconAndAmount is set, which the next line dereferences without a
    // check of its own.
    if (Node* icon = GetDooberTarget()) {
        iconAndAmount->SetIconSprite(SpriteManager::instance().GetResourceIcon(resourceName));
        icon->SetActive(true);
    }
    Refresh();
}

void ResourceCell::Refresh() {
    if (iconAndAmount)
        iconAndAmount->RefreshAmount(ResourceManager::instance().GetResourceAmount(resourceName), refreshAmountDelay);
}

void ResourceCell::OnResourceAmountModified(const std::string& modifiedName, double) {
    if (modifiedName == resourceName)
        Refresh();
}

void ResourceCell::OnClick() {
    // Calls a copy, since the listener gets this cell and may populate it again, which would
    // replace clickListener in the middle of the call.
    if (const ResourceCellDelegate listener = clickListener)
        listener(*this);
}

Node* ResourceCell::GetDooberTarget() const {
    return iconAndAmount && iconAndAmount->icon ? &iconAndAmount->icon->node() : nullptr;
}

void ResourceCellLayout::PopulateCells(const std::vector<std::string>& resourceNames,
                                       const ResourceCellDelegate& clickListener) {
    DataList cellDatas;
    for (const std::string& name : resourceNames)
        cellDatas.push_back(std::make_shared<ResourceCellData>(name, clickListener));
    // Picks the base overload that takes a DataList, so this is not recursion.
    PopulateCells(cellDatas);
}
