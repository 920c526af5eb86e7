#pragma once

#include <filesystem>

/// The folder of the player's files: readable by its owner alone, and held by one copy of the game at a time.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/thornkeep`, or the same under `~/.local/share`.
    static std::filesystem::path DefaultPath();

    /// Creates and locks the folder. Throws `StorageError`, in words for the player, when it cannot.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_descriptor = -1;
};
