#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace DooberName {

inline constexpr const char* POINTS = "Points";
inline constexpr const char* PREMIUM = "Premium";
inline constexpr const char* WORKERS = "Workers";
inline constexpr const char* WORKER_CARDS = "WorkerCards";
inline constexpr const char* LEADERBOARD_TOKEN = "LeaderboardToken";
inline constexpr const char* CRAFTING_TOKEN = "CraftingToken";
inline constexpr const char* UPGRADE_TOKEN = "UpgradeToken";
inline constexpr const char* LOOT_BOX_TOKEN = "LootBoxToken";

} // namespace DooberName

/// A request to fly reward icons to the view that shows that reward.
struct DooberConfig {
    /// Chooses the destination.
    std::string name;
    /// Null for the template's own.
    Sprite sprite;
    int amount = 0;
    /// Null for the middle of the screen.
    Ref<Node> origin;
};
