#include "shop/subscriptions/SubscriptionReward.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "shop/subscriptions/SubscriptionManager.h"

DESCRIBE(SubscriptionReward, BaseReward, name);

bool SubscriptionReward::Grant(const Application& application, Outcome&) const {
    if (application.count != 1)
        Log::Warning("{} does not support applicationCount parameter.", className());
    if (!Require("name", !name.empty()))
        return false;
    SubscriptionManager::instance().StartSubscription(name);
    return true;
}

Sprite SubscriptionReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite("SubscriptionIcon_", name);
}

std::string SubscriptionReward::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("SubscriptionName_", name);
}

StringMap<std::string> SubscriptionReward::GetLocalizationReplacements(int) const {
    return {{"subscription", LocalizeName()}};
}
