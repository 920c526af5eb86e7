#include "meta/expedition/ExpeditionManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(ExpeditionManager);
