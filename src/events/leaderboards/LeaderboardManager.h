#pragma once

#include <deque>
#include <map>

#include "engine/core/Event.h"
#include "events/leaderboards/LeaderboardConfig.h"
#include "events/leaderboards/LeaderboardModel.h"
#include "events/leaderboards/LeaderboardScores.h"
#include "framework/managers/BaseManager.h"

namespace LeaderboardGameSuffix {
inline constexpr const char* TOP_TIER = "_TopTier";
}
namespace LeaderboardNameSuffix {
inline constexpr const char* TIER = "_Tier";
}

/// One queued request; 0 for a value the kind does not use.
struct GetLeaderboardQueueItem {
    std::string leaderboardName;
    int startPosition = 0;
    int maxResults = 0;
};

/// The one client of the server's leaderboards. Features queue requests by leaderboard name and hand in statistic
/// values; the answers land in one model per name, which outlives resets, and each kind of answer is announced.
/// One request of a kind is in flight at a time, one is started a frame, and a kind waits its configured seconds
/// after a success. Values not yet confirmed by the server outlive a reset: a mode switch sends them in the next mode.
class LeaderboardManager : public BaseManager<LeaderboardManager> {
public:
    using LeaderboardNameDelegate = Event<const std::string&>;
    using LeaderboardNamesDelegate = Event<const std::vector<std::string>&>;

    static inline LeaderboardNameDelegate getGlobalLeaderboardSuccessEvent;
    static inline LeaderboardNameDelegate getAroundPlayerLeaderboardSuccessEvent;
    static inline LeaderboardNameDelegate getPlayerLeaderboardTierSuccessEvent;
    static inline LeaderboardNameDelegate updatePlayerLeaderboardTierSuccessEvent;
    static inline LeaderboardNameDelegate getLeaderboardByNameSuccessEvent;
    /// The statistics of the confirmed batch, in its order.
    static inline LeaderboardNamesDelegate updateLeaderboardsSuccessEvent;

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    // Requests. Bad input is ignored; a request for a name already queued in its kind replaces that item's values.
    void QueueGetGlobalLeaderboard(const std::string& leaderboardName, int startPosition, int maxResults);
    void QueueGetAroundPlayerLeaderboard(const std::string& leaderboardName, int maxResults);
    void QueueGetPlayerLeaderboardTier(const std::string& leaderboardName);
    void QueueUpdatePlayerLeaderboardTier(const std::string& leaderboardName);
    /// A limit of -1 or 0 is passed on as it is.
    void QueueGetLeaderboardByName(const std::string& leaderboardName, int startPosition, int maxResults);
    /// Hands in a value; values for one statistic merge into one update until it is sent.
    void UpdateLeaderboard(const std::string& leaderboardName, double updateValue);
    bool HasQueuedGetAroundPlayerLeaderboard(const std::string& leaderboardName) const;

    /// Null for an empty name, and for an unknown one unless `createIfEmpty`.
    std::shared_ptr<LeaderboardModel> GetLeaderboardModel(const std::string& leaderboardName,
                                                          bool createIfEmpty = false);

    bool UseShortLeaderboard() const;
    bool UseShortLeaderboardForStatistic(const std::string& statisticName) const;
    /// For a leaderboard of another configuration; cleared once its answer has come.
    void SetUseShortLeaderboardOverride(const std::string& statisticName, bool useShortLeaderboard);
    void ClearUseShortLeaderboardOverride(const std::string& statisticName);
    LeaderboardAggregationMethod GetLeaderboardAggregationMethod() const;
    float GetAfterUpdateWaitPeriod() const;
    /// Real seconds since start at which a value was last handed in for the name; 0 when never.
    double GetLeaderboardUpdateTime(const std::string& leaderboardName) const;
    bool HasLeaderboardBeenUpdatedAndWaitTimeHasElapsed(const std::string& leaderboardName) const;

