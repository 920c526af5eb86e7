#pragma once

#include <filesystem>
#include <string>

/// The player's saves as they lie in the current scene's storage: where the next start will look for them, whether
/// the backend is on or off. `key` is "user", or an event's schedule name.
namespace StoredSave {

/// Empty when there is none.
std::string Read(const std::string& key = "user");
/// Stores the text as it is, for a new guest when there is no player yet.
void Write(const std::string& text, const std::string& key = "user");
void InstallFile(const std::filesystem::path& file);

} // namespace StoredSave
