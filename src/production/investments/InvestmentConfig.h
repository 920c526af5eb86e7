#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Collections.h"
#include "framework/util/Interpolation.h"
#include "framework/util/SegmentFunctionCalculator.h"
#include "state/models/InvestmentType.h"
#include "state/prerequisites/IPrerequisite.h"

/// The most that the rules may give, either way; far beyond any town.
inline constexpr int MAX_INVESTMENT_LEVEL = 1'000'000;
inline constexpr int MAX_INVESTMENT_DRONES = 10'000;

/// What an investment gains at a level threshold. The speed and capacity multipliers of all reached ranks multiply;
/// everything else counts only while the rank is the current one.
struct InvestmentRankConfig {
    int requiredLevel = 0;
    /// Replaces the template's coefficient when above 0.
    double costCoefficientOverride = -1;
    double speedMultiplier = 1;
    double speedAdditive = 0;
    double capacityMultiplier = 1;
    double capacityAdditive = 0;
    double droneMoveTimeMultiplier = 1;
    int droneCountAdditive = 0;
};

/// The economy of one plot. The coefficients are single precision on purpose: prices depend on their rounding.
struct InvestmentTemplateConfig {
    /// The threshold of the last rank that is not null.
    int GetMaxLevel() const;

    /// The price of level 1, in Points.
    double cost = 0;
    float costCoefficient = 0;
    /// The amount made in a second.
    double speed = 0;
    float speedCoefficient = 0;
    /// The amount made in a cycle.
    double capacity = 0;
    float capacityCoefficient = 0;
    int droneCount = 1;
    std::string resource = "Points";
    bool firstLevelFree = false;
    /// By ascending `requiredLevel`. A null entry counts as reached, and gives a rank that changes nothing.
    std::vector<std::optional<InvestmentRankConfig>> ranks;
};

/// What all investments of one type share.
struct InvestmentTypeConfig {
    /// Empty beyond the list.
    std::string GetTemplateFileName(int index) const;
    // Each answers the lowest float when its curve is not configured.
    float GetDroneMoveTimeNormalizedCurveValueForLevel(int level, int minLevel, int maxLevel) const;
    float GetDroneMoveTimeFromInterpolation(int level) const;

    /// Seconds, at level 1 and wherever no curve answers.
    float droneMoveTime = 0;
    /// Shapes the move time between `droneMoveTime` and `minDroneMoveTime`.
    std::optional<SegmentFunctionCalculator> droneMoveModifer;
    /// Seconds by level, where the curve above gives none.
    std::shared_ptr<IInterpolation> droneMoveModifierOverride;
    float minDroneMoveTime = 0;
    /// The levels at which a purchase grants a reward, ascending.
    std::vector<int> purchaseLevelMilestones;
    /// The n-th generator of a board takes the n-th; every other type takes the first.
    std::vector<std::string> templateFileNames;
};

/// One building. Without a template its numbers are all 0.
struct InvestmentConfig {
    /// Ranks count from 1; 0 is below the first threshold.
    int GetRankForLevel(int level) const;
    /// Null for rank 0 and for a null entry; the last one for any rank beyond it.
    const InvestmentRankConfig* GetRankConfig(int rank) const;
    const std::vector<std::optional<InvestmentRankConfig>>& GetRankConfigs() const { return economy().ranks; }
    int GetMaxRank() const { return static_cast<int>(economy().ranks.size()); }
    int GetMaxLevel() const { return economy().GetMaxLevel(); }
    int GetRequiredLevelsForRank(int rank) const;

    double GetCost() const { return economy().cost; }
    double GetCostCoefficient(int level) const;
    double GetSpeed() const { return economy().speed; }
    float GetSpeedCoefficient() const { return economy().speedCoefficient; }
    double GetCapacity() const { return economy().capacity; }
    float GetCapacityCoefficient() const { return economy().capacityCoefficient; }
    int GetDroneCount() const { return economy().droneCount; }
    const std::string& GetResource() const { return economy().resource; }
    bool IsFirstLevelFree() const { return economy().firstLevelFree; }

    // As `InvestmentManager` answers them for the player's level and boosts.
    double GetCurrentSpeed() const;
    double GetCurrentTime() const;
    double GetTimeLeft() const;
    int GetCurrentDroneCount() const;

    std::string name;
    InvestmentType type = InvestmentType::None;
    /// The view template of its drones.
    std::string droneName;
    std::vector<std::string> workers;
    /// Checked by the board, not by `PurchaseInvestment`.
    Prerequisites purchasePrereqs;
    /// Keeps its level through a prestige.
    bool permanent = false;
    /// Attached when the board is loaded.
    std::shared_ptr<InvestmentTemplateConfig> templateConfig;

private:
    const InvestmentTemplateConfig& economy() const;
};

using InvestmentConfigs = std::vector<std::shared_ptr<InvestmentConfig>>;

struct InvestmentsConfig {
    static constexpr std::string_view CONFIG_PATH = "config/investment_types";

    /// Null, after an error in the log, when the type has no file.
    std::shared_ptr<InvestmentTypeConfig> GetInvestmentTypeConfig(InvestmentType type) const;

    /// The name of each type's file.
    OrderedMap<InvestmentType, std::string> investmentTypes;
    InvestmentConfigs investments;
    /// When the board offers an investment's info dialog.
    Prerequisites infoDialogPrereqs;

private:
    mutable OrderedMap<InvestmentType, std::shared_ptr<InvestmentTypeConfig>> m_investmentTypeConfigs;
};
