#pragma once

#include <filesystem>
#include <sstream>

#include "playtest/Playtest.h"

/// The last town with eight automated generators, started and in plain view.
class FullBoard {
public:
    /// Without a folder it plays in a fresh one. Without `installSave` it plays what is saved there already. A `now`
    /// other than 0 starts the clock there.
    explicit FullBoard(const std::filesystem::path& dataFolder = {}, bool installSave = true, double now = 0);

    Playtest& game() { return m_game; }
    /// Closes whatever greets the player, and lets the drones get under way.
    void Settle();
    /// As a window of 540×960 does.
    void Draw();

private:
    std::ostringstream m_output;
    Playtest m_game;
    Bitmap m_screen{540, 960, true};
};
