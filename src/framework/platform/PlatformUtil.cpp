/*
 * Tells which platform the game runs on. Each answer comes from the device service's info at the
 * time of the call, so nothing is stored here and the tests can't disagree with the build
 * platform.
 */
#include "framework/platform/PlatformUtil.h"

#include "engine/scene/Scene.h"
#include "platform/device/IDevice.h"

namespace Vazorodo::PlatformUtil {

namespace {

Platform Current() {
    return Service<IDevice>().info().platform;
}

} // namespace

bool isEditor() {
    return Current() == Platform::Editor;
}

bool isAndroid() {
    return Current() == Platform::Android;
}

bool isIPhone() {
    return Current() == Platform::IPhone;
}

bool isWeb() {
    return Current() == Platform::Web;
}

bool isMobile() {
    return isAndroid() || isIPhone();
}

BuildPlatform GetBuildPlatform() {
    // Without a default case, compilers can warn about a platform that is missing here. Such a
    // value, like the editor, ends up as `Standalones`.
    switch (Current()) {
    case Platform::Android:
        return BuildPlatform::Android;
    case Platform::IPhone:
        return BuildPlatform::IOS;
    case Platform::Web:
        return BuildPlatform::WebGL;
    case Platform::Editor:
        break;
    }
    return BuildPlatform::Standalones;
}

} // namespace Vazorodo::PlatformUtil
