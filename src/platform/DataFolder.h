#pragma once

#include <filesystem>
#include <optional>
#include <string>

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

    /// Why the save file in the folder cannot be used. The game then starts on stores in memory, writes nothing into
    /// the file and tells the player.
    struct SaveRefusal {
        /// The file holds what cannot be read as a save, rather than the disk failing.
        bool damaged = false;
        std::string reason;
    };
    const std::optional<SaveRefusal>& saveRefusal() const { return m_saveRefusal; }
    void RefuseSave(SaveRefusal refusal) { m_saveRefusal = std::move(refusal); }
    /// The save file was made by this start: the folder held nothing of a player before.
    bool newSaveFile() const { return m_newSaveFile; }
    void NoteNewSaveFile() { m_newSaveFile = true; }

private:
    std::filesystem::path m_path;
    int m_descriptor = -1;
    std::optional<SaveRefusal> m_saveRefusal;
    bool m_newSaveFile = false;
};
