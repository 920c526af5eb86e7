/*
 * Reads a grant after it was made: its rewards and summary come from the fields filled in by then,
 * and `messageShown` keeps its message from being shown twice.
 */
#include "rewards/RewardGrant.h"

#include "engine/core/Log.h"
#include "rewards/BaseIndeterminateReward.h"
#include "rewards/RewardHelper.h"

RewardGrant RewardGrant::Given(std::shared_ptr<IReward> reward) {
    RewardGrant grant;
    grant.reward = std::move(reward);
    // Marked as shown so that `DisplayMessage` stays silent for it.
    grant.messageShown = true;
    return grant;
}

Rewards RewardGrant::GetAppliedRewards() const {
    return RewardHelper::GetAppliedRewards(*this);
}

Rewards RewardGrant::OutcomeRewards() const {
    Rewards rewards;
    if (outcome)
        for (const RewardGrant& part : *outcome)
            rewards.push_back(part.reward);
    return rewards;
}

std::string RewardGrant::Summarize() const {
    const auto* base = reward ? reward->As<BaseReward>() : nullptr;
    return base ? base->SummarizeGrant(*this) : reward ? reward->Summarize() : "";
}

void RewardGrant::DisplayMessage() {
    if (messageShown || refused || !reward)
        return;
    // Set before the call, so that a nested call during the display returns at once.
    messageShown = true;
    if (const auto* base = reward->As<BaseReward>())
        base->DisplayMessage(*this);
}
