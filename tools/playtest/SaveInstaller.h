#pragma once

#include <filesystem>

/// Stores a file, as it is, as the player's main save in the services of the current scene, which has not started.
void InstallSave(const std::filesystem::path& file);
