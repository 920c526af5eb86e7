#include "tutorials/TutorialManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(TutorialManager);
