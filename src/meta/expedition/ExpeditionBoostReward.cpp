#include "meta/expedition/ExpeditionBoostReward.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "meta/expedition/ExpeditionManager.h"

DESCRIBE(ExpeditionBoostReward, BaseReward, name, duration);

bool ExpeditionBoostReward::Grant(const Application&, Outcome&) const {
    // One boost whatever the count: a second grant starts it again rather than adding to it.
    ExpeditionManager::instance().ActivatePremium(duration);
    return true;
}

Sprite ExpeditionBoostReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite("SubscriptionIcon_", name);
}

std::string ExpeditionBoostReward::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("SubscriptionName_", name);
}

StringMap<std::string> ExpeditionBoostReward::GetLocalizationReplacements(int) const {
    return {{"subscription", LocalizeName()}};
}
