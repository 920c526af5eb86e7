#pragma once

#include "framework/GameMode.h"
#include "rewards/BaseIndeterminateReward.h"
#include "rewards/RewardInterfaces.h"

class ResourceRangeReward;

/// A reward that a pack always holds.
struct PackRollRewardConfig {
    int rolls = 0;
    std::shared_ptr<IReward> reward;
    /// The one that the pack's cell in the shop shows.
    bool isFeatured = false;
    std::string localizationKey;
};

/// A chest: guaranteed rewards, an extra one, and rolls of a table until `packSize` of one thing has been given.
class PackRewards : public BaseIndeterminateReward, public IGachaBoxReward {
public:
    Sprite GetIcon() const override;
    RewardRarity GetRarity() const override { return rarity; }
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;
    std::string GetIdentifier() const override;

    // Previews, which grant and roll nothing.
    Rewards GetPackGuaranteedRewardDatas() const;
    Rewards GetPackExtraRewardDatas() const;
    /// The size as a number of cards; null without a size.
    std::shared_ptr<ResourceRangeReward> GetWorkerCardResourceData() const;
    /// The resources among the guaranteed and the extra rewards, then the cards.
    Rewards GetPackRewardDatas() const;

    // What counts toward the size.
    double GetAmountToUpdatePackSizeBy(const Rewards& granted) const;
    double GetGrantedAmount(const IReward& reward) const;

    double packSize = 0;
    /// "WorkerCard", "Points" or "Workers".
    std::string resourceTracked;
    // Files may hold these two, but the outcome is always combined and sorted.
    bool combine = true;
    bool sort = true;
    std::vector<std::shared_ptr<PackRollRewardConfig>> guaranteedRewardRolls;
    std::shared_ptr<IReward> extraReward;
    std::string extraRewardsLootTableName;
    /// The keys of the texts that fill the description's placeholders.
    StringMap<std::string> localizationReplacements;
    RewardRarity rarity = RewardRarity::None;
    /// The game mode whose chest the preview shows.
    GameMode gameMode = GameMode::None;

private:
    /// The application count multiplies the extra reward alone.
    bool Grant(const Application& application, Outcome& outcome) const override;
    /// Each guaranteed reward, once for each of its rolls.
    Rewards GetGuaranteedRolls() const;
    Rewards Fill(double remaining) const;
};
