/*
 * Describes the fields of TimeConfig for reflection; a new field must be listed here to be
 * included.
 */
#include "framework/time/TimeConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TimeConfig, void, studioTimeOffset, dailyResetTime);
