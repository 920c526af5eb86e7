#pragma once

#include "engine/core/Event.h"
#include "events/leaderboards/views/TieredLeaderboardTierCell.h"
#include "ui/cells/CellLayoutPage.h"

struct GlobalTierServerDataConfig;

struct TieredRewardsPageOptions : CellLayoutPageOptions<TieredLeaderboardTierCellData> {
    std::string leaderboardName;
    /// Reads the tiers as those of a short leaderboard: they belong to an event that is not running.
    bool useOverride = false;
};

/// The global tiers from the top down, each with what its positions pay, the player's tier marked, and where the
/// player stands in percentile terms.
class TieredRewardsPage : public CellLayoutPage<TieredLeaderboardTierCellLayout, TieredRewardsPageOptions> {
public:
    void Populate(const Options& options) override;
    void QueueGetPlayerTierDataRequest();
    void OnGetPlayerTierDataSuccess(const std::string& playerTierLeaderboardName);
    void ClearUseShortLeaderboardOverride(const std::string& overriddenLeaderboardName);
    void HighlightTier(int tierIndex);
    /// The tiers of the mode's configuration over the global tiers, top first.
    std::vector<std::shared_ptr<TieredLeaderboardTierCellData>> GenerateTierCellData();
    static std::string GetTierDataTextKey(int currentTierIndex, int nextEventTierIndex);
    /// The band of each global tier, top first: each starts where the one above it ended, in its unit.
    static std::vector<std::shared_ptr<TieredLeaderboardTierCellData>>
    GetTierRanges(const GlobalTierServerDataConfig& globalTiers);

    /// Raised with the player's tier whenever tier data is read.
    Event<int> cachedTierIndexUpdated;
    Ref<Node> tierDataTextContainer;
    Ref<Label> tierDataText;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Options m_options;
    bool m_hasOptions = false;
    int m_cachedTierIndex = -1;
    std::string m_overriddenLeaderboardName;
};
