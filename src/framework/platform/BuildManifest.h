#pragma once

#include "engine/json/Json.h"

#include <optional>

/// Describes the build. A build pipeline may ship one as "BuildManifest.json"; the defaults describe a local build.
struct BuildManifest {
    /// Read once.
    static BuildManifest& GetLocalManifest();
    /// "1.4.2b57 dev"
    static std::string GetInfoText();

    /// Keeps the object that a build service hands over at start.
    void InitBuildManifestObject(Json object) { m_buildServiceObject = std::move(object); }
    /// Nothing until there is such an object.
    std::optional<std::string> TryGetValue(std::string_view key) const;

    std::string scmCommitId = "BuildCommitId";
    std::string scmBranch = "LocalBranch";
    std::string buildNumber = "0";
    std::string buildStartTime;
    std::string projectId = "local-build";
    std::string bundleId;
    std::string engineVersion;
    std::string xcodeVersion;
    std::string cloudBuildTargetName = "local-target";

private:
    std::optional<Json> m_buildServiceObject;
};
