/*
 * Looks up the sprite and texts behind a list item's keys, anew on each call. The event suffix
 * goes on the icon, name and description keys, but not on iconName or the replacement keys.
 */
#include "ui/iconized/IconizedListItemConfig.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/game/GameModeRecord.h"

DESCRIBE(IconizedListItemConfig, void, appendEventTemplateName, iconKey, iconName, nameKey, descriptionKey,
         replacementKeys);

std::string IconizedListItemConfig::GetEventSuffix() const {
    const std::string name = appendEventTemplateName ? GameModeRecord::current().GetEligibleTemplateName() : "";
    // For the key "Gift", a template named "Spring" leads to "Gift_Spring"; without a template the
    // key stays "Gift".
    return name.empty() ? "" : "_" + name;
}

Sprite IconizedListItemConfig::LoadIcon() const {
    SpriteManager& sprites = SpriteManager::instance();
    // A key is translated to a sprite name first, while iconName already is one.
    const std::string name = iconKey.empty() ? iconName : sprites.GetSpriteName(iconKey + GetEventSuffix());
    return name.empty() ? nullptr : sprites.LoadSprite(name);
}

std::string IconizedListItemConfig::LocalizeName() const {
    return LocalizationManager::instance().GetText(nameKey + GetEventSuffix(), GetReplacements());
}

bool IconizedListItemConfig::HasDescription() const {
    // Tests the same suffixed key that LocalizeDescription reads, so a description that exists
    // only under the plain key does not count during an event.
    return !descriptionKey.empty() && LocalizationManager::instance().HasText(descriptionKey + GetEventSuffix());
}

std::string IconizedListItemConfig::LocalizeDescription() const {
    if (descriptionKey.empty())
        return {};
    return LocalizationManager::instance().GetText(descriptionKey + GetEventSuffix(), GetReplacements());
}

StringMap<std::string> IconizedListItemConfig::GetReplacements() const {
    Replacements replacements;
    // These texts are fetched without replacements of their own, so placeholders do not nest.
    for (const auto& [placeholder, key] : replacementKeys)
        replacements[placeholder] = LocalizationManager::instance().GetText(key);
    return replacements;
}
