#pragma once

#include "rewards/IReward.h"

/// What an entry of a loot table gives. A kind is a class under `BaseLoot` with a member table.
class ILoot : public Object {
public:
    /// A new reward each time; null, after a warning, when a field is not set.
    virtual std::shared_ptr<IReward> GetReward() const = 0;
    /// Whether the loot can run out. One that has is not rolled.
    virtual bool IsLimited() const = 0;
    virtual bool HasReachedLimit() const = 0;
};

class BaseLoot : public ILoot {
public:
    std::shared_ptr<IReward> GetReward() const override { return nullptr; }
    bool IsLimited() const override { return false; }
    bool HasReachedLimit() const override { return false; }

protected:
    /// Gives `isSet`, and warns when it is false.
    bool Require(std::string_view field, bool isSet) const;
    bool RequireRange(double min, double max) const { return Require("min", min > 0) && Require("max", max > min); }
};
