/*
 * Wraps one reward so that it can be given several times, taking its icon, name and limits from
 * it; with a null `reward` the name is empty and no limit applies.
 */
#pragma once

#include "rewards/BaseReward.h"
#include "rewards/RewardInterfaces.h"

/// Another reward, `count` times.
class PackReward : public BaseReward, public ILimitedReward {
public:
    Sprite GetIcon() const override { return reward ? reward->GetIcon() : nullptr; }
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override { return reward ? reward->Localize() : ""; }
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;

    int GetLimit() const override;
    int GetCurrentCount() const override;
    bool IsWithinLimit(int applicationCount) const override;

    std::shared_ptr<IReward> reward;
    int count = 1;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
    void DisplayMessage(const RewardGrant& grant) const override;
    /// With what the held reward's grant gave.
    std::string SummarizeGrant(const RewardGrant& grant) const override;
    // Null both when `reward` is null, since dynamic_cast passes null through, and when its type
    // is not an ILimitedReward, so callers must test the result.
    const ILimitedReward* limited() const { return dynamic_cast<const ILimitedReward*>(reward.get()); }
};
