#include "tutorials/TutorialConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TutorialConfig, Object, name, typeName, gameMode, saveGameMode, prereqs, displayedDialogName, stackDialog,
         delay, narratorSteps, narratorOptions, navPointerDisabled, buttonPointerPrefabName, buttonPointerOffset,
         buttonPointerScale);
DESCRIBE_RANGE(TutorialConfig, narratorSteps, 0, MAX_NARRATOR_STEPS);
DESCRIBE(TutorialsConfig, void, tutorials, prereqs, ftueTrackingSteps, finalTrackingStep);
