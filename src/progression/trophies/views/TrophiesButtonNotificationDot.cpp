/*
 * Lights the dot from the unclaimed rewards that TrophyManager reports for one type. Closing the
 * trophies dialog asks for a new check, as rewards may have been claimed in it.
 */
#include "progression/trophies/views/TrophiesButtonNotificationDot.h"

#include "engine/scene/ViewBinding.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/TrophiesDialog.h"

DESCRIBE(TrophiesButtonNotificationDot, BaseNotificationDot, trophyType);

void TrophiesButtonNotificationDot::OnCreate() {
    Listen(BaseDialog::OnDialogClosed, [this](BaseDialog& dialog) {
        if (dialog.Is<TrophiesDialog>())
            ForceRefreshOnNextUpdate();
    });
}

Routine TrophiesButtonNotificationDot::ShouldShowRedDot() {
    // Until the manager is initialized, the previous result stands.
    if (const TrophyManager& trophies = TrophyManager::instance(); trophies.initialized())
        shouldShowRedDotResult = (trophyType != TrophyType::DAILY || trophies.IsDailyUnlocked()) &&
                                 trophies.HasUnclaimedTrophies(trophyType);
    co_await NextFrame();
}
