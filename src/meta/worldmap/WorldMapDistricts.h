#pragma once

#include <memory>
#include <string>

#include "rewards/transactions/Transaction.h"

struct MapConfig;

/// What the map records of the player: the one-time reward of each district and the furthest level the map has
/// shown. The map is the main game's, so both live in the main game's save. The map's views ask here and show.
namespace WorldMapDistricts {

/// The counter of the furthest level that the map has shown.
inline constexpr const char* LEVEL_COUNTER = "WorldMapScreen_Level";

/// The flag that holds a district's claim.
std::string ClaimedFlagName(const std::string& cellName);
bool HasClaimed(const std::string& cellName);
/// The claim of a district's reward: refused once claimed, while the district is not complete, or when it has no
/// reward. Its rewards granted and its flag set, saved at once.
Transaction Claim(const std::string& cellName, std::shared_ptr<MapConfig> map, bool completed);
/// Claims it; what it granted, nothing when it was refused or granted nothing.
Rewards ClaimReward(const std::string& cellName, std::shared_ptr<MapConfig> map, bool completed);

/// The furthest level that the map has shown the player, `defaultLevel` before it showed one.
int GetFurthestLevel(int defaultLevel = 1);
void SetFurthestLevel(int level);

} // namespace WorldMapDistricts
