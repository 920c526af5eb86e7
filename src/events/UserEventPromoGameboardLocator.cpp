#include "events/UserEventPromoGameboardLocator.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(UserEventPromoGameboardLocator, BaseLocator);
