/*
 * Lights the dot when the inbox has unclaimed items or a login bonus is waiting. The answer is
 * worked out afresh on each run and shown at once by swapping two images.
 */
#include "ui/menus/MoreButtonNotificationDot.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "framework/BaseBehaviour.h"
#include "services/inbox/InboxManager.h"
#include "services/publisher/PellavanceManager.h"

DESCRIBE(MoreButtonNotificationDot, BaseNotificationDot, activeDotImage, inactiveDotImage);

Routine MoreButtonNotificationDot::ShouldShowRedDot() {
    InboxManager& inbox = InboxManager::instance();
    const PellavanceManager& publisher = PellavanceManager::instance();
    // Each manager is asked only once initialized, so one that is not ready counts as having
    // nothing.
    shouldShowRedDotResult = (inbox.initialized() && inbox.HasUnclaimedInboxItems()) ||
                             (publisher.initialized() && publisher.ShouldShowLoginBonusRedDot());
    RefreshButton(shouldShowRedDotResult);
    co_await NextFrame();
}

void MoreButtonNotificationDot::RefreshButton(bool showRedDot) {
    // The images take opposite states, so one replaces the other.
    BaseBehaviour::SetActive(activeDotImage, showRedDot, true);
    BaseBehaviour::SetActive(inactiveDotImage, !showRedDot, true);
}
