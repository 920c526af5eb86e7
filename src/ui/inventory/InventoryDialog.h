#pragma once

#include "ui/cells/BaseCellLayoutDialog.h"
#include "ui/inventory/InventoryCells.h"
#include "ui/notices/BaseNotificationDot.h"

/// Lists the player's subscriptions and items. It fills itself: `ViewManager::StackDialog` is all it takes.
class InventoryDialog : public BaseCellLayoutDialog<InventoryCellLayout> {
public:
    void Populate();

    /// Shown in place of an empty list.
    Ref<Node> emptyNotice;

private:
    void OnStart() override;
};

/// On the button that opens the inventory, while that holds something the player has not seen.
class InventoryButtonNotificationDot : public BaseNotificationDot {
private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShouldShowRedDot() override;
};
