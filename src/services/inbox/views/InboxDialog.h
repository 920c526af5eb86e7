#pragma once

#include <map>
#include <optional>

#include "services/inbox/views/InboxCell.h"
#include "ui/cells/BaseCellLayoutDialog.h"
#include "ui/dialogs/DialogHelper.h"

/// Lists the unclaimed grants, one cell each, and claims them one by one or all at once. It follows the inbox's
/// events for its whole life, so that a grant that arrives while it is open shows at once.
class Button;

class InboxDialog : public BaseCellLayoutDialog<InboxCellLayout> {
public:
    /// Both are accepted and not used.
    void Populate(const std::string& origin = {}, const std::string& content = {});
    void Refresh();
    /// The operators' items first, then the main game's or, in a live event, the event's.
    InboxItems GetInboxItemsToShow();
    /// Null, after a warning, without a cell layout.
    InboxCell* GetCell(const std::shared_ptr<InboxItemModel>& item) const;
    void ClaimAll();

    void OnInboxItemAdded(const std::shared_ptr<InboxItemModel>& item, InboxType type);
    void OnInboxItemRemoved(const std::shared_ptr<InboxItemModel>& item, InboxType type);
    void OnInboxItemClaimed(const std::shared_ptr<InboxItemModel>& item, InboxType type);

    /// Shown while the list is empty.
    Ref<Label> emptyText;
    /// Taps nothing while the list is empty.
    Ref<Button> claimAllButton;

private:
    void OnCreate() override;
    /// Whether the dialog lists an item of that inbox.
    bool Shows(const InboxItemModel& item, InboxType type) const;
    void RemoveCellOf(const std::shared_ptr<InboxItemModel>& item);
    /// The empty text and the claim-all button follow whether the list has a cell.
    void ShowWhetherEmpty();

    /// The unclaimed items by inbox, none until first needed.
    std::optional<std::map<InboxType, InboxItems>> m_inboxItems;
    bool m_showUserEventInbox = false;
};
