#pragma once

#include "rewards/BaseReward.h"

/// Starts the expedition's boost for `duration` courses; the expedition tells the player.
class ExpeditionBoostReward : public BaseReward {
public:
    Sprite GetIcon() const override;
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override { return name; }

    std::string name;
    int duration = 0;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
    void DisplayMessage(const RewardGrant&) const override {}
};
