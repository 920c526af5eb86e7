/*
 * Resolves a list item's config into a sprite and texts, and fills the cell's widgets from them.
 */
#include "ui/iconized/IconizedListCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/iconized/IconizedListItemConfig.h"

DESCRIBE(IconizedListCell, BaseBehaviour, iconImage, nameText, descriptionText);
DESCRIBE(IconizedListCellLayout, AnyCellLayout);

// Icon and texts are looked up once, here, so a later change of language or event needs new data.
IconizedListCellData::IconizedListCellData(const IconizedListItemConfig& config)
    : IconizedListCellData(config.LoadIcon(), config.LocalizeName(),
                           config.HasDescription() ? config.LocalizeDescription() : "") {}

void IconizedListCell::Populate(std::shared_ptr<IconizedListCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    // Without data a blank line is used, so a refilled cell keeps nothing from its previous
    // content.
    const IconizedListCellData line = data ? *data : IconizedListCellData();
    SetSprite(iconImage, line.icon, !line.icon);
    SetComponentEnabled(iconImage, line.icon != nullptr, !line.icon);
    SetText(nameText, line.name);
    SetText(descriptionText, line.description, line.description.empty());
    SetActive(descriptionText, !line.description.empty(), true);
}
