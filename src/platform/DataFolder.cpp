/*
 * Picks the folder's path, then creates, locks and restricts the folder in that order; the
 * descriptor stays open for the object's life, since closing it gives up the lock.
 */
#include "platform/DataFolder.h"

#include "engine/storage/Database.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

fs::path DataFolder::DefaultPath() {
    // An empty or relative value is passed over, as the XDG convention asks, and HOME decides
    // instead.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "thornkeep";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/thornkeep";
}

DataFolder::DataFolder(const fs::path& path) : m_path(fs::absolute(path)) {
    const auto unusable = [this](const std::string& reason) {
        return StorageError(fmt::format("Cannot use the data folder {}: {}", m_path.string(), reason));
    };

    std::error_code error;
    fs::create_directories(m_path, error);
    if (error)
        throw unusable(error.message());

    // The lock is on the folder itself and ends with the process, so a crash leaves nothing to clean up.
    m_descriptor = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // With LOCK_NB a second copy fails at once with EWOULDBLOCK rather than waiting, and the mode
    // changes only under the lock.
    if (m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 && fchmod(m_descriptor, S_IRWXU) == 0)
        return;
    // Kept before close, which may overwrite errno.
    const int reason = errno;
    if (m_descriptor >= 0)
        close(m_descriptor);
    throw unusable(reason == EWOULDBLOCK ? "another copy of Thornkeep is running on it." : std::strerror(reason));
}

DataFolder::~DataFolder() {
    close(m_descriptor);
}
