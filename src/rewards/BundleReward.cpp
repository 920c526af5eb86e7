#include "rewards/BundleReward.h"

#include "engine/reflect/Describe.h"
#include "rewards/RewardHelper.h"

DESCRIBE(BundleReward, BaseIndeterminateReward, rewards);

void BundleReward::Apply(int applicationCount, bool displayMessage, Node* dooberOriginTransform, int modifierIndex) {
    Rewards granted;
    for (const auto& reward : AllOfType<IReward>(rewards)) {
        reward->Apply(applicationCount, displayMessage, dooberOriginTransform, modifierIndex);
        RewardHelper::Append(granted, RewardHelper::GetAppliedRewards(reward));
    }
    m_rewards = std::move(granted);
}
