#pragma once

#include "ui/cells/BaseCellLayoutDialog.h"
#include "ui/notices/BaseNotificationDot.h"

/// One article of the game news, by its id.
struct GameNewsCellData : ICellData {
    GameNewsCellData() = default;
    explicit GameNewsCellData(std::string articleId) : article(std::move(articleId)) {}
    std::string GetId() const override { return article; }

    std::string article;
};

class GameNewsCell : public BaseCell<GameNewsCellData> {
public:
    void Populate(std::shared_ptr<CellData> cellData) override;

    Ref<Label> titleText;
    Ref<Label> descriptionText;
    /// Empty without data.
    std::string article;
};

class GameNewsCellLayout : public BaseCellLayout<GameNewsCell> {};

/// The articles, newest first, and a button to the forum. Opening it marks them seen.
class GameNewsDialog : public BaseCellLayoutDialog<GameNewsCellLayout> {
public:
    void Populate();
    void OnForumsClick();

private:
    void OnStart() override;
};

/// On the button that opens the game news, while the newest article is unseen.
class GameNewsButtonNotificationDot : public BaseNotificationDot {
private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShouldShowRedDot() override;
};
