#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "state/prerequisites/IPrerequisite.h"

/// What every ad-hoc offer has: its name, its times, the chance that a roll passes it by, its loot and its
/// conditions. Some names have a fixed role (see `AdHocRewardManager`).
struct AdHocOfferConfig : public Object {
    std::string name;
    /// A video offer that follows this one: the pigeon's doubling video.
    std::string rewardVideoOfferName;
    /// Rolled when the offer's pigeon or animal is tapped.
    std::string lootTableName;
    /// Seconds of the cooldown that a dismissal starts.
    int cooldownPeriod = 0;
    /// Seconds of the offer period that the first showing starts.
    int offerPeriod = 0;
    /// Percent, 0 to 100: the chance that an activation roll dismisses the offer instead.
    int percentChanceToSuppress = 0;
    /// Seconds before the feature button fidgets.
    int fidgetDelayTime = 0;
    Prerequisites prereqs;
};

/// An offer that plays a reward video.
class IVideoOfferConfig {
public:
    virtual ~IVideoOfferConfig() = default;

    virtual std::string GetName() const = 0;
    /// The name of the reward video; empty when there is none.
    virtual std::string GetRewardVideoName() const = 0;
    /// The ad placement.
    virtual std::string GetPlacementName() const = 0;
    virtual int GetBonusMultiplier() const = 0;
};

/// Every ad-hoc offer, in the order in which they are advanced and searched.
struct AdHocRewardConfig {
    /// No offer is advanced while these fail.
    Prerequisites prereqs;
    std::vector<std::shared_ptr<AdHocOfferConfig>> offers;
};
