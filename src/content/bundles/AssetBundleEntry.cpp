/*
 * Turns bundle bytes into an opened archive. Both ways end in `FromBytes`, which compares the hash
 * before it opens the zip, so a damaged cache file is found by the same test as a bad download.
 */
#include "content/bundles/AssetBundleEntry.h"

#include "content/bundles/ContentNames.h"
#include "engine/core/Log.h"

std::optional<AssetBundleEntry> AssetBundleEntry::FromBytes(const BundleKey& key, std::string bytes) {
    if (ContentHash(bytes) != key.hash)
        return std::nullopt;
    std::unique_ptr<ZipArchive> archive = ZipArchive::Open(std::move(bytes));
    if (!archive)
        return std::nullopt;
    return AssetBundleEntry{key.name, key.hash, std::move(archive)};
}

std::optional<AssetBundleEntry> AssetBundleEntry::FromCache(const BundleKey& key, const BundleCache& cache) {
    // An absent bundle is an ordinary miss, with no warning and nothing to drop.
    if (!cache.Contains(key))
        return std::nullopt;
    std::optional<AssetBundleEntry> entry = FromBytes(key, cache.Read(key).value_or(""));
    if (!entry) {
        Log::Warning("Cached bundle {} is damaged; dropping it.", key.name);
        cache.Drop(key);
    }
    return entry;
}
