#pragma once

#include "events/leaderboards/views/BaseLeaderboardDialog.h"
#include "events/leaderboards/views/ProgressionLeaderboardEntryCell.h"
#include "events/leaderboards/views/ProgressionLeaderboardTierCell.h"
#include "ui/dialogs/DialogHelper.h"

class BaseProgressBarBehaviour;
class PageScroller;

/// The progression leaderboard of the current mode: the players on the first page and the reward tiers on the
/// second, under the player's place, the tier that place earns now and, in a live event, the time left.
class ProgressionLeaderboardDialog
    : public BaseLeaderboardDialog<ProgressionLeaderboardEntryCellLayout, ProgressionLeaderboardEntryCell> {
public:
    using Base = BaseLeaderboardDialog<ProgressionLeaderboardEntryCellLayout, ProgressionLeaderboardEntryCell>;

    static constexpr int LEADERBOARD_PAGE = 0;
    static constexpr int REWARDS_PAGE = 1;

    /// The player's place as the header words it: the number, or that there is none yet.
    static std::string FormatPlace(int position);

    void Populate();
    void Refresh();
    void RefreshPosition();
    void RefreshTimeLeft();
    void RefreshCurrentTier();
    void RefreshTiers();

    void RefreshEveryInterval() override;
    void PostRefreshLeaderboards() override;

    void OnPageChangeStart();
    void OnPageChangeEnd(int currentPage);
    void OnCurrentRewardClick();
    void ShowLeaderboardPage();
    void ShowRewardsPage();

    Ref<PageScroller> pageScroller;
    Ref<Button> page1Button;
    Ref<Button> page2Button;
    Ref<Node> timerPanel;
    Ref<BaseProgressBarBehaviour> timerProgressBar;
    Ref<Label> timerText;
    Ref<Image> positionIcon;
    Ref<Label> positionText;
    /// For the places 1, 2, 3 ...
    std::vector<Sprite> positionSprites;
    Sprite defaultPositionSprite;
    Ref<ProgressionLeaderboardTierCell> currentTierCell;
    Ref<Label> descriptionText;
    Ref<ProgressionLeaderboardTierCellLayout> tierCellLayout;
};

namespace DialogHelper {
/// The current mode's progression leaderboard. Null when nothing could be stacked.
ProgressionLeaderboardDialog* DisplayProgressionLeaderboardDialog(bool hideCurrentDialog = false);
} // namespace DialogHelper
