/*
 * Registers the listed fields of both ability config types for reflection.
 */
#include "production/boosts/AbilityConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AbilityConfig, void, name, category, cooldown, maxDuration, maxDurationResetWindow, permanent, stack, prereqs,
         effects);
DESCRIBE(AbilitiesConfig, void, abilities);
