/*
 * Picks an inventory row's prefab by the runtime type of its data and fills the rows that hold
 * items. Data travels as the general cell type, so the layout and the cell each cast it back
 * before use.
 */
#include "ui/inventory/InventoryCells.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/items/ItemManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/notices/NotificationDotUtil.h"

DESCRIBE(BaseInventoryCell, BaseBehaviour);
DESCRIBE(ItemInventoryCell, BaseInventoryCell, iconImage, nameText, descriptionText, countText, infoButton,
         OnInfoClick);
DESCRIBE(InventoryCellLayout, AnyCellLayout, itemInventoryCellPrefab, subscriptionInventoryCellPrefab);

namespace {

// Shared by the check that shows the info button and the dialog that it opens, which must look for
// the same text.
constexpr std::string_view INFO_PREFIX = "ItemInfo_";

} // namespace

void ItemInventoryCell::Populate(std::shared_ptr<ICellData> cellData) {
    BaseInventoryCell::Populate(std::move(cellData));
    // Reads the data that the base call has just stored. For anything but an item the widgets stay
    // as they are.
    const auto itemConfig = std::dynamic_pointer_cast<ItemConfig>(data);
    if (!itemConfig)
        return;
    const ItemConfig& item = *itemConfig;
    ItemManager& items = ItemManager::instance();
    LocalizationManager& texts = LocalizationManager::instance();

    SetSprite(iconImage, SpriteManager::instance().LoadPrefixedSpriteForCurrentGameMode("ItemIcon_", item.name));
    SetText(nameText, texts.GetItemName(item.name));
    SetText(descriptionText, texts.GetPrefixedText("ItemDescription_", item.name));
    const int count = items.GetItemCount(item);
    // A limit of 0 or less counts as none: 3 items read "3 / 10" with a limit of 10, but just "3"
    // with a limit of 0.
    SetText(countText, item.limit > 0 ? fmt::format("{} / {}", count, item.limit) : std::to_string(count));
    SetActive(infoButton, texts.HasPrefixedText(INFO_PREFIX, item.name));

    if (items.IsItemMarkedNew(item)) {
        NotificationDotUtil::SetNotificationDotVisibility(&node(), true);
        // Filling the cell thus changes the item's state, so Populate should not be called merely
        // to measure or preload a row.
        items.MarkItemAsOld(item);
    }
}

void ItemInventoryCell::OnInfoClick() {
    LocalizationManager& texts = LocalizationManager::instance();
    if (const auto itemConfig = std::dynamic_pointer_cast<ItemConfig>(data))
        DialogHelper::DisplayAlertDialog(texts.GetItemName(itemConfig->name),
                                         texts.GetPrefixedText(INFO_PREFIX, itemConfig->name), nullptr);
}

// A new kind of row needs its own branch and prefab here; until then it gets a warning and an
// empty template.
Template InventoryCellLayout::GetCellPrefab(const ICellData& cellData) const {
    if (dynamic_cast<const ItemConfig*>(&cellData))
        return itemInventoryCellPrefab;
    if (dynamic_cast<const SubscriptionConfig*>(&cellData))
        return subscriptionInventoryCellPrefab;
    Log::Warning("Cannot get cell prefab; unhandled cellData type {}.", ClassNameOf(typeid(cellData)));
    return {};
}
