#include "services/gamenews/GameNewsDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(GameNewsCell, BaseBehaviour, titleText, descriptionText);
DESCRIBE(GameNewsCellLayout, AnyCellLayout);
DESCRIBE(GameNewsDialog, BaseDialog, cellLayout, OnForumsClick);
DESCRIBE(GameNewsButtonNotificationDot, BaseNotificationDot);

void GameNewsCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
}

void GameNewsDialog::OnStart() {
    BaseDialog::OnStart();
    Populate();
}

void GameNewsDialog::Populate() {}

void GameNewsDialog::OnForumsClick() {}

void GameNewsButtonNotificationDot::OnEnable() {}

void GameNewsButtonNotificationDot::OnDisable() {
    BaseNotificationDot::OnDisable();
}

Routine GameNewsButtonNotificationDot::ShouldShowRedDot() {
    co_await NextFrame();
}

GameNewsDialog* DialogHelper::DisplayGameNewsDialog(bool hideCurrentDialog) {
    return Display<GameNewsDialog>(hideCurrentDialog);
}
