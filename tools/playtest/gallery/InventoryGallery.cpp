/*
 * Sets the count of every configured item to 1 before opening the inventory, so the picture does
 * not depend on earlier play.
 */
#include "playtest/gallery/Gallery.h"
#include "state/items/ItemManager.h"
#include "ui/core/ViewManager.h"
#include "ui/inventory/InventoryDialog.h"

namespace {

const GalleryEntry INVENTORY("InventoryDialog", [](Playtest&) {
    ItemManager& items = ItemManager::instance();
    for (const auto& item : items.GetItemConfigs())
        items.SetItemCount(*item, 1);
    ViewManager::instance().StackDialog<InventoryDialog>(false);
});

} // namespace
