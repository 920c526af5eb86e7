#include "meta/news/NewsManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(NewsManager);
