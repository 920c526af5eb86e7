#pragma once

#include "engine/json/Json.h"

#include <set>
#include <string>
#include <vector>

/// One gift of the operators' calendar.
struct OperatorGiftConfig {
    /// Who has had it is kept by this name, so it is sent once to each account.
    std::string name;
    /// Sent once the town of the player's saved game has reached this level; the first level is every player's.
    int prestigeLevel = 1;
    /// The inbox item as the operators write it: an object with "reward", and with "tags", "customName" and "prefab"
    /// as the game reads them. The time of sending is stamped on it.
    Json item;
};

/// The operators' calendar of gifts, which their side of the backend sends into the player's inbox.
struct OperatorGiftsConfig {
    std::vector<OperatorGiftConfig> gifts;

    /// The gifts whose condition the player's saved game meets, in the calendar's order. `user` is the text of the
    /// player's record; a missing or unreadable one is a town at its first level.
    std::vector<const OperatorGiftConfig*> Due(const std::string* user) const;
    /// Whether every gift that can be sent is among those named, so that none can be due.
    bool AllAmong(const std::set<std::string>& sent) const;
};
