#include "ads/adhoc/AdHocRewardManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(AdHocRewardManager);
