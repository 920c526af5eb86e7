/*
 * Lists and reads files by path relative to a root, either from a folder on disk or from a map in
 * memory. Unreadable files come back as nullopt.
 */
#include "engine/assets/AssetSource.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/Collections.h"

namespace fs = std::filesystem;

std::vector<std::string> FolderSource::Paths() const {
    std::vector<std::string> paths;
    // Joining with an empty path adds the closing separator, so "data" cuts 5 characters and
    // "data/ui/a.json" becomes "ui/a.json".
    const size_t rootLength = (m_root / "").native().size();
    std::error_code error;
    // With the error code a missing folder gives an empty list instead of an exception.
    for (fs::recursive_directory_iterator entry(m_root, error), end; entry != end; entry.increment(error))
        if (entry->is_regular_file(error))
            paths.push_back(entry->path().native().substr(rootLength));
    // Directory iteration has no fixed order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<std::string> FolderSource::Read(const std::string& path) const {
    return ReadWholeFile(m_root / path);
}

std::vector<std::string> MemorySource::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, contents] : m_files)
        paths.push_back(path);
    return paths;
}

std::optional<std::string> MemorySource::Read(const std::string& path) const {
    const std::string* contents = Lookup(m_files, path);
    return contents ? std::optional(*contents) : std::nullopt;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    std::string contents;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        contents.append(block, count);
    // A zero count from fread means the end or an error; after an error the partial contents are
    // dropped.
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(contents));
}

fs::path ProgramFolder() {
    // This link to the running executable exists on Linux.
    return fs::read_symlink("/proc/self/exe").parent_path();
}
