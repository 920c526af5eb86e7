/*
 * Runs one pluggable action over a list of view templates. The batch refuses to start without
 * templates or without an action; otherwise it hands the templates over in list order and logs the
 * totals. The counter lives in the action, so the logged number of applications is whatever the
 * action raised it to.
 */
#include "framework/editor/AffectAllPrefabsUtil.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(AffectAllPrefabsBehaviour, BaseBehaviour, applicationCount);
DESCRIBE(AffectAllPrefabsUtil, Component, prefabs, affectBehaviour, AffectAllPrefabs);

std::string AffectAllPrefabsBehaviour::GetDescription() const {
    return "This the a base AffectAllPrefabsBehaviour behaviour. Create a new derived class, override the AffectPrefab "
           "virtual method with your custom behaviour implementation and point the util to an instance of the "
           "behaviour to affect all prefabs.";
}

void AffectAllPrefabsUtil::AffectAllPrefabs() {
    if (prefabs.empty())
        return Log::Warning("Cannot affect prefabs, no prefabs found.");
    if (!affectBehaviour)
        return Log::Warning("Cannot affect prefabs, you must add an AffectAllPrefabsBehaviour to define how each "
                            "prefab will be affected.");
    // Without this, the applications of an earlier run would be added to those logged below.
    affectBehaviour->ResetApplicationCount();
    for (const Template& prefab : prefabs)
        AffectPrefab(prefab);
    Log::Info("Affected {} prefabs (counted {} applications).", prefabs.size(), affectBehaviour->applicationCount);
}

void AffectAllPrefabsUtil::AffectPrefab(const Template& prefab) {
    // Checked here as well because this method is public and can be called without the batch's own
    // checks.
    if (prefab && affectBehaviour)
        affectBehaviour->AffectPrefab(prefab);
}
