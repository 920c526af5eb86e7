#pragma once

#include "engine/scene/Throttle.h"
#include "events/UserEventScheduleConfig.h"
#include "production/idle/dialogs/WelcomeBackDialog.h"

class BaseLeaderboardEntryCell;
class Image;
class ProgressBarBehaviour;
class TrophyTierCell;
struct TrophyTierCellData;

/// The welcome back in an event's town: the earnings of the absence, the event's time left, the player's place on
/// its leaderboard and the next milestone.
class WelcomeBackEventDialog : public WelcomeBackDialog {
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;
    static constexpr const char* ALL_MILESTONES_COMPLETED_KEY = "AllMilestonesCompleted";
    static constexpr const char* NEXT_MILESTONE_KEY = "NextEventMilestone";

    void Populate(std::shared_ptr<Options> options) override;
    void OnContinueButtonClick() override;
    void OnLeaderboardCellClick();
    void OnMilestoneCellClick();

    Ref<Label> eventTimeRemainaingText;
    Ref<Label> milestoneCellTitleText;
    Ref<ProgressBarBehaviour> eventTimeRemainingProgressBar;
    Ref<BaseLeaderboardEntryCell> currentLeaderboardRankCell;
    Ref<TrophyTierCell> nextEventMilestoneCell;
    /// The picture of what the festival's town earns, in the festival's own currency.
    Ref<Image> purseIcon;

    std::shared_ptr<UserEventScheduleConfig> eventScheduleConfig;

    /// The tier after the achieved one of the first milestone whose conditions pass; null without one.
    static std::shared_ptr<TrophyTierCellData> GetNextMilestoneCell();

protected:
    void OnUpdate() override;

private:
    void RefreshTimer();

    Throttle m_refresh;
};
