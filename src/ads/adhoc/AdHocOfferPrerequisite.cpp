/*
 * Gates whatever carries it on an offer's current state, asked of the manager at each check.
 */
#include "ads/adhoc/AdHocOfferPrerequisite.h"

#include "ads/adhoc/AdHocRewardManager.h"
#include "engine/reflect/Describe.h"

DESCRIBE(AdHocOfferPrerequisite, BasePrerequisite, name, state);

bool AdHocOfferPrerequisite::Check() const {
    return Require("name", name) && AdHocRewardManager::instance().GetAdHocOfferState(name) == state;
}
