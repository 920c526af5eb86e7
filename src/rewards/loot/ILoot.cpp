/*
 * Describes the two loot bases and names the class and the field when a loot is not fully set.
 */
#include "rewards/loot/ILoot.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

DESCRIBE(ILoot, Object);
DESCRIBE(BaseLoot, ILoot);

bool BaseLoot::Require(std::string_view field, bool isSet) const {
    if (!isSet)
        Log::Warning("Cannot get reward for {}; \"{}\" field is not set.", className(), field);
    return isSet;
}
