#include "events/pass/EventPassReward.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "events/pass/EventPassManager.h"

DESCRIBE(EventPassReward, BaseReward, name);

bool EventPassReward::Grant(const Application&, Outcome&) const {
    EventPassManager::instance().GrantEventPass(name);
    return true;
}

Sprite EventPassReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite("EventPassIcon_", name);
}

std::string EventPassReward::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("EventPassName_", name);
}

StringMap<std::string> EventPassReward::GetLocalizationReplacements(int) const {
    return {{"pass", LocalizeName()}};
}
