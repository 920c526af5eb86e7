#include "services/inbox/views/InboxButtonNotificationDot.h"

#include "engine/scene/ViewBinding.h"
#include "services/inbox/InboxManager.h"

DESCRIBE(InboxButtonNotificationDot, BaseNotificationDot);

Routine InboxButtonNotificationDot::ShouldShowRedDot() {
    // Until the inbox is up the answer stays the last one it gave.
    if (InboxManager& inbox = InboxManager::instance(); inbox.initialized())
        shouldShowRedDotResult = inbox.HasUnclaimedInboxItems();
    else
        shouldShowRedDotResult = displayRedDot();
    co_await NextFrame();
}
