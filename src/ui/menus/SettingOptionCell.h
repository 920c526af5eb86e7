#pragma once

#include "ui/cells/BaseCellLayout.h"

struct SettingOptionCellData : ICellData {
    std::string GetId() const override { return name; }

    std::string name;
    std::string localizedDescription;
    bool optionOn = false;
    Sprite optionIconOff;
    Sprite optionIconOn;
    std::function<void(const std::string& optionName)> onOptionButtonClick;
    /// A switch, and not a plain button.
    bool isToggle = true;
};

/// One setting. It flips its own state on a click, as the preference behind it does.
class SettingOptionCell : public BaseCell<SettingOptionCellData> {
public:
    void Populate(std::shared_ptr<CellData> cellData) override;
    void Refresh() override;
    void OnToggleButtonClick();

    Ref<Button> optionButton;
    Ref<Image> optionIconOn;
    Ref<Image> optionIconOff;
    Ref<Label> descriptionText;
    /// The two positions of the switch. A plain button shows neither.
    Ref<Node> switchOn;
    Ref<Node> switchOff;
};

class SettingOptionCellLayout : public BaseCellLayout<SettingOptionCell> {};
