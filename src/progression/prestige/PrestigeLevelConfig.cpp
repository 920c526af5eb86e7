/*
 * Answers questions about one prestige level: which investments it has, which of them run in a
 * cycle, what automation asks of the workers and which artwork to show. The answers are worked out
 * from the records on each call, and null investments are skipped. A level without cycles has its
 * investments active throughout; otherwise the cycle's list of names decides.
 */
#include "progression/prestige/PrestigeLevelConfig.h"

#include "content/assets/SpriteManager.h"
#include "engine/reflect/Describe.h"
#include "rewards/IReward.h"

DESCRIBE(MapConfig, void, name, prestigeLevels, rewards, season);
DESCRIBE(PrestigeCycleConfig, void, activeInvestments, cyclePeriod, icon, boardPrefabName);
DESCRIBE(PrestigeLevelConfig, void, name, prestige, targetPointsOverride, maxWorkerLevel, improvementTargetQuest,
         boardPrefabName, productionBonus, districtProductionMultiplier, investments, world, targetQuestCompletions,
         questDifficultyProgression, autoUnlockSeller, musicName, plaque, prestigeCycleConfigs, isSoftWall,
         leaderboardName);

Sprite PrestigeCycleConfig::GetIcon() const {
    return icon.empty() ? nullptr : SpriteManager::instance().LoadSprite(icon);
}

std::shared_ptr<PrestigeInvestmentConfig>
PrestigeLevelConfig::GetInvestmentConfigByName(const std::string& investmentName) const {
    // An empty name finds nothing, even if a record has no name itself.
    for (const auto& investment : investments)
        if (investment && !investmentName.empty() && investment->name == investmentName)
            return investment;
    return nullptr;
}

StringMap<std::shared_ptr<PrestigeInvestmentConfig>> PrestigeLevelConfig::GetInvestmentConfigsByName() const {
    StringMap<std::shared_ptr<PrestigeInvestmentConfig>> byName;
    // emplace keeps the first record of a repeated name, which agrees with
    // GetInvestmentConfigByName.
    for (const auto& investment : investments)
        if (investment)
            byName.emplace(investment->name, investment);
    return byName;
}

std::vector<std::string> PrestigeLevelConfig::GetInvestmentNames() const {
    std::vector<std::string> names;
    // Going through the map lists a repeated name once, but gives the map's order, not the
    // board's.
    for (const auto& [investmentName, investment] : GetInvestmentConfigsByName())
        names.push_back(investmentName);
    return names;
}

std::shared_ptr<PrestigeCycleConfig> PrestigeLevelConfig::GetCycleConfig(int cycle) const {
    // Cycles below 1 read as the first: 0 and 1 both give entry 0. On a level with two cycles, 3
    // gives null.
    const int index = std::max(cycle, 1) - 1;
    return index < std::ssize(prestigeCycleConfigs) ? prestigeCycleConfigs[index] : nullptr;
}

PrestigeInvestmentConfigs PrestigeLevelConfig::GetInvestmentConfigsByCycle(int cycle) const {
    PrestigeInvestmentConfigs active;
    if (!HasCycles()) {
        // Copies all but the null entries, in board order.
        std::ranges::remove_copy(investments, std::back_inserter(active), nullptr);
        return active;
    }
    // The test for 1 is needed because GetCycleConfig would turn 0 into the first cycle; here 0
    // gives an empty list. The result follows the order of the cycle's names, and a name without a
    // record is skipped.
    if (const auto cycleConfig = cycle >= 1 ? GetCycleConfig(cycle) : nullptr)
        for (const std::string& investmentName : cycleConfig->activeInvestments)
            if (const auto investment = GetInvestmentConfigByName(investmentName))
                active.push_back(investment);
    return active;
}

bool PrestigeLevelConfig::IsInvestmentActive(const std::string& investmentName, int cycle) const {
    // Comes first so that a name without a record is inactive even if a cycle lists it, as in
    // GetInvestmentConfigsByCycle.
    if (!GetInvestmentConfigByName(investmentName))
        return false;
    if (!HasCycles())
        return true;
    const auto cycleConfig = cycle >= 1 ? GetCycleConfig(cycle) : nullptr;
    return cycleConfig && Contains(cycleConfig->activeInvestments, investmentName);
}

int PrestigeLevelConfig::GetTargetQuestCompletions() const {
    if (targetQuestCompletions <= 0)
        Log::Warning("Target quest completions not set.");
    // A negative setting is returned as 0, after the warning.
    return std::max(targetQuestCompletions, 0);
}

int PrestigeLevelConfig::GetAutomationWorkerLevel(const std::string& workerName) const {
    if (workerName.empty() || investments.empty()) {
        Log::Warning("Failed to get worker automation level; {} is not set",
                     workerName.empty() ? "workerName" : "investments");
        return 0;
    }
    // The order of the investments decides, not the highest level: if they ask for 0, 5 and 8, the
    // result is 5, because a 0 counts as not needed.
    for (const auto& investment : investments)
        if (investment && investment->automation)
            if (const int level = investment->automation->GetWorkerLevel(workerName); level > 0)
                return level;
    return 0;
}

std::vector<std::string> PrestigeLevelConfig::GetAllAutomationWorkers() const {
    std::vector<std::string> workers;
    // Workers come in investment order, and an investment without automation adds none.
    for (const auto& investment : investments)
        if (investment)
            std::ranges::move(investment->GetAllAutomationWorkers(), std::back_inserter(workers));
    return workers;
}

Sprite PrestigeLevelConfig::GetPlaqueSprite() const {
    SpriteManager& sprites = SpriteManager::instance();
    // A named plaque is final: its result is returned without trying the numbered one or the
    // default.
    if (!plaque.empty())
        return sprites.LoadSprite(plaque);
    // Level 3 looks for the sprite numbered 3; a level without artwork of its own gets the plaque
    // of level 1.
    const Sprite numbered = sprites.LoadPrefixedSprite("HUDSeason_Plaque_", std::to_string(prestige));
    return numbered ? numbered : sprites.LoadSprite("Plaque_Level1");
}
