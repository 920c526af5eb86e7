#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Names one version of one downloaded file.
struct BundleKey {
    std::string name;
    std::string hash;
};

/// Keeps downloaded files in one folder. A key that is not a plain name and a hash is never stored or found.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    bool Contains(const BundleKey& key) const;
    std::optional<std::string> Read(const BundleKey& key) const;
    /// Whole or not at all. False if the disk refused.
    bool Store(const BundleKey& key, std::string_view bytes) const;
    void Drop(const BundleKey& key) const;
    /// Deletes everything else, so that the folder does not grow with each version.
    void KeepOnly(const std::vector<BundleKey>& keys) const;

private:
    /// Empty for a key that is not safe.
    std::filesystem::path PathOf(const BundleKey& key) const;

    std::filesystem::path m_folder;
};