    /// A fresh score of the named class; null, after a warning, for a name no score answers.
    static std::unique_ptr<BaseLeaderboardScore> CreateLeaderboardScore(const std::string& scoreType);
    /// The row's name, else its masked id, else "???".
    static std::string GetLeaderboardDisplayName(const LeaderboardEntryModel& entry);

    // The backend client's answers; only successes come here.
    void OnGetGlobalLeaderBoardSuccess(const std::string& leaderboardName, const LeaderboardResult& result);
    void OnGetAroundPlayerLeaderBoardSuccess(const std::string& leaderboardName, const LeaderboardResult& result);
    void OnGetLeaderboardByNameSuccess(const std::string& leaderboardName, const LeaderboardResult& result);
    void OnGetPlayerLeaderboardTierSuccess(const std::string& leaderboardName,
                                           const std::optional<CloudScriptPlayerLeaderboardTierData>& tier);
    void OnUpdatePlayerLeaderboardTierSuccess(const std::string& leaderboardName,
                                              const std::optional<CloudScriptPlayerLeaderboardTierData>& tier);
    void OnUpdateLeaderboardsSuccess();

    const std::shared_ptr<const LeaderboardConfig>& config() const { return m_config; }
    const std::map<std::string, std::shared_ptr<LeaderboardModel>>& leaderboardModelsByName() const {
        return m_leaderboardModelsByName;
    }

    struct Queue {
        std::deque<GetLeaderboardQueueItem> items;
        /// Server time of the last successful answer.
        int lastSuccessTime = 0;
    };
    const Queue& getGlobalQueue() const { return m_getGlobalQueue; }
    const Queue& getAroundPlayerQueue() const { return m_getAroundPlayerQueue; }
    const Queue& getPlayerLeaderboardTierQueue() const { return m_getPlayerLeaderboardTierQueue; }
    const Queue& getLeaderboardByNameQueue() const { return m_getLeaderboardByNameQueue; }
    const Queue& updatePlayerLeaderboardTierQueue() const { return m_updatePlayerLeaderboardTierQueue; }
    /// Handed in and not sent yet.
    const std::optional<std::vector<BaseStatisticUpdate>>& statisticUpdateQueue() const {
        return m_statisticUpdateQueue;
    }
    /// Sent and not confirmed yet: in flight, or failed and waiting to go again.
    const std::optional<std::vector<BaseStatisticUpdate>>& pendingStatisticUpdates() const {
        return m_pendingStatisticUpdates;
    }
    int lastStatisticUpdateTime() const { return m_lastStatisticUpdateTime; }

private:
    void HandPolicyToBackend();
    void OnUpdate() override;
    void OnDestroy() override;

    /// Starts the first item of a queue when nothing of its kind is pending and its wait has passed.
    void Dispatch();
    bool WaitHasPassed(int since, int waitPeriod) const;
    /// Sends what was handed in, behind a batch that failed; a failed batch goes again on its own once its wait has
    /// passed since the failure.
    void SendStatistics();
    void Stamp(int& time);

    std::shared_ptr<const LeaderboardConfig> m_config;
    std::map<std::string, std::shared_ptr<LeaderboardModel>> m_leaderboardModelsByName;
    Queue m_getGlobalQueue;
    Queue m_getAroundPlayerQueue;
    Queue m_getPlayerLeaderboardTierQueue;
    Queue m_getLeaderboardByNameQueue;
    Queue m_updatePlayerLeaderboardTierQueue;
    std::optional<std::vector<BaseStatisticUpdate>> m_statisticUpdateQueue;
    std::optional<std::vector<BaseStatisticUpdate>> m_pendingStatisticUpdates;
    int m_lastStatisticUpdateTime = 0;
    /// Server time at which the last batch failed: a failed batch goes again once its wait has passed from there.
    int m_lastStatisticFailureTime = 0;
    bool m_statisticsInFlight = false;
    std::map<std::string, double> m_leaderboardUpdateTimes;
    std::map<std::string, bool> m_useShortLeaderboardOverrideForStatistic;
};
