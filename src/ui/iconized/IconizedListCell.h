/*
 * Declares a bullet line's data, its cell and their layout. Data built from a config is resolved
 * up front, so the cell only hands finished values to its widgets.
 */
#pragma once

#include "ui/cells/BaseCellLayout.h"

struct IconizedListItemConfig;

struct IconizedListCellData : ICellData {
    IconizedListCellData() = default;
    IconizedListCellData(Sprite icon, std::string name, std::string description = {})
        : icon(std::move(icon)), name(std::move(name)), description(std::move(description)) {}
    explicit IconizedListCellData(const IconizedListItemConfig& config);

    // The same for each line, so lines cannot be told apart by id.
    std::string GetId() const override { return {}; }

    Sprite icon;
    std::string name;
    std::string description;
};

/// One line of a bullet list: an icon, a name and perhaps a description.
class IconizedListCell : public BaseCell<IconizedListCellData> {
public:
    void Populate(std::shared_ptr<IconizedListCellData> cellData) override;

    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
};

// Gives the template a named type to describe.
class IconizedListCellLayout : public BaseCellLayout<IconizedListCell> {};
