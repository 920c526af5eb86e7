/*
 * Describes the investment structures for reflection and answers questions about ranks, price
 * growth and drone move times from them. A level is first turned into a rank number, which then
 * picks an entry of the template's rank list. A building without a template reads from one shared
 * empty economy. Current speed, times and drone count are asked of `InvestmentManager` by name,
 * and a type's own configuration is loaded when it is first wanted.
 */
#include "production/investments/InvestmentConfig.h"

#include <ranges>

#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"
#include "production/investments/InvestmentManager.h"

DESCRIBE(InvestmentRankConfig, void, requiredLevel, costCoefficientOverride, speedMultiplier, speedAdditive,
         capacityMultiplier, capacityAdditive, droneMoveTimeMultiplier, droneCountAdditive);
DESCRIBE(InvestmentTemplateConfig, void, cost, costCoefficient, speed, speedCoefficient, capacity, capacityCoefficient,
         droneCount, resource, firstLevelFree, ranks);
// Levels are walked one by one and counted on from, and each drone is a node of the board. Every other number is used
// as it stands, below 0 too: a drone whose way takes no time or less does not walk.
DESCRIBE_RANGE(InvestmentRankConfig, requiredLevel, -MAX_INVESTMENT_LEVEL, MAX_INVESTMENT_LEVEL);
DESCRIBE_RANGE(InvestmentRankConfig, droneCountAdditive, -MAX_INVESTMENT_DRONES, MAX_INVESTMENT_DRONES);
DESCRIBE_RANGE(InvestmentTemplateConfig, droneCount, -MAX_INVESTMENT_DRONES, MAX_INVESTMENT_DRONES);
DESCRIBE(InvestmentTypeConfig, void, droneMoveTime, droneMoveModifer, droneMoveModifierOverride, minDroneMoveTime,
         purchaseLevelMilestones, templateFileNames);
DESCRIBE(InvestmentConfig, void, name, type, droneName, workers, purchasePrereqs, permanent, templateConfig);
DESCRIBE(InvestmentsConfig, void, investmentTypes, investments, infoDialogPrereqs);

std::string InvestmentTypeConfig::GetTemplateFileName(int index) const {
    return index >= 0 && index < std::ssize(templateFileNames) ? templateFileNames[index] : std::string();
}

float InvestmentTypeConfig::GetDroneMoveTimeNormalizedCurveValueForLevel(int level, int minLevel, int maxLevel) const {
    if (!droneMoveModifer)
        return -FLT_MAX;
    return droneMoveModifer->CalculatePointNormalizedCurveValueInRange(
        static_cast<float>(level), static_cast<float>(minLevel), static_cast<float>(maxLevel), 1);
}

float InvestmentTypeConfig::GetDroneMoveTimeFromInterpolation(int level) const {
    return droneMoveModifierOverride ? droneMoveModifierOverride->Interpolate(static_cast<float>(level)) : -FLT_MAX;
}

const InvestmentTemplateConfig& InvestmentConfig::economy() const {
    static const InvestmentTemplateConfig NONE{.droneCount = 0};
    return templateConfig ? *templateConfig : NONE;
}

int InvestmentTemplateConfig::GetMaxLevel() const {
    // The search runs from the back, past null entries: with thresholds 10, 25 and null, the
    // maximum level is 25.
    const auto last =
        std::ranges::find_if(ranks | std::views::reverse, [](const auto& rank) { return rank.has_value(); });
    return last == ranks.rend() ? 0 : (*last)->requiredLevel;
}

int InvestmentConfig::GetRankForLevel(int level) const {
    const auto& ranks = GetRankConfigs();
    // The index of the first threshold above the level equals the number of ranks reached. With
    // thresholds 10, 25 and 50, level 9 gives 0, level 25 gives 2, and level 50 finds nothing
    // ahead and gives 3. This relies on the ascending order of the list.
    const auto ahead =
        std::ranges::find_if(ranks, [&](const auto& rank) { return rank && rank->requiredLevel > level; });
    return static_cast<int>(ahead - ranks.begin());
}

const InvestmentRankConfig* InvestmentConfig::GetRankConfig(int rank) const {
    rank = std::min(rank, GetMaxRank());
    // With no ranks at all the clamp above gives 0, so this test also keeps the index below out of
    // an empty list.
    if (rank <= 0)
        return nullptr;
    const auto& config = GetRankConfigs()[rank - 1];
    return config ? &*config : nullptr;
}

int InvestmentConfig::GetRequiredLevelsForRank(int rank) const {
    const InvestmentRankConfig* config = GetRankConfig(rank);
    return config ? config->requiredLevel : 0;
}

double InvestmentConfig::GetCostCoefficient(int level) const {
    const InvestmentRankConfig* rank = GetRankConfig(GetRankForLevel(level));
    // The template's coefficient is a float widened to double: 1.07 arrives as about 1.07000005,
    // and the price is computed from that.
    return rank && rank->costCoefficientOverride > 0 ? rank->costCoefficientOverride : economy().costCoefficient;
}

double InvestmentConfig::GetCurrentSpeed() const {
    return InvestmentManager::instance().GetInvestmentCurrentProductionSpeed(name);
}

double InvestmentConfig::GetCurrentTime() const {
    return InvestmentManager::instance().GetInvestmentProductionTime(name);
}

double InvestmentConfig::GetTimeLeft() const {
    return InvestmentManager::instance().GetInvestmentTimeLeft(name);
}

int InvestmentConfig::GetCurrentDroneCount() const {
    return InvestmentManager::instance().GetInvestmentDroneCount(name);
}

std::shared_ptr<InvestmentTypeConfig> InvestmentsConfig::GetInvestmentTypeConfig(InvestmentType type) const {
    // A reference into the cache, so the load below fills the entry itself. After a failed load
    // the entry stays null, and the next request tries again.
    std::shared_ptr<InvestmentTypeConfig>& config = m_investmentTypeConfigs[type];
    if (!config)
        config = ConfigManager::instance().GetConfig<InvestmentTypeConfig>(CONFIG_PATH, ValueOr(investmentTypes, type));
    if (!config)
        Log::Error("Failed to get InvestmentTypeConfig; missing data for InvestmentType {}", type);
    return config;
}
