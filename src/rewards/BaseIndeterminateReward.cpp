#include "rewards/BaseIndeterminateReward.h"

#include "engine/reflect/Describe.h"
#include "rewards/RewardHelper.h"

DESCRIBE(BaseIndeterminateReward, BaseReward, infoKey);

std::string BaseIndeterminateReward::Summarize() const {
    if (m_rewards)
        return RewardHelper::SummarizeRewards(*m_rewards);
    Log::Warning("Cannot summarize; reward has not been applied yet.");
    return {};
}
