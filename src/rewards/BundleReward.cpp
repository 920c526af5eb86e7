/*
 * Applies every reward it holds and merges what they gave into one outcome, so that a bundle
 * answers like a single grant.
 */
#include "rewards/BundleReward.h"

#include "engine/reflect/Describe.h"
#include "rewards/RewardHelper.h"

DESCRIBE(BundleReward, BaseIndeterminateReward, rewards);

bool BundleReward::Grant(const Application& application, Outcome& outcome) const {
    Rewards granted;
    for (const auto& reward : AllOfType<IReward>(rewards))
        RewardHelper::Append(granted, reward
                                          ->Apply(application.count, application.displayMessage,
                                                  application.dooberOriginTransform, application.modifierIndex)
                                          .GetAppliedRewards());
    // An empty bundle comes here too, with an empty list.
    return Report(outcome, granted);
}
