/*
 * Reads the saved prestige record anew on each check, with a missing record standing for level 0
 * and no quests.
 */
#include "progression/prestige/PrestigeLevelPrerequisite.h"

#include "engine/reflect/Describe.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/models/PrestigeModel.h"
#include "state/prerequisites/ValidatableUtil.h"

DESCRIBE(PrestigeLevelPrerequisite, BasePrerequisite, prestigeLevel, questsCompleted, comparisonType);

bool PrestigeLevelPrerequisite::Check() const {
    if (!Require("prestigeLevel", prestigeLevel))
        return false;
    const auto model = PrestigeManager::instance().GetPrestigeModel();
    const int level = model ? model->prestigeLevel : 0;
    // With level 3 and 5 quests asked for as a minimum, level 2 fails and level 4 passes whatever
    // its quests, while on level 3 the quests decide.
    if (questsCompleted > 0 && level == prestigeLevel)
        return ComparisonUtil::Compare(model ? model->questsCompleted : 0, questsCompleted, comparisonType);
    return ComparisonUtil::Compare(level, prestigeLevel, comparisonType);
}

bool PrestigeLevelPrerequisite::Force(bool pass) {
    // The forcing value itself is dropped, and the quest count takes no part.
    return ValidatableUtil::GetForcingValue(pass, prestigeLevel, comparisonType).has_value();
}
