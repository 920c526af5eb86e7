/*
 * Compares the state of the soft wall with the configured value, and can move the wall to make the
 * check pass or fail.
 */
#include "progression/prestige/SoftWallPrerequisite.h"

#include "engine/reflect/Describe.h"
#include "progression/prestige/PrestigeManager.h"

DESCRIBE(SoftWallPrerequisite, BasePrerequisite, value);

bool SoftWallPrerequisite::Check() const {
    return PrestigeManager::instance().IsSoftWallActive() == value;
}

// With value false, forcing a pass gives false here and so switches the wall off.
bool SoftWallPrerequisite::Force(bool pass) {
    PrestigeManager::instance().SetSoftWallActive(pass == value);
    return false;
}
