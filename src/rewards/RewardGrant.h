#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class IReward;
class RewardGrant;

/// Entries may be null.
using Rewards = std::vector<std::shared_ptr<IReward>>;
using RewardGrants = std::vector<RewardGrant>;

/// What one application of a reward gave. A reward keeps nothing of it, so one configured reward may be granted any
/// number of times, and each grant read on its own: at once, or after an animation.
class RewardGrant {
public:
    /// Stands for a reward that was given by another one's grant, such as the resources of a time warp.
    static RewardGrant Given(std::shared_ptr<IReward> reward);

    /// What was applied.
    std::shared_ptr<IReward> reward;
    /// It gave nothing: a field was not set, its manager said no, or nothing was drawn.
    bool refused = false;
    /// The grants that it made in turn: for a reward decided as it is applied, what it decided on (none when it decided
    /// nothing), and for a reward that holds another, that one's grant.
    std::optional<RewardGrants> outcome;
    /// Its message has been shown, by `Apply` or by `DisplayMessage`.
    bool messageShown = false;

    /// What was given: a determinate reward stands for itself, and one decided as it was applied for what it decided
    /// on, breadth first. Refused grants give nothing.
    Rewards GetAppliedRewards() const;
    /// The rewards of `outcome`, as they were decided and before they are expanded; empty without one.
    Rewards OutcomeRewards() const;
    /// A short plain text of what was given, for analytics.
    std::string Summarize() const;
    /// What is left to show: the message that `Apply` shows when asked, unless it has been shown or nothing was given.
    void DisplayMessage();
};
