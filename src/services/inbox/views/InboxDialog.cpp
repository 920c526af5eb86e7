/*
 * Shows the unclaimed items that InboxManager lists for the current mode and keeps the cells in
 * step with its events. Populate fixes the mode and builds the list through Refresh; after that,
 * events add or remove single cells. The items are cached by inbox, and each event drops the cache
 * so that the next rebuild asks the manager again. Claims go out to the manager and come back as
 * events, which is what takes their cells away.
 */
#include "services/inbox/views/InboxDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"

DESCRIBE(InboxDialog, BaseDialog, cellLayout, emptyText, claimAllButton, ClaimAll);

InboxDialog* DialogHelper::DisplayInboxDialog(const std::string& origin) {
    return Display<InboxDialog>(true, origin);
}

void InboxDialog::OnCreate() {
    BaseDialog::OnCreate();
    Listen(InboxManager::inboxItemAddedEvent, &InboxDialog::OnInboxItemAdded);
    Listen(InboxManager::inboxItemRemovedEvent, &InboxDialog::OnInboxItemRemoved);
    Listen(InboxManager::inboxItemClaimedEvent, &InboxDialog::OnInboxItemClaimed);
}

void InboxDialog::Populate(const std::string& /*origin*/, const std::string& /*content*/) {
    SetDefaultTitleText();
    m_showUserEventInbox = GameManager::CurrentMode() == GameMode::UserEvent;
    // Without this, a dialog populated again would list the items cached earlier.
    m_inboxItems.reset();
    Refresh();
}

void InboxDialog::Refresh() {
    PopulateCells(GetInboxItemsToShow());
    ShowWhetherEmpty();
}

void InboxDialog::ShowWhetherEmpty() {
    const bool empty = GetCellCount() == 0;
    SetActive(emptyText, empty, true);
    if (claimAllButton)
        SetInteractable(claimAllButton.get(), !empty, true);
}

// Reads through the cache. If the manager has no items to give, the cache stays empty, so the list
// is blank now and the next call asks again.
InboxItems InboxDialog::GetInboxItemsToShow() {
    if (!m_inboxItems)
        m_inboxItems = InboxManager::instance().GetUnclaimedInboxItemsByType();
    if (!m_inboxItems)
        return {};

    InboxItems shown;
    const auto append = [&](InboxType type) {
        if (const auto found = m_inboxItems->find(type); found != m_inboxItems->end())
            for (const auto& item : found->second)
                if (item && Shows(*item, type))
                    shown.push_back(item);
    };
    append(InboxType::Admin);
    if (m_showUserEventInbox) {
        append(InboxType::UserEvent);
    } else {
        append(InboxType::Default);
        append(InboxType::Global);
    }
    return shown;
}

bool InboxDialog::Shows(const InboxItemModel& item, InboxType type) const {
    return InboxManager::IsListed(item, type, m_showUserEventInbox);
}

InboxCell* InboxDialog::GetCell(const std::shared_ptr<InboxItemModel>& item) const {
    return Can("get cell") ? cellLayout->GetCell(item) : nullptr;
}

void InboxDialog::ClaimAll() {
    InboxManager::instance().ClaimAndDisplayAllInboxItems();
}

void InboxDialog::OnInboxItemAdded(const std::shared_ptr<InboxItemModel>& item, InboxType type) {
    // Dropped even when the item is not shown in this mode, because the cache holds the items of
    // every inbox before that filter.
    m_inboxItems.reset();
    if (item && Shows(*item, type)) {
        AddCell(item);
        ShowWhetherEmpty();
    }
}

void InboxDialog::OnInboxItemRemoved(const std::shared_ptr<InboxItemModel>& item, InboxType /*type*/) {
    m_inboxItems.reset();
    RemoveCellOf(item);
}

void InboxDialog::OnInboxItemClaimed(const std::shared_ptr<InboxItemModel>& item, InboxType /*type*/) {
    m_inboxItems.reset();
    RemoveCellOf(item);
}

// Whatever inbox it came from, an item that leaves the inbox leaves the list: an operators' item is shown in both
// modes, so testing the type against the mode would keep its cell in a live event.
void InboxDialog::RemoveCellOf(const std::shared_ptr<InboxItemModel>& item) {
    // An item that has no cell, such as one of the other mode, changes nothing here.
    if (InboxCell* cell = GetCell(item)) {
        RemoveCell(cell, false);
        ShowWhetherEmpty();
    }
}
