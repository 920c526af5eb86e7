/*
 * Adds local services to the scene's own set; TemporaryFolder is the first base, so its path
 * already exists by then.
 */
#include "support/PlatformTest.h"

DeviceInfo MakeTestDevice(Platform platform) {
    return {platform, "Test Model", "Handheld", "Test OS", "0123abcd", "English", 8192};
}

PlatformTest::PlatformTest(Platform platform)
    : local(LocalServices::AddTo(scene.services(), {TemporaryFolder::path(), MakeTestDevice(platform)})) {
    scene.System<LocalServices::Delivery>();
}
