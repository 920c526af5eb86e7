#pragma once

#include "engine/scene/Throttle.h"
#include "ui/cells/BaseCellLayout.h"

class MoreButtonCell;

struct MoreButtonCellData : ICellData {
    std::string GetId() const override { return name; }

    std::string name;
    /// Empty for a button that has only its icon.
    std::string lableText;
    Sprite icon;
    /// A developer's button.
    bool debug = false;
    std::function<void(MoreButtonCell&)> onUpdate;
    std::function<void(MoreButtonCell&)> onClick;
};

/// One button of the More screen's grid. It refreshes every second.
class MoreButtonCell : public BaseCell<MoreButtonCellData> {
public:
    static constexpr float UPDATE_INTERVAL = 1;

    void Populate(std::shared_ptr<CellData> cellData) override;
    void Refresh() override;
    void OnClick();
    /// Shows the label with that text, or hides it for none.
    void SetLableText(const std::string& text);

    Ref<Image> background;
    Ref<Image> buttonIcon;
    Ref<Label> buttonText;
    Sprite debugSpriteBackground;
    Sprite defaultSpriteBackground;
    /// Where a button carries the badge of the template "<name>NotificationDot", when there is one.
    Ref<Node> notificationContainer;

private:
    void OnUpdate() override;

    Throttle m_refresh;
};

class MoreButtonCellLayout : public BaseCellLayout<MoreButtonCell> {};

struct MoreButtonsCellData : ICellData {
    std::string GetId() const override { return {}; }

    MoreButtonCellLayout::DataList moreButtonCellDatas;
};

/// One row of the grid.
class MoreButtonsCell : public BaseCell<MoreButtonsCellData> {
public:
    void Populate(std::shared_ptr<CellData> cellData) override;

    Ref<MoreButtonCellLayout> moreButtonCellLayout;
};

class MoreButtonsCellLayout : public BaseCellLayout<MoreButtonsCell> {};
