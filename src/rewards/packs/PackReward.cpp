/*
 * Applies a wrapped reward `count` times per application and presents it as one reward. Grant
 * stores the wrapped reward's result as the single entry of the outcome, and SummarizeGrant reads
 * that entry back. Limits are passed through from the wrapped reward when it has them.
 */
#include "rewards/packs/PackReward.h"

#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "rewards/RewardAmounts.h"
#include "rewards/views/RewardsNarratorDialog.h"

DESCRIBE(PackReward, BaseReward, reward, count);
// The wrapped reward is granted so many times; below 1, not at all.
DESCRIBE_RANGE(PackReward, count, INT_MIN, RewardAmounts::MOST_DRAWS);

bool PackReward::Grant(const Application& application, Outcome& outcome) const {
    if (!Require("reward", reward != nullptr) || !Require("count", count > 0))
        return false;
    // 2 applications with a `count` of 3 become one Apply call for 6.
    outcome = RewardGrants{reward->Apply(RewardAmounts::Product(application.count, count), false,
                                         application.dooberOriginTransform, application.modifierIndex)};
    return !outcome->front().refused;
}

void PackReward::DisplayMessage(const RewardGrant&) const {
    DialogHelper::DisplayPurchaseCompleteDialog({Clone()});
}

std::string PackReward::SummarizeGrant(const RewardGrant& grant) const {
    // Without a held grant the text falls back to the configured reward.
    const bool held = grant.outcome && !grant.outcome->empty();
    return held ? fmt::format("+{} {}", count, grant.outcome->front().Summarize()) : Summarize();
}

std::string PackReward::LocalizeAmount(int applicationCount) const {
    return StringUtil::FormatInt(RewardAmounts::Product(applicationCount, count));
}

StringMap<std::string> PackReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"reward", LocalizeName()}, {"count", LocalizeAmount(applicationCount)}};
}

std::string PackReward::Summarize() const {
    return fmt::format("+{} {}", count, reward ? reward->Summarize() : "");
}

int PackReward::GetLimit() const {
    // A reward without limits reads as a limit of INT_MAX and a current count of 0.
    return limited() ? limited()->GetLimit() : INT_MAX;
}

int PackReward::GetCurrentCount() const {
    return limited() ? limited()->GetCurrentCount() : 0;
}

bool PackReward::IsWithinLimit(int applicationCount) const {
    // The product and the sum are 64-bit, so they cannot overflow int. With a limit of 10 and a
    // current count of 4, 2 applications of 3 reach 10 and fit, while 3 reach 13 and do not.
    return GetLimit() >= GetCurrentCount() + int64_t{applicationCount} * count;
}
