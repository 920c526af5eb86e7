/*
 * Declares a resource reward whose amount is settled only when it is granted. The bounds are
 * configuration and stay as they are; each grant carries its own drawn amount, which
 * resourceGranted reads back.
 */
#pragma once

#include "framework/GameMode.h"
#include "rewards/BaseIndeterminateReward.h"
#include "rewards/RewardInterfaces.h"

/// A random whole amount of a resource, with both bounds included.
class ResourceRangeReward : public BaseIndeterminateReward, public ICombinableReward, public IResourceReward {
public:
    ResourceRangeReward() = default;
    ResourceRangeReward(std::string resourceName, double min, double max, GameMode gameMode = GameMode::None)
        : resourceName(std::move(resourceName)), min(min), max(max), gameMode(gameMode) {}

    int CompareTo(const IReward& other) const override;
    /// What a grant of it drew.
    static double resourceGranted(const RewardGrant& grant);

    Sprite GetIcon() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;

    std::string GetCombinableKey() const override;
    std::shared_ptr<IReward> TryCombine(const IReward& other) const override;
    std::string GetResourceName() const override { return resourceName; }
    // For one application and as configured, before Grant rounds the bounds.
    double MinAmount() const override { return min; }
    double MaxAmount() const override { return max; }

    std::string resourceName;
    // Grant refuses a reward unless min is above 0 and max above min, so the defaults must be
    // replaced.
    double min = 0;
    double max = 0;
    // The text that words the range. When empty, the lower bound with a plus is shown.
    std::string locAmountKey = "RewardMinAmount";
    // Chooses the texts and icon, and goes along with the amount when it is granted.
    GameMode gameMode = GameMode::None;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
    void DisplayMessage(const RewardGrant& grant) const override;
    std::string SummarizeGrant(const RewardGrant& grant) const override;
};
