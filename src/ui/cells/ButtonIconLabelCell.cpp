/*
 * Fills the cell through its base class, then takes the click handler from the data; the handler's
 * presence decides whether the button shows.
 */
#include "ui/cells/ButtonIconLabelCell.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(ButtonIconLabelCell, IconAndLabelCell, buttonContainer, OnClick);

void ButtonIconLabelCell::Populate(std::shared_ptr<IconAndLabelCellData> cellData) {
    IconAndLabelCell::Populate(std::move(cellData));
    // Plain IconAndLabelCellData fails the cast, which leaves the cell without a handler.
    const auto* own = dynamic_cast<const CellData*>(data.get());
    clickEvent = own ? own->clickEvent : nullptr;
    HideIconWithoutSprite();
    SetActive(buttonContainer, clickEvent != nullptr);
}

void ButtonIconLabelCell::OnClick() {
    // A copy, since the handler may populate the cell anew.
    if (const ClickHandler handler = clickEvent)
        handler(*this);
}
