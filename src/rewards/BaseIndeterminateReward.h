#pragma once

#include <optional>

#include "rewards/BaseReward.h"

/// A reward whose outcome is decided when it is applied.
class BaseIndeterminateReward : public BaseReward {
public:
    /// What the last `Apply` granted. Configured rewards are shared, so read it right after applying.
    const std::optional<Rewards>& GetAppliedRewards() const { return m_rewards; }
    std::string Summarize() const override;
    /// A narrator explains the reward, if it has an `infoKey`.
    virtual void DisplayInfo();

    std::string infoKey;

protected:
    /// A narrator shows what was granted.
    void DisplayMessage() override;
    /// For `Grant`: records the outcome, and answers whether there is any.
    bool Report(Rewards granted);
    /// For `TryCombine`: this reward reports what the two have granted.
    void AdoptOutcomes(const BaseIndeterminateReward& first, const BaseIndeterminateReward& second);

    std::optional<Rewards> m_rewards;
};
