#include "ads/gacha/GachaBoxPrerequisites.h"

#include "engine/reflect/Describe.h"

DESCRIBE(GachaBoxHasPullsLeftPrerequisite, BasePrerequisite, gachaBoxName, hasPullsLeft);
DESCRIBE(IsGachaBoxCompletedPrerequisite, BasePrerequisite, index, completed, gameMode);

bool GachaBoxHasPullsLeftPrerequisite::Check() const {
    return false;
}

bool GachaBoxHasPullsLeftPrerequisite::TryValidate() {
    return false;
}

bool GachaBoxHasPullsLeftPrerequisite::TryInvalidate() {
    return false;
}

bool IsGachaBoxCompletedPrerequisite::Check() const {
    return false;
}

bool IsGachaBoxCompletedPrerequisite::Force(bool) {
    return false;
}
