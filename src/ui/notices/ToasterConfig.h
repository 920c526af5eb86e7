#pragma once

#include <memory>
#include <string>
#include <vector>

class IPrerequisite;

struct ToasterConfig {
    bool IsEnabled() const;
    bool IsScreenInBlackList(const std::string& screenName) const;

    std::vector<std::shared_ptr<IPrerequisite>> prereqs;
    /// Seconds that a toast stays, and the pause after it.
    float displayTime = 0;
    float cooldownTime = 0;
    /// Class names of the screens over which no toast starts; "MainScreen" is the board.
    std::vector<std::string> screenBlackList;
};
