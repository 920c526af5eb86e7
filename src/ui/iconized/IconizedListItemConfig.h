#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Collections.h"

/// One line of an iconized list, by the keys of its sprite and texts.
struct IconizedListItemConfig {
    std::string GetEventSuffix() const;
    Sprite LoadIcon() const;
    std::string LocalizeName() const;
    bool HasDescription() const;
    std::string LocalizeDescription() const;
    StringMap<std::string> GetReplacements() const;

    /// Every key gets "_" and the template name of the live event that the player is eligible for.
    bool appendEventTemplateName = false;
    std::string iconKey;
    /// Used without an `iconKey`.
    std::string iconName;
    std::string nameKey;
    std::string descriptionKey;
    /// From a placeholder's name to the key of its text.
    StringMap<std::string> replacementKeys;
};
