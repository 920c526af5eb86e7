#pragma once

#include "content/bundles/BundleCache.h"

#include <optional>
#include <string>
#include <vector>

/// The bundles of one content version.
struct BundleManifest {
    struct Bundle {
        std::string name;
        std::string hash;
        std::vector<std::string> dependencies;

        BundleKey key() const { return {name, hash}; }
    };

    /// The file inside the manifest bundle.
    static constexpr const char* ASSET_NAME = "AssetBundleManifest.json";

    /// Nothing if the bundle holds no manifest, or one with a name that is unsafe, repeated or unknown.
    static std::optional<BundleManifest> FromBundle(std::string bytes);

    const Bundle* Find(std::string_view name) const;
    std::vector<std::string> GetAllBundleNames() const;
    /// What a first session needs: the bundles with "data" in their names, each followed by what it depends on.
    std::vector<std::string> GetDataBundleNames() const;

    std::vector<Bundle> bundles;
};
