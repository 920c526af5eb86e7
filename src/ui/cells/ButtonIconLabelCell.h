#pragma once

#include <any>

#include "ui/cells/IconAndLabelCell.h"

/// An icon-and-label cell that shows a button when its data has a click handler.
class ButtonIconLabelCell : public IconAndLabelCell {
public:
    using ClickHandler = std::function<void(ButtonIconLabelCell&)>;

    struct CellData : IconAndLabelCellData {
        /// Whatever the handler needs.
        std::any data;
        ClickHandler clickEvent;
    };

    void Populate(std::shared_ptr<IconAndLabelCellData> cellData) override;
    void OnClick();

    ClickHandler clickEvent;
    Ref<Node> buttonContainer;
};
