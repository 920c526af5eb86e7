/*
 * Logs and returns Mobile, the enum's one value, whatever the device's platform.
 */
#include "platform/publisher/InitializeTargetPlatform.h"

#include "engine/core/Log.h"

Pellavance::TargetPlatforms Pellavance::InitializeTargetPlatform::Initialize() {
    Log::Info("Pellavance target platform is mobile");
    return TargetPlatforms::Mobile;
}
