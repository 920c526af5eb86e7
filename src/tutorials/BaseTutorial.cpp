/*
 * Ends a tutorial by passing it to the manager, which saves, notifies and destroys it.
 */
#include "tutorials/BaseTutorial.h"

#include "engine/scene/ViewBinding.h"
#include "tutorials/TutorialManager.h"

DESCRIBE(BaseTutorial, Component);

void BaseTutorial::OnFinished(bool track) {
    TutorialManager::instance().FinishTutorial(*this, track);
}
