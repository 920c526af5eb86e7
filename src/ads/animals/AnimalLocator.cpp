/*
 * Describes AnimalLocator to the view binding as a BaseLocator without further members.
 */
#include "ads/animals/AnimalLocator.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(AnimalLocator, BaseLocator);
