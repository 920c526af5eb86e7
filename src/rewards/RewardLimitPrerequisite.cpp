/*
 * Compares a reward's own limit check with the wanted answer, and can push the reward towards that
 * answer if it is an `IValidatable`.
 */
#include "rewards/RewardLimitPrerequisite.h"

#include "engine/reflect/Describe.h"
#include "rewards/RewardInterfaces.h"

DESCRIBE(RewardLimitPrerequisite, BasePrerequisite, limitedReward, withinLimit, applicationCount);

bool RewardLimitPrerequisite::Check() const {
    const auto* limited = dynamic_cast<const ILimitedReward*>(limitedReward.get());
    // With `withinLimit` false, this passes once the limit is reached; a missing reward fails
    // either way.
    return Require("limitedReward", limited != nullptr) && limited->IsWithinLimit(applicationCount) == withinLimit;
}

bool RewardLimitPrerequisite::Force(bool pass) {
    auto* validatable = dynamic_cast<IValidatable*>(limitedReward.get());
    return validatable && (pass ? validatable->TryValidate() : validatable->TryInvalidate());
}
