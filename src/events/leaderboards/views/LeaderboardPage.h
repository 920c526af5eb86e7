#pragma once

#include <unordered_map>

#include "engine/scene/Throttle.h"
#include "events/leaderboards/views/LeaderboardRows.h"
#include "ui/cells/CellLayoutPage.h"

class PageScroller;
class ProgressionLeaderboardEntryCellLayout;

enum class LeaderboardPageType { Global = 0, TopTier = 1 };

struct LeaderboardPageOptions : CellLayoutPageOptions<LeaderboardEntryCellOptions> {
    LeaderboardPageType leaderboardType = LeaderboardPageType::Global;
    /// The event's leaderboard; a top-tier page reads the top tier's own leaderboard of it.
    std::string leaderboardName;
    int maxResults = 0;
    bool scrollToCurrentUser = false;
    /// Reads the leaderboard as a short one: it belongs to an event that is not running.
    bool useOverride = false;
    std::string emptyLeaderboardMessage;
    // The dialog's parts, which the page drives while it is the current one.
    Ref<Button> refreshButton;
    Ref<Node> spinner;
    Ref<PageScroller> pageScroller;
};

/// One page of the tiered leaderboard dialog: the event's own list, or the list of its top tier. An empty list says so
/// and leads to crafting, where the points are made.
class LeaderboardPage : public BaseDialogPageWith<LeaderboardPageOptions> {
public:
    using Options = LeaderboardPageOptions;
    using LeaderboardType = LeaderboardPageType;

    static constexpr float UPDATE_INTERVAL = 1.0f;
    static constexpr float REFRESH_BUTTON_CLICK_COOLDOWN_PERIOD = 60.0f;

    bool HasRefreshButton() const override { return true; }
    bool ShouldShowSpinner() const override { return m_isRefreshing; }
    void Populate(const Options& options) override;

    /// Clears the page and asks for its list.
    void QueueDataRequests();
    void OnGetLeaderboardSuccess(const std::string& leaderboardName);
    void ClearUseShortLeaderboardOverride(const std::string& overriddenLeaderboardName);
    void OnGoToCraftingButtonClicked();
    void RefreshEveryInterval() { RefreshButtonPanel(); }

    /// The rows of the cached model, and the empty message when there are none.
    LeaderboardRows::Rows GenerateLeaderboardCellData();
    /// The leaderboard that this page reads: the event's, or its top tier's.
    std::string GetLeaderboardKey() const;

    static float GetLastRefreshTime(const std::string& key);
    static void SetLastRefreshTime(const std::string& key, float time);

    Ref<ProgressionLeaderboardEntryCellLayout> cellLayout;
    Ref<ScrollView> scrollRect;
    Ref<Label> leaderboardEmptyText;
    Ref<Button> goToCraftingButton;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Options m_options;
    bool m_hasOptions = false;
    std::string m_topTierLeaderboardNameKey;
    bool m_isRefreshing = false;
    bool m_needsScrollToCurrentUser = false;
    std::string m_overriddenLeaderboardName;
    Throttle m_refresh = Throttle::Unscaled();

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void PopulateLeaderboardCells();
    void RefreshButtonPanel();
    bool IsCurrentPage() const;
    /// The top tier's key as the global tiers now name it.
    std::string CurrentTopTierKey() const;

    static inline std::unordered_map<std::string, float> m_lastRefreshTimes;
};
