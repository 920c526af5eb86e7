/*
 * Registers the map screen for reflection, without fields of its own.
 */
#include "meta/worldmap/MapScreen.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(MapScreen, BaseScreen);
