#pragma once

#include "rewards/BaseReward.h"

/// Starts the subscription `name`, once whatever the count, and shows no message.
class SubscriptionReward : public BaseReward {
public:
    Sprite GetIcon() const override;
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override { return name; }

    std::string name;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
    void DisplayMessage(const RewardGrant&) const override {}
};
