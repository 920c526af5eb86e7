#pragma once

#include "progression/workers/WorkerRarity.h"
#include "rewards/loot/LootTableRewards.h"

// Rolls that look like a pack of cards. They show no message: whoever grants them shows the outcome.

class WorkerCardLootTableReward : public LootTableReward {
public:
    Sprite GetIcon() const override;
    /// That of its picture.
    RewardRarity GetRarity() const override { return static_cast<RewardRarity>(rarity); }
    /// The cards that the draws give, fewest to most: one entry may give three where another gives one.
    std::string LocalizeAmount(int applicationCount = 1) const override;

    /// Chooses the picture, unless `iconName` names a sprite.
    WorkerRarity rarity = WorkerRarity::Common;
    std::string iconName;

private:
    void DisplayMessage(const RewardGrant&) const override {}
};

class WorkerCardLootTablesReward : public LootTablesReward {
public:
    Sprite GetIcon() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;

    /// Chooses the picture, unless `iconName` names a sprite.
    WorkerRarity rarity = WorkerRarity::Common;
    std::string iconName;
    /// The keys of the texts that fill the description's placeholders.
    StringMap<std::string> replacementKeys;

private:
    void DisplayMessage(const RewardGrant&) const override {}
};
