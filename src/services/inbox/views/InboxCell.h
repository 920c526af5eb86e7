#pragma once

#include "services/inbox/InboxManager.h"
#include "ui/cells/BaseCellLayout.h"

class Image;
class Label;

/// One unclaimed grant, with its claim button.
class InboxCell : public BaseCell<InboxItemModel> {
public:
    void Populate(std::shared_ptr<InboxItemModel> item) override;
    void OnClaimClick();

    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    /// The item shown.
    std::shared_ptr<InboxItemModel> inboxItem;
};

/// Items have no ids, so a cell is found by its item.
class InboxCellLayout : public BaseCellLayout<InboxCell> {
public:
    /// The first live cell that shows that very item, or null.
    InboxCell* GetCell(const std::shared_ptr<InboxItemModel>& item) const;
    using BaseCellLayout::GetCell;
};
