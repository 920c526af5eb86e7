#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

/// A zip file held in memory. Nothing is ever unpacked to disk, so the paths inside are only names.
class ZipArchive {
public:
    /// Null if the bytes are not a sound zip file.
    static std::unique_ptr<ZipArchive> Open(std::string bytes);

    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive();

    /// The files in the archive's order, without its folders.
    const std::vector<std::string>& paths() const { return m_paths; }
    /// Nothing if the file is absent, damaged or too large.
    std::optional<std::string> Read(const std::string& path) const;

private:
    explicit ZipArchive(std::string bytes) : m_bytes(std::move(bytes)) {}

    std::string m_bytes;
    zip* m_zip = nullptr;
    std::vector<std::string> m_paths;
};
