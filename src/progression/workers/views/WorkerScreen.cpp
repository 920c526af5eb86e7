/*
 * Lists the workers as sorted cards and tracks whether the screen is the active one. Populate
 * fills the cells once; card and level events, the sort toggles and changes of the active screen
 * then all lead to RefreshCellLayout. Leaving the screen clears the unseen workers, which is what
 * removes their marks.
 */
#include "progression/workers/views/WorkerScreen.h"

#include "engine/scene/ViewBinding.h"
#include "progression/workers/WorkerManager.h"
#include "ui/core/ViewManager.h"
#include "ui/inventory/ResourceCell.h"
#include "ui/links/DeepLinkHelper.h"
#include "ui/links/DeepLinkPanel.h"

DESCRIBE(WorkerScreen, BaseScreen, workerResource, cellLayout, shopLinkPanel, OnSortByInvestmentToggleChanged,
         OnSortByRarityToggleChanged);

bool WorkerScreen::CanLinkToShop() {
    return DeepLinkHelper::CanLinkToShop();
}

void WorkerScreen::OnCreate() {
    Listen(WorkerManager::workerCardModifiedEvent, &WorkerScreen::RefreshCellLayout);
    Listen(WorkerManager::workerLevelUpEvent, &WorkerScreen::RefreshCellLayout);
    // Any screen that loads reports here, so another screen's loading marks this one as inactive.
    Listen(ViewManager::screenLoadedEvent, [this](BaseScreen& screen) { SetIsActiveScreen(&screen == this); });
    Listen(ViewManager::activeScreenUnloadedEvent,
           [this] { SetIsActiveScreen(ViewManager::instance().activeScreen() == this); });
}

Routine WorkerScreen::Populate() {
    if (workerResource)
        workerResource->Populate(std::make_shared<ResourceCellData>(WorkerManager::LEVEL_UP_RESOURCE));
    if (cellLayout)
        cellLayout->PopulateCells(WorkerManager::instance().workerConfigs());
    // This has to follow the filling of the cells, because populating a panel hides its new mark.
    RefreshCellLayout();
    if (shopLinkPanel)
        shopLinkPanel->Populate(className(), [] { DeepLinkHelper::LoadShopScreen(WorkerManager::SHOP_CATEGORY); });
    co_await NextFrame();
}

void WorkerScreen::RefreshCellLayout() {
    if (!cellLayout)
        return;
    cellLayout->SortCells(m_sortByInvestment ? WorkerCellLayout::SortByInvestmentComparer
                                             : WorkerCellLayout::SortByRarityComparer);
    cellLayout->RefreshCells();
    // The marks are set from the current unseen list on each pass, so a cleared list hides them
    // all.
    const std::vector<std::string> unseen = WorkerManager::instance().GetUnseenWorkers();
    for (WorkerCell* cell : cellLayout->GetCells())
        if (cell->workerPanel)
            cell->workerPanel->SetNewImageVisible(Contains(unseen, cell->GetId()));
}

void WorkerScreen::OnSortByInvestmentToggleChanged(bool isOn) {
    m_sortByInvestment = isOn;
    RefreshCellLayout();
}

void WorkerScreen::SetIsActiveScreen(bool isActiveScreen) {
    // The exchange stores the new state and gives the old one, so repeated events change nothing.
    // In particular, a first call with false does not clear the unseen workers.
    if (std::exchange(m_isActiveScreen, isActiveScreen) == isActiveScreen)
        return;
    // Clearing comes before the refresh below, which reads the unseen list to set the marks.
    if (!isActiveScreen)
        WorkerManager::instance().ClearUnseenWorkers();
    // The screen is populated once and then kept, while the tutorials go on and open the shop.
    SetActive(shopLinkPanel, CanLinkToShop(), true);
    RefreshCellLayout();
}
