/*
 * Describes the two locator types, without listing fields to bind.
 */
#include "gameboard/locators/BaseLocator.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(BaseLocator, Component);
DESCRIBE(DroneLocator, BaseLocator);
