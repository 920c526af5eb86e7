#pragma once

#include <optional>

#include "events/leaderboards/GlobalTierServerDataConfig.h"
#include "events/leaderboards/ProgressionLeaderboardConfig.h"
#include "framework/managers/BaseManager.h"

class BaseLeaderboardScore;
class LeaderboardEntryModel;
struct UserEventScheduleConfig;

/// The leaderboard of "LeaderboardToken" of the current mode: hands the client a packed score on every change of the
/// amount, keeps the player's position fresh after each confirmed update, and turns positions into reward tiers.
/// Also holds the server's global tiers, which tiered event leaderboards need.
class ProgressionLeaderboardManager : public BaseManager<ProgressionLeaderboardManager> {
public:
    using Schedule = std::shared_ptr<UserEventScheduleConfig>;
    using Entry = std::shared_ptr<LeaderboardEntryModel>;

    static constexpr std::string_view LAST_POSITION_COUNTER_KEY = "ProgressionLeaderboardLastPosition";
    static constexpr int DEFAULT_GLOBAL_RESULTS_COUNT = ProgressionLeaderboardConfig::DEFAULT_GLOBAL_RESULTS_COUNT;
    static constexpr std::string_view LEADERBOARD_TOKEN = "LeaderboardToken";

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize = true);

    /// The current mode's; null when it has none, and the leaderboard is then off.
    const std::shared_ptr<ProgressionLeaderboardConfig>& config() const { return m_config; }
    bool hasTierRewards() const { return m_config && m_config->hasTierRewards; }

    bool IsEnabled() const;
    /// From the configured prestige level, and never for a player whom the server flags as a cheater.
    bool IsUnlocked() const;
    bool IsEnabledAndUnlocked() const { return IsEnabled() && IsUnlocked(); }
    int GetUnlockLevel() const { return m_config ? m_config->unlockLevel : 0; }

    /// Inside an event, the activated schedule's leaderboard (with its index when asked); otherwise the configured
    /// one, which the active prestige level's own replaces when asked.
    std::string GetLeaderboardName(bool getPrestigeOverride = true, bool includeLeaderboardIndex = true) const;

    // The player's row of the current leaderboard, as the client last heard it.
    Entry GetCurrentLeaderboardEntry() const;
    /// -1 without a row.
    int GetCurrentPosition() const;
    double GetCurrentScore() const;

    /// -1 without a position or a tier holding it; 0 without configuration.
    int GetCurrentTier() const;
    int GetTier(int position) const;
    std::shared_ptr<ProgressionLeaderboardTierConfig> GetTierConfig(int tier) const;
    ProgressionLeaderboardTierConfigs GetTierConfigs() const;

    int GetGlobalResultsCount() const;
    int GetAroundPlayerResultsCount() const { return m_config ? m_config->aroundPlayerResultsCount : 0; }
    int GetTopTierLeaderboardResultsCount() const { return m_config ? m_config->topTierLeaderboardResultsCount : 0; }

    std::string LocalizeDescription() const;
    std::string LocalizeTierName(int tier) const;
    Sprite LoadTierIcon(int tier) const;

    /// The named event template's; null for an empty or unknown name.
    std::shared_ptr<ProgressionLeaderboardConfig>
    GetProgressionLeaderboardConfig(const std::string& templateName) const;

    // The player's position when the token amount last changed, kept in the current mode's save.
    int GetLastPosition() const;
    void SetLastPosition(int position);

    // Scores. A schedule picks an event's codec; without one it is the current mode's.

    std::shared_ptr<BaseLeaderboardScore> CreateLeaderboardScore(const Schedule& scheduleConfig = nullptr) const;
    /// None when there is no codec.
    std::optional<double> EncryptScore(double newMaxScore, const Schedule& scheduleConfig = nullptr) const;
    std::shared_ptr<BaseLeaderboardScore> DecryptScore(double encryptedScore,
                                                       const Schedule& scheduleConfig = nullptr) const;
    // Unpacked from the row's score with the current mode's codec; 0 without row or codec.
    double GetScore(const std::shared_ptr<const LeaderboardEntryModel>& entry) const;
    double GetCompletionTime(const std::shared_ptr<const LeaderboardEntryModel>& entry) const;

    // Positions.

    /// Starts `GetLeaderboardPositionInternal`.
    void GetLeaderboardPosition(float delay);
    /// Asks the client for the slice around the player after `delay` seconds of game time, unless an answer is
    /// already awaited. The answer ends the wait, and so does a request that fails or that nobody could answer.
    Routine GetLeaderboardPositionInternal(float delay);
    bool isWaitingForLatestPosition() const { return m_isWaitingForLatestPosition; }
    /// The last request went out and ended without an answer, so the position is as old as it was before.
    bool latestPositionRequestFailed() const { return m_latestPositionRequestFailed; }

    // Global tiers.

    const std::shared_ptr<GlobalTierServerDataConfig>& leaderboardGlobalTierData() const {
        return m_leaderboardGlobalTierData;
    }
    bool IsEventScheduleLeaderboardTiered(const std::string& eventSchedule) const;
    /// -1 without tiers.
    int GetLeaderboardTopTierIndex() const;
    std::shared_ptr<GlobalTierEntryServerDataConfig> GetLeaderboardTierConfig(int tierIndex) const;
    /// 0 without tiers.
    int GetLeaderboardTierForRank(int rank, int size) const;
    /// None without configuration.
    std::optional<std::string> GetLeaderboardTopTierBucketId() const;
    /// The statistic of one tier of a tiered leaderboard; none for the tier -1.
    std::optional<std::string> GetTieredLeaderboardNameKey(const std::string& leaderboardName, int tier) const;

    /// Asks the server for the player's tier on the event leaderboard that the game reports.
    void RequestPlayerLeaderboardTier();
    void ClearUseShortLeaderboardOverride(const std::string& overriddenLeaderboardName);
    const std::string& overridenLeaderboardName() const { return m_overridenLeaderboardName; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnResourceAmountModified(const std::string& resourceName, double delta);
    void OnUpdateLeaderboardsSuccess(const std::vector<std::string>& leaderboardNames);
    void OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName);

    std::shared_ptr<ProgressionLeaderboardConfig> m_config;
    std::shared_ptr<GlobalTierServerDataConfig> m_leaderboardGlobalTierData;
    bool m_isWaitingForLatestPosition = false;
    bool m_latestPositionRequestFailed = false;
    std::string m_overridenLeaderboardName;
    RoutineHandle m_positionRequest;
};
