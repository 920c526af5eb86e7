/*
 * Declares the reward that gives copies of one item. It can be merged with others of the same item
 * and checked against the item's limit, both by the name that it holds.
 */
#pragma once

#include "rewards/BaseReward.h"
#include "rewards/RewardInterfaces.h"
#include "state/prerequisites/IPrerequisite.h"

class ItemReward : public BaseReward,
                   public ICombinableReward,
                   public ILimitedReward,
                   public IValidatable,
                   public IGachaBoxReward {
public:
    ItemReward() = default;
    ItemReward(std::string name, int count) : name(std::move(name)), count(count) {}

    int CompareTo(const IReward& other) const override;

    Sprite GetIcon() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;

    std::string GetCombinableKey() const override;
    // Merges only with an ItemReward of the same name, adding the counts.
    std::shared_ptr<IReward> TryCombine(const IReward& other) const override;
    std::string GetIdentifier() const override;

    /// 0 for an unknown item, and the largest int for one without a limit.
    int GetLimit() const override;
    int GetCurrentCount() const override;
    bool IsWithinLimit(int applicationCount) const override;
    // Lowers the player's count so that one application fits; TryInvalidate raises it to the
    // limit. Both change the player's items.
    bool TryValidate() override;
    bool TryInvalidate() override;

    std::string name;
    // Copies for one application. Grant refuses a count below 1.
    int count = 1;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
    bool HasLimit() const;
};
