#pragma once

#include "rewards/BaseIndeterminateReward.h"
#include "rewards/RewardInterfaces.h"

struct LootTableConfig;

/// Rolls of named tables. It is within its limit while they all have something left to give.
class BaseLootTableReward : public BaseIndeterminateReward, public ILimitedReward {
public:
    int GetLimit() const override { return 0; }
    int GetCurrentCount() const override { return 0; }

    // How the outcome is listed.
    bool combine = false;
    bool sort = true;

protected:
    /// Warns when there is no table.
    bool RequireTable(const std::shared_ptr<LootTableConfig>& table) const;
};

class LootTableReward : public BaseLootTableReward {
public:
    bool IsWithinLimit(int applicationCount) const override;
    std::shared_ptr<LootTableConfig> GetLootTableConfig() const;

    Sprite GetIcon() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;

    std::string name;
    int count = 1;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};

class LootTablesReward : public BaseLootTableReward {
public:
    bool IsWithinLimit(int applicationCount) const override;
    std::shared_ptr<LootTableConfig> GetLootTableConfig(const std::string& lootTableName) const;

    /// How often each table is rolled.
    std::optional<StringMap<int>> rolls;

private:
    bool Grant(const Application& application, Outcome& outcome) const override;
};
