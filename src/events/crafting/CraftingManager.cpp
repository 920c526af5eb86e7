#include "events/crafting/CraftingManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(CraftingManager);
