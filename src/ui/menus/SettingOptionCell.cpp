/*
 * Shows one setting from its data record. Populate fills in the text and sprites, then Refresh
 * picks which icon and switch position are visible; a click calls the record's callback, flips the
 * record and refreshes again.
 */
#include "ui/menus/SettingOptionCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(SettingOptionCell, BaseBehaviour, optionButton, optionIconOn, optionIconOff, descriptionText, switchOn,
         switchOff, OnToggleButtonClick);
DESCRIBE(SettingOptionCellLayout, AnyCellLayout);

void SettingOptionCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (data) {
        SetText(descriptionText, data->localizedDescription);
        // A missing sprite leaves the image as it was, and Refresh then keeps that image hidden.
        if (data->optionIconOff)
            SetSprite(optionIconOff, data->optionIconOff);
        if (data->optionIconOn)
            SetSprite(optionIconOn, data->optionIconOn);
    }
    Refresh();
}

void SettingOptionCell::Refresh() {
    if (!data)
        return;
    SetActive(optionIconOff, !data->optionOn && data->optionIconOff);
    SetActive(optionIconOn, data->optionOn && data->optionIconOn);
    SetActive(switchOff, data->isToggle && !data->optionOn, true);
    SetActive(switchOn, data->isToggle && data->optionOn, true);
}

void SettingOptionCell::OnToggleButtonClick() {
    if (!data)
        return;
    if (data->onOptionButtonClick)
        data->onOptionButtonClick(data->name);
    // The callback hands back no new state, so the switch flips its own record.
    if (data->isToggle)
        data->optionOn = !data->optionOn;
    Refresh();
}
