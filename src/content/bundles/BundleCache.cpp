/*
 * Stores each bundle as a file named after its name and hash, so versions can lie side by side.
 * Every path comes from `PathOf`, whose empty result for a bad key makes lookups miss and `Store`
 * refuse. Disk errors go into error codes or return values and are not thrown.
 */
#include "content/bundles/BundleCache.h"

#include "content/bundles/ContentNames.h"
#include "engine/assets/AssetSource.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

fs::path BundleCache::PathOf(const BundleKey& key) const {
    return IsPlainName(key.name) && IsContentHash(key.hash) ? m_folder / (key.name + "." + key.hash) : fs::path();
}

bool BundleCache::Contains(const BundleKey& key) const {
    std::error_code error;
    return fs::is_regular_file(PathOf(key), error);
}

std::optional<std::string> BundleCache::Read(const BundleKey& key) const {
    return ReadWholeFile(PathOf(key));
}

bool BundleCache::Store(const BundleKey& key, std::string_view bytes) const {
    const fs::path path = PathOf(key);
    if (path.empty())
        return false;

    std::error_code error;
    fs::create_directories(m_folder, error);
    fs::permissions(m_folder, fs::perms::owner_all, error);

    // The bytes go to a temporary file that is renamed only after a successful close, so an
    // interrupted write never appears under a bundle's name.
    const fs::path partial = m_folder / ".partial";
    std::ofstream file(partial, std::ios::binary);
    fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write, error);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (file)
        fs::rename(partial, path, error);
    if (file && !error)
        return true;
    fs::remove(partial, error);
    return false;
}

void BundleCache::Drop(const BundleKey& key) const {
    std::error_code error;
    fs::remove(PathOf(key), error);
}

void BundleCache::KeepOnly(const std::vector<BundleKey>& keys) const {
    std::error_code error;
    // A leftover ".partial" matches no key and is deleted too.
    for (const fs::path& path : fs::directory_iterator(m_folder, error))
        if (std::ranges::none_of(keys, [&](const BundleKey& key) { return PathOf(key) == path; }))
            fs::remove(path, error);
}
