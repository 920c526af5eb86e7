#include "tutorials/TutorialFinishedPrerequisite.h"

#include "engine/reflect/Describe.h"
#include "tutorials/TutorialManager.h"

DESCRIBE(TutorialFinishedPrerequisite, BasePrerequisite, name, finished);

bool TutorialFinishedPrerequisite::Check() const {
    return Require("name", name) && TutorialManager::instance().IsTutorialFinished(name) == finished;
}

bool TutorialFinishedPrerequisite::Force(bool pass) {
    TutorialManager& tutorials = TutorialManager::instance();
    if (!tutorials.GetTutorialConfig(name))
        return false;
    tutorials.SetTutorialFlag(name, pass == finished);
    return true;
}
