/*
 * Derives an event's sprites, promotion view and texts from its template name, and collects its
 * file names by reflection. Each lookup joins a fixed prefix to `name`, so renaming a template
 * means renaming its assets and text keys too.
 */
#include "events/UserEventTemplateConfig.h"

#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"

// `GetConfigFileNames` reads each field of this list as a `std::string`, so a member of another
// type must not be added without changing that method.
DESCRIBE(UserEventTemplateConfig, void, name, narratorName, crafting, gachaBoxes, investments, items, prestige,
         resources, shop, trophies, workers, abilities, loot, rewardVideos, adHocReward, idle, subscriptions, traits,
         tutorials, leaderboard, progressionLeaderboard, session, rewards, eventPass);

StringMap<std::string> UserEventTemplateConfig::GetConfigFileNames() const {
    StringMap<std::string> files;
    // The cast only serves `locate`; the fields are read and not written.
    auto* self = const_cast<UserEventTemplateConfig*>(this);
    for (const Field& field : TypeOf<UserEventTemplateConfig>().fields)
        files[std::string(field.name)] = *static_cast<const std::string*>(field.locate(self));
    return files;
}

Sprite UserEventTemplateConfig::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite("UserEventIcon_", name);
}

Sprite UserEventTemplateConfig::GetBanner() const {
    return SpriteManager::instance().LoadPrefixedSprite("UserEventBanner_", name);
}

Template UserEventTemplateConfig::GetPromoPrefab() const {
    PrefabManager& prefabs = PrefabManager::instance();
    const std::string prefabName = prefabs.GetPrefixedPrefabName("UserEventPromo_", name);
    // An event without a promotion view gives an empty template, which the board's locator tests
    // for before it makes a clone.
    return prefabName.empty() ? Template() : prefabs.GetPrefab(prefabName);
}

std::string UserEventTemplateConfig::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText("EventName_", name);
}

std::string UserEventTemplateConfig::LocalizeDescription() const {
    return LocalizationManager::instance().GetPrefixedText("EventDescription_", name);
}
