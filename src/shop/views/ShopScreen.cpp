/*
 * Fills the shop's list of categories, keeps its cells fresh and scrolls to a category on request.
 * Populate builds the cells and sets m_populated, after which OnUpdate refreshes them through the
 * throttle that both share. Screen events track whether the shop is the active screen, which
 * decides if leaving marks the dynamic sale as seen. A scroll request runs at once while the node
 * is active, and otherwise waits in m_categoryWhenShown for OnEnable.
 */
#include "shop/views/ShopScreen.h"

#include "ads/offerwall/OfferWallManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/ScrollView.h"
#include "shop/ShopManager.h"
#include "shop/views/ShopCategoryCell.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/links/DeepLinkPanel.h"

DESCRIBE(ShopScreen, BaseScreen, scrollRect, scrollRectContent, shopCategoryCellLayout, offerWallLinkPanel,
         scrollToVerticalOffset, MoveToShopCategory);

void ShopScreen::OnCreate() {
    Listen(ViewManager::screenLoadedEvent, &ShopScreen::OnScreenLoaded);
    Listen(ViewManager::activeScreenWillUnloadEvent, &ShopScreen::OnActiveScreenWillUnload);
}

Routine ShopScreen::Populate() {
    // Holds back OnUpdate until the routine has passed its one-frame wait at the end.
    m_populated = false;
    if (shopCategoryCellLayout) {
        // The list is built once: a population that follows a refresh within the second keeps it.
        if (m_refresh.Every(UPDATE_INTERVAL)) {
            const auto& categories = ShopManager::instance().GetShopCategoryConfigs();
            shopCategoryCellLayout->PopulateCells(
                ShopCategoryCellLayout::DataList(categories.begin(), categories.end()), true);
        }
    }
    if (offerWallLinkPanel) {
        offerWallLinkPanel->Populate(className(), Guard(&ShopScreen::OnOfferWallLinkClick));
        // At the end of the list, after the categories.
        offerWallLinkPanel->node().SetAsLastSibling();
    }
    co_await NextFrame();
    m_populated = true;
}

Routine ShopScreen::Unpopulate() {
    co_await NextFrame();
}

void ShopScreen::OnUpdate() {
    if (!m_populated || !shopCategoryCellLayout || !node().activeInHierarchy())
        return;
    if (m_refresh.Every(UPDATE_INTERVAL))
        RefreshCells();
}

void ShopScreen::RefreshCells() {
    if (shopCategoryCellLayout)
        shopCategoryCellLayout->RefreshCells();
}

void ShopScreen::OnScreenLoaded(BaseScreen& screen) {
    // The cells are refreshed whichever screen has loaded; the flag below is set for this one
    // alone.
    RefreshCells();
    if (&screen == this)
        m_isActiveScreen = true;
}

void ShopScreen::OnActiveScreenWillUnload() {
    // The event does not say which screen is leaving, so the flag set on load tells whether it is
    // the shop. The sale counts as seen when a cell for it exists, whether or not the player
    // scrolled to it.
    if (m_isActiveScreen && shopCategoryCellLayout)
        for (ShopCategoryCell* cell : shopCategoryCellLayout->GetCells())
            if (cell->data && cell->data->name == "DynamicSale")
                ShopManager::instance().MarkDynamicSaleSeen();
    m_isActiveScreen = false;
}

void ShopScreen::MoveToShopCategory(std::string categoryName) {
    // A kept screen hears of its load before it is shown again, and a hidden one runs no routine.
    if (!node().activeInHierarchy()) {
        // One request is held at a time: a second call while hidden replaces the first.
        m_categoryWhenShown = std::move(categoryName);
        return;
    }
    StartRoutine(ScrollToCategory(std::move(categoryName)));
}

void ShopScreen::OnEnable() {
    // The exchange empties the request as it is taken, so showing the screen again later does not
    // repeat the scroll.
    if (auto category = std::exchange(m_categoryWhenShown, std::nullopt))
        StartRoutine(ScrollToCategory(std::move(*category)));
}

Routine ShopScreen::ScrollToCategory(std::string categoryName) {
    if (!shopCategoryCellLayout || !scrollRectContent)
        co_return;
    Node& content = *scrollRectContent;
    if (categoryName.empty()) {
        content.SetPosition({content.position().x, 0});
        co_return;
    }
    // Cell positions are read further down, so the layout is rebuilt and given until the end of
    // the frame to settle first.
    Layout::Rebuild(content);
    co_await EndOfFrame();
    // The bound nodes may have gone during the wait, so they are tested again before use.
    if (!scrollRectContent || !shopCategoryCellLayout)
        co_return;
    for (ShopCategoryCell* cell : shopCategoryCellLayout->GetCells())
        if (cell->data && cell->data->name == categoryName)
            content.SetPosition({content.position().x, scrollToVerticalOffset - cell->node().localPosition().y});
}

void ShopScreen::OnOfferWallLinkClick() {
    OfferWallManager& offerWall = OfferWallManager::instance();
    if (offerWall.IsOfferWallAvailable())
        return offerWall.DisplayOfferWall("ShopDialog");
    LocalizationManager& texts = LocalizationManager::instance();
    DialogHelper::DisplayAlertDialog(
        texts.GetText("AlertMessage_OfferWallTitle"), texts.GetText("AlertMessage_OfferWallUnavailable"), [] {}, false,
        true);
}
