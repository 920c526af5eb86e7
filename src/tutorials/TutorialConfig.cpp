/*
 * Describes the fields of both configuration types to the reflection system, and limits
 * narratorSteps from above only.
 */
#include "tutorials/TutorialConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TutorialConfig, Object, name, typeName, gameMode, saveGameMode, prereqs, displayedDialogName, stackDialog,
         delay, narratorSteps, narratorOptions, navPointerDisabled, buttonPointerPrefabName, buttonPointerOffset,
         buttonPointerScale);
// Each step queues its message; 0 or below queues none.
DESCRIBE_RANGE(TutorialConfig, narratorSteps, INT_MIN, MAX_NARRATOR_STEPS);
// The void marks that this plain struct has no described base.
DESCRIBE(TutorialsConfig, void, tutorials, prereqs, ftueTrackingSteps, finalTrackingStep);
