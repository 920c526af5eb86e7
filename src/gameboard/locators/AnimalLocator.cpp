/*
 * Describes a locator that adds no fields or behaviour to BaseLocator.
 */
#include "gameboard/locators/AnimalLocator.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(AnimalLocator, BaseLocator);
