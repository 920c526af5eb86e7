/*
 * Ties a condition to the state of a shop item: Check asks ShopManager whether the item is active,
 * and Force works on the item's own prerequisites instead of setting a state directly.
 */
#include "shop/ShopItemActivePrerequisite.h"

#include "engine/reflect/Describe.h"
#include "shop/ShopManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(ShopItemActivePrerequisite, BasePrerequisite, name, active);

bool ShopItemActivePrerequisite::Check() const {
    if (!Require("name", name))
        return false;
    ShopManager& shop = ShopManager::instance();
    const auto item = shop.GetShopItemConfig(name);
    // The missing item is tested first; otherwise an unknown name could pass as inactive when
    // active is false.
    return item && shop.IsShopItemActive(item) == active;
}

bool ShopItemActivePrerequisite::Force(bool pass) {
    const auto item = ShopManager::instance().GetShopItemConfig(name);
    if (!item)
        return false;
    // The item's own conditions are forced whatever `active` asks: validating makes the item active.
    return pass ? PrerequisiteHelper::TryValidateAllPrerequisites(item->GetPrerequisites())
                : PrerequisiteHelper::TryInvalidateAllPrerequisites(item->GetPrerequisites());
}
