#include "events/pass/EventPassReward.h"

#include "engine/reflect/Describe.h"
#include "events/pass/EventPassManager.h"

DESCRIBE(EventPassReward, UnlockReward);

bool EventPassReward::Grant(const Application&, Outcome&) const {
    EventPassManager::instance().GrantEventPass(name);
    return true;
}
