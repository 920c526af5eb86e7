#include "ads/adhoc/AdHocGameboardLocators.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(AdHocAdGameboardLocator, BaseLocator);
DESCRIBE(AdHocTradeGameboardLocator, BaseLocator);
