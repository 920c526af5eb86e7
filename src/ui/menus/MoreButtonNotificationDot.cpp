#include "ui/menus/MoreButtonNotificationDot.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "framework/BaseBehaviour.h"
#include "services/publisher/PellavanceManager.h"

DESCRIBE(MoreButtonNotificationDot, BaseNotificationDot, activeDotImage, inactiveDotImage);

Routine MoreButtonNotificationDot::ShouldShowRedDot() {
    // TODO(inbox): first, InboxManager::HasUnclaimedInboxItems.
    const PellavanceManager& publisher = PellavanceManager::instance();
    shouldShowRedDotResult = publisher.initialized() && publisher.ShouldShowLoginBonusRedDot();
    RefreshButton(shouldShowRedDotResult);
    co_await NextFrame();
}

void MoreButtonNotificationDot::RefreshButton(bool showRedDot) {
    BaseBehaviour::SetActive(activeDotImage, showRedDot, true);
    BaseBehaviour::SetActive(inactiveDotImage, !showRedDot, true);
}
