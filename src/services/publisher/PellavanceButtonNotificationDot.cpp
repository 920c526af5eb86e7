#include "services/publisher/PellavanceButtonNotificationDot.h"

#include "engine/scene/ViewBinding.h"
#include "services/publisher/PellavanceManager.h"

DESCRIBE(PellavanceButtonNotificationDot, BaseNotificationDot);

Routine PellavanceButtonNotificationDot::ShouldShowRedDot() {
    if (const PellavanceManager& publisher = PellavanceManager::instance(); publisher.initialized())
        shouldShowRedDotResult |= publisher.ShouldShowLoginBonusRedDot();
    co_await NextFrame();
}
