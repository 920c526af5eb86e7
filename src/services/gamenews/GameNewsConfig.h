#pragma once

#include <string>
#include <vector>

/// The game's own news, shipped with it.
struct GameNewsConfig {
    /// The game's forum, outside the game.
    std::string forumLink;
    /// Their ids, oldest first: the last is the newest.
    std::vector<std::string> articles;
};
