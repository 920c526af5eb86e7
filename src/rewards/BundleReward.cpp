#include "rewards/BundleReward.h"

#include "engine/reflect/Describe.h"
#include "rewards/RewardHelper.h"

DESCRIBE(BundleReward, BaseIndeterminateReward, rewards);

bool BundleReward::Grant(const Application& application) {
    Rewards granted;
    for (const auto& reward : AllOfType<IReward>(rewards)) {
        reward->Apply(application.count, application.displayMessage, application.dooberOriginTransform,
                      application.modifierIndex);
        RewardHelper::Append(granted, RewardHelper::GetAppliedRewards(reward));
    }
    return Report(std::move(granted));
}
