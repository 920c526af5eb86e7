#pragma once

#include "ui/cells/BaseCellLayout.h"

struct DebugButtonCellData : ICellData {
    DebugButtonCellData(std::string name, Action callback) : name(std::move(name)), callback(std::move(callback)) {}
    std::string GetId() const override { return name; }

    std::string name;
    Action callback;
};

/// A button of the developer dialog, with the text "ButtonText_" + name and, if there is one, the sprite
/// "ButtonIcon_" + name.
class DebugButtonCell : public BaseCell<DebugButtonCellData> {
public:
    void Populate(std::shared_ptr<CellData> cellData) override;
    void OnClick();

    Ref<Image> buttonIcon;
    Ref<Label> buttonText;
};

class DebugButtonCellLayout : public BaseCellLayout<DebugButtonCell> {};
