/*
 * Describes the fields of WorldConfig for reflection; a new field must be listed here to be
 * included.
 */
#include "framework/scene/WorldConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(WorldConfig, void, zone, district);
