#pragma once

#include <optional>

#include "rewards/BaseReward.h"

/// A reward whose outcome is decided when it is applied.
// TODO(rewards): DisplayMessage, with the rewards narrator dialog, and DisplayInfo.
class BaseIndeterminateReward : public BaseReward {
public:
    /// What the last `Apply` granted. Configured rewards are shared, so read it right after applying.
    const std::optional<Rewards>& GetAppliedRewards() const { return m_rewards; }
    std::string Summarize() const override;

    std::string infoKey;

protected:
    std::optional<Rewards> m_rewards;
};
