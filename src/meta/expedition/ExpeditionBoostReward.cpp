#include "meta/expedition/ExpeditionBoostReward.h"

#include "engine/reflect/Describe.h"
#include "meta/expedition/ExpeditionManager.h"

DESCRIBE(ExpeditionBoostReward, UnlockReward, duration);

bool ExpeditionBoostReward::Grant(const Application&, Outcome&) const {
    // One boost whatever the count: a second grant starts it again rather than adding to it.
    ExpeditionManager::instance().ActivatePremium(duration);
    return true;
}
