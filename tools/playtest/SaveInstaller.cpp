#include "playtest/SaveInstaller.h"

#include "playtest/Playtest.h"

// TODO(state): store the text where the start-up will look for the main save.
void InstallSave(const std::filesystem::path&) { throw PlaytestError("this build cannot store a save"); }
