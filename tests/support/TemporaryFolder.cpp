/*
 * Creates the folder on construction and deletes it on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's in place, so the string must be writable.
    std::string pattern = std::filesystem::temp_directory_path() / "thornkeep-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
