/*
 * Compares a tutorial's finished state with the wanted one, and can force the outcome by writing
 * its flag.
 */
#include "tutorials/TutorialFinishedPrerequisite.h"

#include "engine/reflect/Describe.h"
#include "tutorials/TutorialManager.h"

DESCRIBE(TutorialFinishedPrerequisite, BasePrerequisite, name, finished);

bool TutorialFinishedPrerequisite::Check() const {
    return Require("name", name) && TutorialManager::instance().IsTutorialFinished(name) == finished;
}

// The flag must equal finished for a pass. Forcing a failure with finished false gives false ==
// false, so the flag is set.
bool TutorialFinishedPrerequisite::Force(bool pass) {
    return TutorialManager::instance().SetTutorialFlag(name, pass == finished);
}
