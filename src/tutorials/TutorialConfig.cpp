#include "tutorials/TutorialConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TutorialConfig, Object, name, typeName, gameMode, saveGameMode, prereqs, displayedDialogName, stackDialog,
         delay, narratorSteps, narratorOptions, navPointerDisabled, buttonPointerPrefabName, buttonPointerOffset,
         buttonPointerScale);
DESCRIBE(TutorialsConfig, void, tutorials, prereqs, ftueTrackingSteps, finalTrackingStep);
