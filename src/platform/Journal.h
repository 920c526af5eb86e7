#pragma once

#include "engine/core/Clock.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <fstream>
#include <vector>

/// What a stand-in was told, one JSON object a line. Never waits for the disk, and a failed write is only lost.
/// A full file replaces the previous one (its name and ".1"), which bounds the space taken.
class Journal {
public:
    static constexpr std::streamoff MAX_BYTES = 512 * 1024;

    Journal(std::filesystem::path file, const Clock& clock) : m_file(std::move(file)), m_clock(clock) {}

    /// Writes `{"time": now, "kind": kind, "data": data}`.
    void Append(std::string_view kind, Json data = {});
    /// The data of the current file's entries of one kind, oldest first.
    std::vector<Json> Read(std::string_view kind) const;

private:
    std::filesystem::path m_file;
    const Clock& m_clock;
    std::ofstream m_stream;
};
