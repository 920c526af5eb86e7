#include "shop/ShopManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(ShopManager);
