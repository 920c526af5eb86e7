#pragma once

#include <memory>
#include <string>

#include "engine/core/Collections.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Throttle.h"
#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"
#include "progression/statistics/StatisticName.h"
#include "progression/statistics/StatisticType.h"

class StatisticModel;

struct StatisticsConfig {
    /// When the day scope is cleared, counted from the studio's midnight.
    TimeSpan dailyResetTime;
};

/// Keeps the named statistics of each save. Reading never creates one; writing does. In a mode without a save reads
/// give 0 or null and writes do nothing.
class StatisticManager : public BaseManager<StatisticManager> {
public:
    using Statistics = StringMap<std::shared_ptr<StatisticModel>>;

    static constexpr const char* DAILY_STATISTICS_RESET_TIMER_KEY = "DailyStatisticsResetTimer";
    static constexpr float UPDATE_INTERVAL = 1;

    static inline Event<const std::string&> statisticModifiedEvent;
    static inline Event<> dailyStatisticsResetEvent;
    static inline Event<> prestigeStatisticsResetEvent;

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    const std::shared_ptr<StatisticsConfig>& config() const { return m_config; }
    /// Warns when there is none.
    std::shared_ptr<StatisticsConfig> GetConfig() const;

    /// Adds to every scope and context. A delta that is not positive is refused with a warning.
    void ModifyStatistic(const std::string& statName, double delta, GameMode gameMode = GameMode::None);

    Statistics* GetStatistics(GameMode gameMode = GameMode::None);
    std::shared_ptr<StatisticModel> GetStatistic(const std::string& statName, bool createIfEmpty = false,
                                                 GameMode gameMode = GameMode::None);
    Statistics GetStatisticModelsWithPrefix(const std::string& prefix, GameMode gameMode = GameMode::None);

    /// `statType` is a `StatisticType`; `statContext` counts for "Context" only.
    double GetStatisticValue(const std::string& statType, const std::string& statName,
                             const std::string& statContext = {}, GameMode gameMode = GameMode::None);
    double GetStatisticPrestigeValue(const std::string& statName, GameMode gameMode = GameMode::None);
    double GetStatisticCareerValue(const std::string& statName, GameMode gameMode = GameMode::None);
    double GetStatisticCareerMaxValue(const std::string& statName, GameMode gameMode = GameMode::None);
    static double GetStatisticValueInternal(const std::shared_ptr<StatisticModel>& statModel,
                                            const std::string& statName, const std::string& statType,
                                            const std::string& statContext);
    /// Overwrites one scope. No maximum follows and no event is raised.
    void SetStatisticValue(const std::string& statType, const std::string& statName, const std::string& statContext,
                           double value, GameMode gameMode = GameMode::None);

    // A context is a counter that starts at 0 and then follows its statistic.
    void AddContextToStatistic(const std::string& statName, const std::string& statContext,
                               GameMode gameMode = GameMode::None);
    void RemoveContextFromStatistic(const std::string& statName, const std::string& statContext,
                                    GameMode gameMode = GameMode::None);
    void RenameContextFromStatistic(const std::string& statName, const std::string& statContext,
                                    const std::string& newStatContext, GameMode gameMode = GameMode::None);

    void ResetDayStatistics(GameMode gameMode = GameMode::None);
    void ResetPrestigeStatistics(GameMode gameMode = GameMode::None);
    void ResetEventStartStatistics(GameMode gameMode = GameMode::None);

    /// Clears the day scope once the time of the daily reset has passed.
    void TryResetDailyStatistics();
    void ResetTimeBasedStatistics() { TryResetDailyStatistics(); }
    /// The server time of the next daily reset.
    int GetDailyResetTimer() const;
    void SetDailyResetTimer(int timeStamp);

    // The player's record in live events and on leaderboards, all kept in the main game's save.
    void UpdateFirstTimeEventEnterStatistics(const std::string& scheduleName);
    /// Counts the tier and every tier below it.
    void UpdatePlayerTierStatistics(int achievedTier);
    void UpdatePlayerLeaderboardStatistics(const std::string& leaderboardName, int position);
    /// Takes the number of pulls made so far from the box that was just pulled.
    void UpdateGachaBoxStatistics(int totalPullAmount);

private:
    void OnUpdate() override;
    /// False when the mode has no statistics.
    bool ClearScope(double StatisticModel::* scope, GameMode gameMode);
    void UpdateBestPosition(const std::string& statName, int position);

    std::shared_ptr<StatisticsConfig> m_config;
    Throttle m_dailyReset = Throttle::Due();
};
