#pragma once

#include "engine/scene/Scene.h"
#include "platform/DataFolder.h"
#include "platform/ads/LocalAdService.h"
#include "platform/backend/LocalBackend.h"
#include "platform/device/LocalAndroidActivity.h"
#include "platform/device/LocalDevice.h"
#include "platform/device/LocalTrackingPrompt.h"
#include "platform/publisher/LocalPublisherSdk.h"
#include "platform/publisher/LocalWebStorePage.h"
#include "platform/push/LocalCrashReporter.h"
#include "platform/push/LocalPushMessaging.h"
#include "platform/store/LocalStore.h"

class Assets;

/// The player's data folder, and a stand-in for every outside service that works in it.
struct LocalServices {
    /// The preferences and the backend share it, so that a save is never parted from the identity that opens it.
    static constexpr const char* SAVE_FILE = "save.db";

    struct Options {
        std::filesystem::path dataFolder;
        DeviceInfo device;
        LocalDevice::Opener openUrl;
    };

    /// Delivers the stand-ins' answers. The scene needs one: `scene.System<LocalServices::Delivery>()`.
    struct Delivery : SceneSystem {
        void OnFrameBegin() override { Service<LocalServices>().replies.Update(); }
    };

    /// Adds the whole, and each part under its interface, to `services`, which must hold the `Clock` and the
    /// `Assets`. Throws `StorageError` when the folder cannot be made or is in use. A save file that cannot be used
    /// is left as it is and named in `DataFolder::saveRefusal`, and the preferences and the backend are kept in
    /// memory.
    static LocalServices& AddTo(Services& services, const Options& options);

    LocalServices(const Options& options, const Clock& clock, const Assets& assets);

    DataFolder folder;
    /// The save file, or the name of a database in memory when it cannot be used.
    std::filesystem::path saveFile;
    ReplyQueue replies;
    PreferenceStore preferences;
    LocalDevice device;
    LocalAndroidActivity activity;
    LocalPublisherSdk publisher;
    LocalBackend backend;
    LocalPushMessaging push;
    LocalCrashReporter crashReporter;
    LocalStore store;
    LocalWebStorePage webStorePage;
    LocalTrackingPrompt trackingPrompt;
    LocalAdService ads;
};
