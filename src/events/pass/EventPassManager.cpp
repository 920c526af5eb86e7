#include "events/pass/EventPassManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(EventPassManager);
