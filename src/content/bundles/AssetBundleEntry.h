#pragma once

#include "content/bundles/BundleCache.h"
#include "content/bundles/ZipArchive.h"

/// A bundle in memory.
struct AssetBundleEntry {
    /// Nothing unless the bytes have the key's hash and are a zip file.
    static std::optional<AssetBundleEntry> FromBytes(const BundleKey& key, std::string bytes);
    /// A cached copy that does not load is dropped, so that it is fetched again.
    static std::optional<AssetBundleEntry> FromCache(const BundleKey& key, const BundleCache& cache);

    std::string name;
    std::string hash;
    std::shared_ptr<const ZipArchive> assetBundle;
};
