#include "progression/prestige/PrestigeLevelPrerequisite.h"

#include "engine/reflect/Describe.h"
#include "progression/prestige/PrestigeManager.h"

DESCRIBE(PrestigeLevelPrerequisite, BasePrerequisite, prestigeLevel, questsCompleted, comparisonType);

bool PrestigeLevelPrerequisite::Check() const {
    const PrestigeManager& prestige = PrestigeManager::instance();
    const int level = prestige.GetTotalPrestigeLevel();
    if (level == prestigeLevel && questsCompleted > 0)
        return ComparisonUtil::Compare(prestige.GetQuestsCompleted(), questsCompleted, comparisonType);
    return ComparisonUtil::Compare(level, prestigeLevel, comparisonType);
}

// TODO(state): check this file against the other conditions.
bool PrestigeLevelPrerequisite::Force(bool) {
    return false;
}
