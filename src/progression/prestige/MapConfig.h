#pragma once

#include <memory>
#include <string>
#include <vector>

class IReward;

/// A cell of the world map.
struct MapConfig {
    std::string name;
    /// How many consecutive levels it covers.
    int prestigeLevels = 4;
    std::vector<std::shared_ptr<IReward>> rewards;
    /// The terrain of its levels, from 0 to 3.
    int season = 0;
};
