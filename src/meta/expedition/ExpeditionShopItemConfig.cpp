/*
 * Describes the expedition's shop item and its rewards field for reflection.
 */
#include "meta/expedition/ExpeditionShopItemConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ExpeditionShopItemConfig, PurchasableShopItemConfig, rewards);
