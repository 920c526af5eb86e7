/*
 * Fills one row of the inbox list from an item and hands its claim to InboxManager. Populate keeps
 * the item it was given, and both the claim button and the layout's search for a cell go by that
 * same pointer.
 */
#include "services/inbox/views/InboxCell.h"

#include "content/assets/SpriteManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/IReward.h"

DESCRIBE(InboxCell, BaseBehaviour, iconImage, nameText, descriptionText, OnClaimClick);
DESCRIBE(InboxCellLayout, AnyCellLayout);

void InboxCell::Populate(std::shared_ptr<InboxItemModel> item) {
    BaseCell::Populate(item);
    inboxItem = std::move(item);
    if (!inboxItem)
        return;
    const Sprite icon = inboxItem->reward ? inboxItem->reward->GetIcon() : Sprite();
    // An item without a reward, or whose icon is the missing sprite, hides the image instead of
    // showing a placeholder.
    const bool hasIcon = icon && icon != SpriteManager::instance().missingSprite;
    SetActive(iconImage, hasIcon, true);
    if (hasIcon)
        SetSprite(iconImage, icon);
    SetText(nameText, inboxItem->LocalizeName());
    SetText(descriptionText, inboxItem->LocalizeDescription());
}

void InboxCell::OnClaimClick() {
    InboxManager::instance().ClaimInboxItem(inboxItem);
}

InboxCell* InboxCellLayout::GetCell(const std::shared_ptr<InboxItemModel>& item) const {
    for (InboxCell* cell : GetCells())
        if (cell->inboxItem == item)
            return cell;
    return nullptr;
}
