#include "events/pass/EventPassReward.h"

#include "content/assets/SpriteManager.h"
#include "engine/reflect/Describe.h"
#include "events/pass/EventPassManager.h"

DESCRIBE(EventPassReward, UnlockReward);

bool EventPassReward::Grant(const Application&, Outcome&) const {
    EventPassManager::instance().GrantEventPass(name);
    return true;
}

Sprite EventPassReward::GetIcon() const {
    // Each festival's pass wears its own emblem; the plain ticket stands for a festival without one.
    return SpriteManager::instance().LoadPrefixedSprite("EventPassIcon_", name, false, KeyVariant::EventFirst);
}
