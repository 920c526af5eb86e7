/*
 * Turns trophy progress into conditions that other configuration can require. Both checks ask
 * TrophyManager for its current state and keep none themselves.
 */
#include "progression/trophies/TrophyPrerequisites.h"

#include "engine/reflect/Describe.h"
#include "progression/trophies/TrophyManager.h"
#include "state/prerequisites/ValidatableUtil.h"

DESCRIBE(TrophyClaimedPrerequisite, BasePrerequisite, name, type, tier, comparisonType);
DESCRIBE(TrophiesClaimedPrerequisite, BasePrerequisite, trophyType, count);

bool TrophyClaimedPrerequisite::Check() const {
    // Name and tier must be set before the comparison runs.
    return Require("name", name) && Require("tier", tier) &&
           ComparisonUtil::Compare(TrophyManager::instance().GetClaimedTier(name, type), tier, comparisonType);
}

bool TrophyClaimedPrerequisite::Force(bool pass) {
    const auto forced = ValidatableUtil::GetForcingValue(pass, tier, comparisonType);
    // Forcing goes through SetClaimedTier, so counts, quest follow-ups and events happen, but no
    // reward is granted there.
    if (forced)
        TrophyManager::instance().SetClaimedTier(name, type, *forced);
    return forced.has_value();
}

bool TrophiesClaimedPrerequisite::Check() const {
    return Require("trophyType", trophyType) && Require("count", count) &&
           TrophyManager::instance().GetAchievedTrophyCount(trophyType) >= count;
}
