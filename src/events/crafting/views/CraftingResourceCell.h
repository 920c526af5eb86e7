#pragma once

#include "ui/inventory/ResourceCell.h"

class Image;
class Label;

/// A crafting resource across the top of the crafting dialog: the resource on the background of the recipes it pays
/// for. Tapped, it says what it is and how it is earned.
class CraftingResourceCell : public ResourceCell {
public:
    static constexpr const char* BACKGROUND_PREFIX = "CraftinResourceBackground_";

    void Populate(std::shared_ptr<ResourceCellData> cellData) override;
    void RefreshInfo();
    /// What the resource is and how it is earned, in the tooltip by the cell; nothing when there is nothing to say.
    void ShowInfo();

    Ref<Label> infoText;
    Ref<Image> background;
};
