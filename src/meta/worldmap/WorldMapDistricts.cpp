/*
 * Keeps the map's claims and its furthest level as flags and a counter of the user, in the default
 * game mode. Claim just describes the transaction: its conditions are tested when it is queried,
 * and ClaimReward executes it.
 */
#include "meta/worldmap/WorldMapDistricts.h"

#include "progression/prestige/MapConfig.h"
#include "state/user/UserManager.h"

namespace WorldMapDistricts {

std::string ClaimedFlagName(const std::string& cellName) {
    // A cell named Harbor gives Harbor_Claimed. Saved claims are found by this name, so changing
    // the suffix or a cell's name would make them claimable again.
    return cellName + "_Claimed";
}

bool HasClaimed(const std::string& cellName) {
    return UserManager::instance().GetFlag(ClaimedFlagName(cellName), GameMode::Default);
}

Transaction Claim(const std::string& cellName, std::shared_ptr<MapConfig> map, bool completed) {
    Transaction claim("WorldMapDistrict", GameMode::Default);
    claim
        .Require([cellName, map, completed]() -> std::optional<Refusal> {
            // Tested first, so a claimed district is refused as claimed even when it is not
            // complete.
            if (HasClaimed(cellName))
                return Refusal{"WorldMapDistrictClaimed"};
            if (!completed || !map || map->rewards.empty())
                return Refusal{"WorldMapDistrictNotComplete"};
            return std::nullopt;
        })
        .Grant(map ? map->rewards : Rewards{})
        // Claimed from here on, whatever becomes of the confirmation that shows it.
        .Record([cellName] { UserManager::instance().SetFlag(ClaimedFlagName(cellName), true, GameMode::Default); })
        .Save(SavePolicy::Immediate);
    return claim;
}

Rewards ClaimReward(const std::string& cellName, std::shared_ptr<MapConfig> map, bool completed) {
    return Claim(cellName, std::move(map), completed).Execute().GetAppliedRewards();
}

int GetFurthestLevel(int defaultLevel) {
    return UserManager::instance().GetCounter(LEVEL_COUNTER, GameMode::Default, defaultLevel);
}

void SetFurthestLevel(int level) {
    UserManager::instance().SetCounter(LEVEL_COUNTER, level, GameMode::Default);
}

} // namespace WorldMapDistricts
