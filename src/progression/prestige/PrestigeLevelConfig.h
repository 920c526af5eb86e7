#pragma once

#include "engine/assets/Sprite.h"
#include "engine/reflect/Serializer.h"
#include "progression/prestige/MapConfig.h"
#include "progression/prestige/PrestigeInvestmentConfig.h"

/// One timed stretch of a cycled level.
struct PrestigeCycleConfig {
    Sprite GetIcon() const;

    std::vector<std::string> activeInvestments;
    /// In seconds.
    int cyclePeriod = 0;
    std::string icon;
    /// Empty for the level's own board.
    std::string boardPrefabName;
};

/// One prestige level. Cycles count from 1.
struct PrestigeLevelConfig {
    /// The first record of that name.
    std::shared_ptr<PrestigeInvestmentConfig> GetInvestmentConfigByName(const std::string& investmentName) const;
    StringMap<std::shared_ptr<PrestigeInvestmentConfig>> GetInvestmentConfigsByName() const;
    std::vector<std::string> GetInvestmentNames() const;

    bool HasCycles() const { return !prestigeCycleConfigs.empty(); }
    std::shared_ptr<PrestigeCycleConfig> GetCycleConfig(int cycle) const;
    /// After the last comes the first.
    int GetNextCycle(int cycle) const { return cycle < std::ssize(prestigeCycleConfigs) ? cycle + 1 : 1; }
    /// On a level without cycles, all of them.
    PrestigeInvestmentConfigs GetInvestmentConfigsByCycle(int cycle) const;
    bool IsInvestmentActive(const std::string& investmentName, int cycle) const;

    int GetTargetQuestCompletions() const;
    /// The level that the first automation to need the worker asks for, or 0.
    int GetAutomationWorkerLevel(const std::string& workerName) const;
    /// A worker whom two investments need is listed twice.
    std::vector<std::string> GetAllAutomationWorkers() const;
    Sprite GetPlaqueSprite() const;

    std::string name;
    /// The level's number as the artwork knows it.
    int prestige = 0;
    double targetPointsOverride = UNDEFINED_DOUBLE;
    int maxWorkerLevel = 0;
    /// The number of claimed quests from which the buildings look improved; -1 for never.
    int improvementTargetQuest = -1;
    std::string boardPrefabName;
    /// Multiplies the speed and the capacity of every investment, when above 0.
    float productionBonus = 0;
    float districtProductionMultiplier = 1;
    /// The seller and the collector, then the plots in board order.
    PrestigeInvestmentConfigs investments;
    std::shared_ptr<MapConfig> world;
    int targetQuestCompletions = 0;
    /// The difficulty of each quest of the level, in the order in which they are offered.
    std::vector<int> questDifficultyProgression;
    bool autoUnlockSeller = false;
    std::string musicName;
    std::string plaque;
    std::vector<std::shared_ptr<PrestigeCycleConfig>> prestigeCycleConfigs;
    bool isSoftWall = false;
    std::string leaderboardName;
};

using PrestigeLevelConfigs = std::vector<std::shared_ptr<PrestigeLevelConfig>>;
