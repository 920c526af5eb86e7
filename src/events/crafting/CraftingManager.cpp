#include "events/crafting/CraftingManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CraftingManager, Component);
