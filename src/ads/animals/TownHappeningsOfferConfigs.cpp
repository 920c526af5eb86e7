/*
 * Describes the four offer types over their common base, with `speed` as an added field on all but
 * the sheep's.
 */
#include "ads/animals/TownHappeningsOfferConfigs.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TownHappeningsPigOfferConfig, AdHocOfferConfig, speed);
DESCRIBE(TownHappeningsSheepOfferConfig, AdHocOfferConfig);
DESCRIBE(TownHappeningsFishOfferConfig, AdHocOfferConfig, speed);
DESCRIBE(TownHappeningsWolfOfferConfig, AdHocOfferConfig, speed);
