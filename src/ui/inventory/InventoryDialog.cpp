/*
 * Fills the inventory dialog with a cell for each active subscription and then for the items worth
 * showing, and works out when the button that opens the dialog wears a dot. List and dot draw on
 * the same two managers. While enabled, the dot also listens for closing dialogs and asks for a
 * fresh check when the closed one is the inventory.
 */
#include "ui/inventory/InventoryDialog.h"

#include "engine/scene/ViewBinding.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/items/ItemManager.h"

DESCRIBE(InventoryDialog, BaseDialog, cellLayout, emptyNotice);
DESCRIBE(InventoryButtonNotificationDot, BaseNotificationDot);

namespace {

// Used by both the list and the dot, so the dot does not answer for an item type that the dialog
// leaves out.
constexpr ItemType TYPES_TO_DISPLAY[] = {ItemType::Simple, ItemType::EventBadge};

} // namespace

void InventoryDialog::OnStart() {
    BaseDialog::OnStart();
    Populate();
}

void InventoryDialog::Populate() {
    ClearCells();
    for (const auto& subscription : SubscriptionManager::instance().GetActiveSubscriptionConfigs())
        AddCell(subscription);
    const ItemManager& items = ItemManager::instance();
    // An item with a count of 0 gets a cell only if it is alwaysVisible; with a count of 1 it gets
    // one either way.
    for (const auto& item : items.GetAvailableItemConfigs(TYPES_TO_DISPLAY))
        if (item->alwaysVisible || items.GetItemCount(*item) > 0)
            AddCell(item);
    SetActive(emptyNotice, GetCellCount() == 0);
}

void InventoryButtonNotificationDot::OnEnable() {
    Listen(BaseDialog::OnDialogClosed, [this](BaseDialog& dialog) {
        if (dialog.Is<InventoryDialog>())
            ForceRefreshOnNextUpdate();
    });
}

void InventoryButtonNotificationDot::OnDisable() {
    BaseNotificationDot::OnDisable();
    StopListening(BaseDialog::OnDialogClosed);
}

Routine InventoryButtonNotificationDot::ShouldShowRedDot() {
    const ItemManager& items = ItemManager::instance();
    const SubscriptionManager& subscriptions = SubscriptionManager::instance();
    // A manager is queried only once it is initialized; until then it counts as having nothing
    // new.
    shouldShowRedDotResult = shouldShowRedDotResult ||
                             (items.initialized() && items.IsAnyItemMarkedNew(TYPES_TO_DISPLAY)) ||
                             (subscriptions.initialized() && subscriptions.IsAnySubscriptionMarkedNew());
    co_await NextFrame();
}
