/*
 * Reads the shipped JSON description of the build on first need and keeps it in a scene system.
 * The static getters share that one read, so they agree on what was found. Values from a build
 * service's object are held apart from the file's fields and looked up by key.
 */
#include "framework/platform/BuildManifest.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/config/JsonUtil.h"
#include "framework/platform/SystemInfoHelper.h"

DESCRIBE(BuildManifest, void, scmCommitId, scmBranch, buildNumber, buildStartTime, projectId, bundleId, engineVersion,
         xcodeVersion, cloudBuildTargetName);

namespace {

// A manifest that is set means that reading has begun, not that it succeeded; `unreadable` tells
// the failure.
struct LocalManifest : SceneSystem {
    std::optional<BuildManifest> manifest;
    bool unreadable = false;
};

LocalManifest& ReadOnce() {
    LocalManifest& local = Scene::Current().System<LocalManifest>();
    if (local.manifest)
        return local;
    // Set first: the error of an unreadable file becomes a remote log record, which asks for the manifest.
    local.manifest.emplace();
    // A missing file is no error: the flag stays false and the defaults stand. Text that can't be
    // parsed keeps the defaults too, but sets the flag.
    if (const auto text = Service<Assets>().Read("BuildManifest.json")) {
        Log::Info("MANIFEST CREATED: {}", *text);
        const auto read = JsonUtil::DeserializeObject<BuildManifest>(*text);
        local.unreadable = !read;
        if (read)
            local.manifest = *read;
    }
    return local;
}

} // namespace

// The reference is to the kept manifest itself, so what a caller changes is seen by later callers.
BuildManifest& BuildManifest::GetLocalManifest() {
    return *ReadOnce().manifest;
}

std::string BuildManifest::GetInfoText() {
    // This call also does the reading if it is still to be done, so the flag is settled before it
    // is tested.
    if (ReadOnce().unreadable)
        return "Unable to get build manifest";
    const std::string& number = GetLocalManifest().buildNumber;
    // An empty build number drops its "b" as well, which leaves "1.4.2 dev".
    return fmt::format("{}{}{} {}", Vazorodo::SystemInfoHelper::bundleVersion(), number.empty() ? "" : "b", number,
                       EnvironmentManager::instance().environmentName());
}

std::optional<std::string> BuildManifest::TryGetValue(std::string_view key) const {
    if (!m_buildServiceObject)
        return std::nullopt;
    return (*m_buildServiceObject)[key].StringOr();
}
