/*
 * Declares the reward of a fixed resource amount, and the choice of keys that resource rewards
 * share for texts and icons. The range reward also uses this class to report what it drew, so a
 * change here reaches its messages and summaries.
 */
#pragma once

#include "engine/reflect/Serializer.h"
#include "framework/GameMode.h"
#include "rewards/BaseReward.h"
#include "rewards/RewardInterfaces.h"

class ResourceReward : public BaseReward,
                       public ICombinableReward,
                       public IGachaBoxReward,
                       public IResourceReward,
                       public ICraftItem {
public:
    ResourceReward() = default;
    ResourceReward(std::string resourceName, double amount, GameMode gameMode = GameMode::None)
        : resourceName(std::move(resourceName)), amount(amount), gameMode(gameMode) {}

    int CompareTo(const IReward& other) const override;

    Sprite GetIcon() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    std::string LocalizeType() const override;
    std::string LocalizeInfo() const override;
    std::string GetLocalizationKey() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;

    std::string GetCombinableKey() const override;
    std::shared_ptr<IReward> TryCombine(const IReward& other) const override;
    std::string GetIdentifier() const override;
    // Lets a range reward sort itself against this one by name.
    std::string GetResourceName() const override { return resourceName; }
    // The amount is fixed, so both bounds are the same.
    double MinAmount() const override { return amount; }
    double MaxAmount() const override { return amount; }

    std::string resourceName;
    // Starts as undefined so that Grant can refuse a reward whose amount was left out.
    double amount = UNDEFINED_DOUBLE;
    // None leaves the choice of texts and icon to the resource's tag. Rewards merge only when this
    // is equal.
    GameMode gameMode = GameMode::None;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};

/// The keys of a resource reward's texts and icon: those of the mode that it names, else those that the resource's
/// tag chooses. Its amount goes to the current mode's save instead.
ResourceKeys ResourceRewardKeys(GameMode gameMode);
