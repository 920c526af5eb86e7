/*
 * Shows the game news and keeps the button's dot in step with it. Starting the dialog fills the
 * cells from GameNewsManager and then stores the newest article as seen; closing it makes the dot
 * ask the manager again.
 */
#include "services/gamenews/GameNewsDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/platform/ExternalAddress.h"
#include "services/gamenews/GameNewsManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(GameNewsCell, BaseBehaviour, titleText, descriptionText);
DESCRIBE(GameNewsCellLayout, AnyCellLayout);
DESCRIBE(GameNewsDialog, BaseDialog, cellLayout, OnForumsClick);
DESCRIBE(GameNewsButtonNotificationDot, BaseNotificationDot);

void GameNewsCell::Populate(std::shared_ptr<CellData> cellData) {
    // The base call comes first because `data` is read right after it. The argument is moved away
    // here and must not be used below.
    BaseCell::Populate(std::move(cellData));
    article = data ? data->article : std::string();
    LocalizationManager& texts = LocalizationManager::instance();
    SetText(titleText, texts.GetPrefixedText(GameNewsManager::TITLE_PREFIX, article));
    SetText(descriptionText, texts.GetPrefixedText(GameNewsManager::DESCRIPTION_PREFIX, article));
}

void GameNewsDialog::OnStart() {
    BaseDialog::OnStart();
    Populate();
}

void GameNewsDialog::Populate() {
    GameNewsManager& news = GameNewsManager::instance();
    // GetArticles returns a copy, so both reverse iterators have to come from this one local
    // vector. Ids a, b, c become cells c, b, a.
    const std::vector<std::string> articles = news.GetArticles();
    GameNewsCellLayout::DataList cells;
    for (auto article = articles.rbegin(); article != articles.rend(); ++article)
        cells.push_back(std::make_shared<GameNewsCellData>(*article));
    PopulateCells(cells);
    news.SetLastArticleSeen();
}

void GameNewsDialog::OnForumsClick() {
    if (const auto& config = GameNewsManager::instance().config)
        ExternalAddress::Open(config->forumLink);
}

void GameNewsButtonNotificationDot::OnEnable() {
    Listen(BaseDialog::OnDialogClosed, [this](BaseDialog& dialog) {
        if (dialog.Is<GameNewsDialog>())
            ForceRefreshOnNextUpdate();
    });
}

void GameNewsButtonNotificationDot::OnDisable() {
    BaseNotificationDot::OnDisable();
    StopListening(BaseDialog::OnDialogClosed);
}

Routine GameNewsButtonNotificationDot::ShouldShowRedDot() {
    // Until the manager is initialized the previous result stays as it is, because the
    // configuration may not be loaded yet. The answer is handed over in the member, not as a
    // return value.
    if (const GameNewsManager& news = GameNewsManager::instance(); news.initialized())
        shouldShowRedDotResult = news.HasUnseenArticles();
    co_await NextFrame();
}

GameNewsDialog* DialogHelper::DisplayGameNewsDialog(bool hideCurrentDialog) {
    return ViewManager::instance().StackDialog<GameNewsDialog>(hideCurrentDialog);
}
