#pragma once

#include <optional>

#include "rewards/BaseReward.h"

/// A reward whose outcome is decided when it is applied. Its grant holds that outcome: `RewardGrant::outcome`.
class BaseIndeterminateReward : public BaseReward {
public:
    /// What a grant of it decided on. Empty until it has decided.
    static Rewards GetAppliedRewards(const RewardGrant& grant) { return grant.OutcomeRewards(); }
    /// Without a grant there is nothing to summarize: `RewardGrant::Summarize` tells what one gave.
    std::string Summarize() const override;
    /// A narrator explains the reward, if it has an `infoKey`.
    virtual void DisplayInfo() const;

    std::string infoKey;

protected:
    /// A narrator shows what was granted.
    void DisplayMessage(const RewardGrant& grant) const override;
    std::string SummarizeGrant(const RewardGrant& grant) const override;
    // For `Grant`: record the outcome, and answer whether there is any.
    static bool Report(Outcome& outcome, RewardGrants granted);
    /// Each of `given` stands for a reward given.
    static bool Report(Outcome& outcome, const Rewards& given);
};
