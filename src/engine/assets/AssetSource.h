#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Somewhere that files come from.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Every file, with "/" between folders.
    virtual std::vector<std::string> Paths() const = 0;
    /// The bytes of one of `Paths`; nothing when they cannot be read.
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

class FolderSource : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path root) : m_root(std::move(root)) {}

    std::vector<std::string> Paths() const override;
    std::optional<std::string> Read(const std::string& path) const override;

private:
    std::filesystem::path m_root;
};

class MemorySource : public AssetSource {
public:
    /// Contents by path.
    using Files = std::map<std::string, std::string>;

    explicit MemorySource(Files files) : m_files(std::move(files)) {}

    std::vector<std::string> Paths() const override;
    std::optional<std::string> Read(const std::string& path) const override;

private:
    Files m_files;
};

/// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// The folder in which the running program lies.
std::filesystem::path ProgramFolder();
