#pragma once

#include "platform/LocalServices.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

/// An empty scene with the stand-ins of every outside service, on a data folder of its own.
class PlatformTest : private TemporaryFolder, public SceneTest {
protected:
    explicit PlatformTest(Platform platform = Platform::Android);

    LocalServices& local;
};

/// A device that is the same on every machine.
DeviceInfo MakeTestDevice(Platform platform = Platform::Android);
