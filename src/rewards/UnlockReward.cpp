/*
 * Finds the icon and the texts of an unlock by joining its `name` to the prefixes that a subclass
 * passes to the constructor, so subclasses need no lookups of their own.
 */
#include "rewards/UnlockReward.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"

DESCRIBE(UnlockReward, BaseReward, name);

Sprite UnlockReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite(m_keys.iconPrefix, name);
}

std::string UnlockReward::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText(m_keys.namePrefix, name);
}

StringMap<std::string> UnlockReward::GetLocalizationReplacements(int) const {
    return {{m_keys.replacement, LocalizeName()}};
}
