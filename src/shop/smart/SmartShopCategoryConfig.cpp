/*
 * Registers the loot modifier and template item of generated categories for reflection.
 */
#include "shop/smart/SmartShopCategoryConfig.h"

#include "engine/reflect/Describe.h"
#include "shop/config/BaseShopItemConfig.h"

DESCRIBE(SmartShopCategoryConfig, ShopCategoryConfig, lootModifier, templateShopItemConfig);
