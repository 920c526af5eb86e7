/*
 * Copies the data into the cell's widgets, and answers the getters from those widgets rather than
 * from the data. The widgets are optional to the getters, which return a default when theirs is
 * missing.
 */
#include "ui/cells/IconAndLabelCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/effects/ScaleTween.h"

DESCRIBE(IconAndLabelCell, BaseBehaviour, background, icon, label, subLabel, iconScaleTween);
DESCRIBE(IconAndLabelCellLayout, AnyCellLayout);

void IconAndLabelCell::Populate(std::shared_ptr<IconAndLabelCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    // These three run for null data too, so a reused cell drops its earlier icon and texts; the
    // background and label colour are then left alone.
    SetIconSprite(data ? data->iconSprite : nullptr);
    SetLabelText(data ? data->labelText : "");
    SetSubLabelText(data ? data->subLabelText : "");
    if (!data)
        return;
    // No value of the background colour means "keep", so it is set on each fill that has data.
    SetBackgroundColor(data->backgroundColor);
    if (data->backgroundSprite)
        SetBackgroundSprite(data->backgroundSprite);
    if (data->labelColor != Color::Clear())
        SetLabelColor(data->labelColor);
}

void IconAndLabelCell::TweenIcon() {
    if (iconScaleTween)
        iconScaleTween->StartTween();
}

Color IconAndLabelCell::backgroundColor() const {
    return background ? background->color : Color::Clear();
}

Sprite IconAndLabelCell::backgroundSprite() const {
    return background ? background->sprite : nullptr;
}

Sprite IconAndLabelCell::iconSprite() const {
    return icon ? icon->sprite : nullptr;
}

Color IconAndLabelCell::labelColor() const {
    return label ? label->color : Color::White();
}

std::string IconAndLabelCell::labelText() const {
    return label ? label->text : "";
}

std::string IconAndLabelCell::subLabelText() const {
    return subLabel ? subLabel->text : "";
}

void IconAndLabelCell::HideIconWithoutSprite() {
    // Looks at the sprite now in the widget, so it must run after Populate has set the icon.
    SetActive(icon, iconSprite() != nullptr, true);
}
