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
    static constexpr const char* INBOX_BUTTON = "InboxButton";
    static constexpr const char* INBOX_BADGE = "InboxButtonNotificationDot";
    static constexpr const char* GAME_NEWS_BUTTON = "GameNewsButton";
    static constexpr const char* GAME_NEWS_BADGE = "GameNewsButtonNotificationDot";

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
    /// Where the buttons of the inbox and the game news carry their dots.
    Ref<Node> notificationContainer;

private:
    void OnUpdate() override;
    void AddBadge(std::string_view badgeClass);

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
