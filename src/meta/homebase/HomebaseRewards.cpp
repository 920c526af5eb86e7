/*
 * Turns the two homebase rewards into entries of the player's homebase and supplies their icons
 * and names. Grant makes the change: it refuses an empty or already owned id, then hands over to
 * HomebaseManager, which updates the model. A refusal returns false before anything has been
 * added.
 */
#include "meta/homebase/HomebaseRewards.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "meta/homebase/HomebaseManager.h"

DESCRIBE(HomebaseSlotReward, BaseReward, slotId, freeItems);
DESCRIBE(HomebaseItemReward, BaseReward, itemId);

bool HomebaseSlotReward::Grant(const Application&, Outcome&) const {
    if (slotId.empty()) {
        Log::Warning("Cannot apply slot reward because ID is null");
        return false;
    }
    HomebaseManager& homebase = HomebaseManager::instance();
    // AddSlotModel skips an owned slot too, but silently; testing here is what lets Grant answer
    // false.
    if (homebase.IsSlotOwned(slotId)) {
        Log::Warning("cannot apply slot reward because slot {}is already owned", slotId);
        return false;
    }
    homebase.AddSlotModel(slotId, freeItems);
    return true;
}

bool HomebaseSlotReward::IsNew() const {
    return HomebaseManager::instance().IsSlotOwned(slotId);
}

Sprite HomebaseSlotReward::GetIcon() const {
    SpriteManager& sprites = SpriteManager::instance();
    // For slot "porch" the slot prefix is tried first. If that finds nothing and freeItems starts
    // with "lamp", the item prefix is tried with "lamp".
    if (Sprite icon = sprites.LoadPrefixedSprite(SLOT_ICON_PREFIX, slotId, true))
        return icon;
    // Calling front() on an empty list is undefined, so a slot without free items ends with no
    // icon.
    if (freeItems.empty())
        return nullptr;
    return sprites.LoadPrefixedSprite(HomebaseItemReward::ITEM_ICON_PREFIX, freeItems.front());
}

std::string HomebaseSlotReward::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText(HomebaseTags::HOMEBASE_PREFIX, slotId);
}

bool HomebaseItemReward::Grant(const Application&, Outcome&) const {
    if (!Require("itemId", !itemId.empty()))
        return false;
    HomebaseManager& homebase = HomebaseManager::instance();
    // Ownership is per homebase and not per slot, so an item listed under several slots is still
    // granted only once.
    if (homebase.IsItemOwned(itemId)) {
        Log::Warning("Cannot apply item reward because item {} is already owned", itemId);
        return false;
    }
    homebase.AddItemModel(itemId);
    return true;
}

bool HomebaseItemReward::IsNew() const {
    return HomebaseManager::instance().IsItemOwned(itemId);
}

Sprite HomebaseItemReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite(ITEM_ICON_PREFIX, itemId);
}

// Slots and items share one text prefix, so a slot and an item with the same id would show the
// same name.
std::string HomebaseItemReward::LocalizeName() const {
    return LocalizationManager::instance().GetPrefixedText(HomebaseTags::HOMEBASE_PREFIX, itemId);
}
