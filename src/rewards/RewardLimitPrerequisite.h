#pragma once

#include "state/prerequisites/BasePrerequisite.h"

class IReward;

/// Asks whether a reward with a limit can still be granted so many times.
class RewardLimitPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    /// An `ILimitedReward`; any other counts as not set.
    std::shared_ptr<IReward> limitedReward;
    bool withinLimit = true;
    int applicationCount = 1;

private:
    bool Force(bool pass) override;
};
