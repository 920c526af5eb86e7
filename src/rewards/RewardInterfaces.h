#pragma once

#include "rewards/IReward.h"

// What some kinds of reward can do besides.

class ICombinableReward {
public:
    virtual ~ICombinableReward() = default;

    /// The same for rewards of one class and one subject.
    virtual std::string GetCombinableKey() const = 0;
    /// A copy of this reward, every field kept, with the amounts of `other` added; null when the two do not go
    /// together. Neither is changed.
    virtual std::shared_ptr<IReward> TryCombine(const IReward& other) const = 0;
};

class ILimitedReward {
public:
    virtual ~ILimitedReward() = default;

    virtual int GetLimit() const = 0;
    virtual int GetCurrentCount() const = 0;
    virtual bool IsWithinLimit(int applicationCount) const = 0;
};

class IGachaBoxReward {
public:
    virtual ~IGachaBoxReward() = default;

    /// Names the class, the subject and the amount.
    virtual std::string GetIdentifier() const = 0;
};

class IResourceReward {
public:
    virtual ~IResourceReward() = default;

    virtual std::string GetResourceName() const = 0;
    virtual double MinAmount() const = 0;
    virtual double MaxAmount() const = 0;
};

/// A reward that stands for resources whose amounts depend on the moment, and is listed as those.
class IPotentialResourcesReward {
public:
    virtual ~IPotentialResourcesReward() = default;

    /// What one application would give now.
    virtual StringMap<double> GetPotentialResources() const = 0;
};

/// A reward or cost that the crafting screens can show.
class ICraftItem {
public:
    virtual ~ICraftItem() = default;

    virtual Sprite GetIcon() const = 0;
    virtual std::string LocalizeAmount(int count) const = 0;
};
