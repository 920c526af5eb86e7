/*
 * Compares what the running game reports, such as its mode or platform, with the configured
 * values, and describes the fields that hold them.
 */
#include "state/prerequisites/BuildPrerequisites.h"

#include "content/bundles/AssetBundleManager.h"
#include "engine/reflect/Describe.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/game/GameManager.h"
#include "platform/device/IDevice.h"

DESCRIBE(DisabledPrerequisite, BasePrerequisite, disabled);
DESCRIBE(DevelopmentModePrerequisite, BasePrerequisite, developmentMode);
DESCRIBE(GameModePrerequisite, BasePrerequisite, gameMode);
DESCRIBE(AssetBundlesLoadedPrerequisite, BasePrerequisite, loaded);
DESCRIBE(PlatformPrerequisite, BasePrerequisite, platforms);

bool DevelopmentModePrerequisite::Check() const {
    // Equality, so with `developmentMode` false the check passes outside development mode.
    return EnvironmentManager::instance().developmentMode() == developmentMode;
}

bool GameModePrerequisite::Check() const {
    return GameManager::CurrentMode() == gameMode;
}

bool AssetBundlesLoadedPrerequisite::Check() const {
    // With `loaded` false this passes until all bundles are loaded.
    return AssetBundleManager::instance().AreAllBundlesLoaded() == loaded;
}

bool PlatformPrerequisite::Check() const {
    // Reached only when the list is set, which the dereference needs. An empty list fails without
    // a warning.
    return Require("platforms", platforms.has_value()) &&
           Contains(*platforms, GetPlatformName(Service<IDevice>().info().platform));
}
