/*
 * Shows a black-market card in the shop with the worker's own cell inside it. Populate builds that
 * inner cell from the worker whose name the item carries, and worker events and Refresh then
 * update it through RefreshWorkerCell. The purchase button follows the sale state, while a click
 * on the worker opens the details dialog on its own terms.
 */
#include "shop/views/WorkerCardShopItemCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/views/WorkerCell.h"
#include "shop/views/ShopItemUIHelper.h"
#include "shop/views/ShopViewKinds.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(WorkerCardShopItemCell, ShopItemCell, workerCellPrefab, workerCellContainer, OnWorkerCardClick);

void WorkerCardShopItemCell::OnCreate() {
    ShopItemCell::OnCreate();
    Listen(WorkerManager::workerLevelUpEvent, &WorkerCardShopItemCell::OnWorkerLevelUpEvent);
    // Both events share one handler, since either can change what the worker's cell shows.
    Listen(WorkerManager::workerCardModifiedEvent, &WorkerCardShopItemCell::OnWorkerLevelUpEvent);
}

void WorkerCardShopItemCell::Populate(std::shared_ptr<IShopItemConfig> item) {
    ShopItemCell::Populate(item);
    if (!ShopViewKinds::IsBlackMarketCard(item.get())) {
        workerCardShopItemConfig = nullptr;
        if (item)
            Log::Warning("Cannot to load WorkerPanel for {}; type is not supported", item->typeInfo().name);
        return;
    }
    workerCardShopItemConfig = item;
    if (!workerCellContainer)
        return Log::Warning("Cannot to load WorkerPanel; workerCellContainer is not set");
    if (!workerCellPrefab)
        return Log::Warning("Cannot to load WorkerPanel; workerCellPrefab is not set");
    // The item's name doubles as the worker's name for this lookup.
    workerConfig = WorkerManager::instance().GetWorkerConfig(item->GetName(), true);
    if (!workerConfig)
        return;
    // The cell from an earlier call is destroyed before a new one is made; otherwise the container
    // would gather one more with each call.
    if (workerCell)
        workerCell->node().Destroy();
    workerCell = workerCellPrefab.Instantiate<WorkerCell>(workerCellContainer.get());
    if (workerCell)
        workerCell->Populate(workerConfig);
    RefreshWorkerCell();
}

void WorkerCardShopItemCell::Refresh() {
    ShopItemCell::Refresh();
    RefreshWorkerCell();
}

void WorkerCardShopItemCell::SetInteractable() {
    // The purchase button alone: the worker's picture opens the worker's details whether or not the card sells.
    const std::optional<Refusal> offSale = OffSale();
    ShowSaleState(offSale);
    // The button needs both: no refusal from OffSale and an item that the helper calls
    // interactable.
    if (purchaseButton)
        BaseBehaviour::SetInteractable(&purchaseButton->node(),
                                       !offSale && ShopItemUIHelper::IsInteractable(data.get()));
}

void WorkerCardShopItemCell::OnWorkerCardClick() {
    if (workerConfig)
        DialogHelper::DisplayWorkerInfoDialog(workerConfig, true);
}

void WorkerCardShopItemCell::OnWorkerLevelUpEvent(const std::string& /*workerName*/, int /*amount*/) {
    // The arguments are ignored, so the cell refreshes for a change to any worker, not just its
    // own.
    RefreshWorkerCell();
}

void WorkerCardShopItemCell::RefreshWorkerCell() {
    // The listeners are in place from OnCreate, so an event can arrive before Populate has made a
    // cell.
    if (!workerCell)
        return;
    workerCell->Refresh();
    // The overlay is switched off after the refresh, so that it ends up hidden whatever the
    // refresh did to it.
    if (workerCell->workerPanel)
        workerCell->workerPanel->DisplayOverlay(false);
}
