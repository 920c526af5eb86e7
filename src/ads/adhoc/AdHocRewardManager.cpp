#include "ads/adhoc/AdHocRewardManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AdHocRewardManager, Component);
