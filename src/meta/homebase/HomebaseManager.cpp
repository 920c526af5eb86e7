#include "meta/homebase/HomebaseManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(HomebaseManager);
