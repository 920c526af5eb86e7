/*
 * Shows one decoration in the homebase list and passes taps on to the widget and the screen.
 * Populate has to come first: it takes the data and caches the frame image that SetColor paints.
 * The marks, the footer and the gray effect are switched from outside through the setters;
 * Populate leaves them as they are.
 */
#include "meta/homebase/views/HomebaseCell.h"

#include "content/assets/SpriteManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteEffects.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "meta/homebase/views/HomebaseWidget.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/views/AmountCells.h"
#include "shop/config/ShopItemKinds.h"

DESCRIBE(HomebaseCell, BaseBehaviour, prefabContainer, itemPurchasedFxContainer, select, footer, checkmark,
         itemCostCell, grayFxCell, grayFxItem, OnClick);
DESCRIBE(HomebaseWidgetCellLayout, AnyCellLayout);

namespace {

/// The first image named so below the node, at any depth, switched off or not.
Image* FindIcon(const Node& container) {
    // The container is skipped even when it bears the icon's name itself.
    for (Image* image : container.GetComponentsInChildren<Image>(Include::Inactive))
        if (&image->node() != &container && image->node().name() == HomebaseCell::ICON_IMAGE)
            return image;
    return nullptr;
}

} // namespace

void HomebaseCell::Populate(std::shared_ptr<HomebaseCellData> cellData) {
    // The argument is moved from here, so everything below reads the inherited `data` instead.
    BaseCell::Populate(std::move(cellData));
    if (!data)
        return;
    // Overrides the value the data came with; a cell that should refuse taps has to be marked so
    // after Populate.
    data->isSelectable = true;
    m_selectImage = select ? select->GetComponent<Image>() : nullptr;
    if (!prefabContainer)
        return;
    prefabContainer->SetActive(true);
    if (Image* icon = FindIcon(*prefabContainer))
        icon->sprite = SpriteManager::instance().LoadPrefixedSprite("HomebaseItemIcon_", data->cellName);
}

void HomebaseCell::OnClick() {
    if (!data || !data->isSelectable || !data->homebaseWidget)
        return;
    HomebaseWidget& widget = *data->homebaseWidget;
    // A tap needs the widget, but the screen is optional: without it the item is selected and not
    // previewed. The slot id is read from the widget after the selection has been made.
    widget.SelectItemCell(data->cellName);
    if (data->homebaseScreen)
        data->homebaseScreen->SetItemInSlot(widget.currentSlotId, data->cellName);
}

void HomebaseCell::SetActiveFooter(bool active) {
    SetActive(footer.get(), active, true);
    // The price is looked up only when the footer is shown. An item for which GetItemPrice answers
    // null leaves the cost cell's content unchanged.
    if (!active || !itemCostCell || !data)
        return;
    if (const auto price = HomebaseManager::instance().GetItemPrice(data->cellName))
        itemCostCell->Populate(std::make_shared<ResourceCost>(price->resourceCostName, price->resourceCostAmount));
}

void HomebaseCell::SetPuchasedFx(bool active) {
    SetActive(itemPurchasedFxContainer.get(), active, true);
}

void HomebaseCell::SetCheckMark(bool active) {
    SetActive(checkmark.get(), active, true);
}

void HomebaseCell::SetGray(bool gray) {
    // Each effect is optional, so a cell may gray its frame, its item, both or neither.
    for (GrayscaleEffect* effect : {grayFxCell.get(), grayFxItem.get()})
        if (effect)
            effect->SetEnabled(gray);
}

void HomebaseCell::SetColor(Color color) {
    // Has no effect before Populate, or when the select node is unset or carries no image.
    if (m_selectImage)
        m_selectImage->color = color;
}

HomebaseCell* HomebaseWidgetCellLayout::GetHomebaseCell(const std::string& itemId) const {
    // Cells without data are passed over, since there is no id to compare.
    for (HomebaseCell* cell : GetCells())
        if (cell->data && cell->data->cellName == itemId)
            return cell;
    return nullptr;
}
