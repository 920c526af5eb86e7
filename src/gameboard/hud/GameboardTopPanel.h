#pragma once

#include "engine/scene/Throttle.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/automation/GolemStock.h"
#include "ui/doobers/IDooberTarget.h"

class Animator;
class BaseProgressBarBehaviour;
class HUDResourcePanel;
class IconAndAmountBehaviour;
class MilestoneProgressionMarkCellLayout;
class ProgressBarBehaviour;
class TrophyCellLayout;

/// The player's money, the progress through the prestige level and the quests in progress. It follows events, and polls
/// only the cycle's clock and the crafting button.
class GameboardTopPanel : public BaseBehaviour, public IDooberTarget {
public:
    static constexpr float UPDATE_INTERVAL = 1;
    // Seconds before a counter takes a new amount, in which the reward's icons fly to it.
    static constexpr float TRACKED_RESOURCE_TWEEN_DELAY_TIME = 0;
    static constexpr float PREMIUM_RESOURCE_TWEEN_DELAY_TIME = 2;
    static constexpr float SECONDARY_RESOURCE_TWEEN_DELAY_TIME = 2;
    static constexpr const char* EVENT_COMPLETE_ALL_EVENTS_LOC_KEY = "AlertMessage_EventComplete_All_Event";

    static inline Event<> onSettingsClicked;
    static inline Event<> onCycleClicked;

    static std::string FormatProgressBarText(const BaseProgressBarBehaviour& bar);
    static std::string FormatCycleTime(int secondsLeft);

    void Populate(const GameboardPanel::Options& options);
    void RefreshQuests(bool forceRepopulate = false);
    void RefreshPrestigeUI();
    void RefreshPoints();
    void RefreshCycleTimer();
    void RefreshCraftButton();
    void RefreshPerkGolemIcon();
    void PlayLevelUpAnimation();
    Node* TryGetDooberTarget(std::string_view dooberName) override;

    // GameboardTopPanelButtons.cpp
    void OnSettingsClicked();
    void OnCycleClick() { onCycleClicked(); }
    void OnPrestigeLevelUpClick();
    void DisplaySoftWallInfoDialog();
    void DisplayLeaderboardDialog();
    void OnGolemsIconClick();
    void OnEventCraftingButton();
    /// The town's medallion opens the town's trophies.
    void OnTownClick();

    Ref<HUDResourcePanel> trackedResourceContainer;
    Ref<HUDResourcePanel> premiumResourceContainer;
    Ref<HUDResourcePanel> secondaryResourceContainer;
    Ref<Button> settingsButton;
    Ref<Animator> levelUpAnimator;
    /// The bar itself, along the screen's top edge; the quests and the level hang below it.
    Ref<Node> beam;

    Ref<Node> questHUDContainer;
    Ref<Image> questHUDFrame;
    Ref<Node> questHUDFrameDressingContainer;
    Ref<TrophyCellLayout> questTrophyCellLayout;

    Ref<Node> prestigeInfoContainer;
    Ref<Label> seasonNumberText;
    Ref<ProgressBarBehaviour> achievedQuestsProgressBar;
    Ref<ProgressBarBehaviour> claimedQuestsProgressBar;
    Ref<Image> questProgressFrame;
    Ref<Button> prestigeButton;
    Ref<Label> prestigeInfoText;
    Ref<Node> prestigeProgressMarker;
    Ref<MilestoneProgressionMarkCellLayout> prestigeMilestoneMarksPanel;
    Ref<Node> prestigeTutorialPointerTarget;
    Ref<Image> seasonPlaqueImage;
    Ref<Node> seasonIconContainer;
    Ref<Image> seasonIcon;
    Ref<Image> townIcon;
    /// Shown while the player may prestige.
    Ref<Node> nextSeasonIconContainer;
    Ref<Image> nextSeasonIcon;
    Ref<Image> nextTownIcon;
    Ref<Animator> nextSeasonAnimator;

    // Shown on a level with cycles.
    Ref<Label> cycleTimerText;
    Ref<Image> cycleIcon;
    // The words before the clock's figures, which answer a tap as the figures do.
    Ref<Button> cycleWordsButton;
    Ref<Button> softWallInfoButton;
    Ref<Button> leaderboardButton;
    Ref<Node> softWallStatsContainer;
    Ref<Label> productionBonusText;
    Ref<IconAndAmountBehaviour> softWallResourceContainer;
    Ref<Node> softWallHUDBackground;

    // The places of other features.
    Ref<Node> eventCraftingButton;
    Ref<Node> userEventButtonPanel;
    Ref<Node> userEventLeaderboardButton;
    Ref<Node> gameboardPopup;
    Ref<Node> eventPassGolemPerkIcon;
    Ref<Label> golemPerkStack;

private:
    static constexpr const char* SOFT_WALL_RESOURCE = "LeaderboardToken";

    void OnCreate() override;
    void OnUpdate() override;

    void PopulateCounters();
    void PopulateQuestArea();
    void PopulatePrestigeArea();
    void PopulateCycleArea();
    void ShowSoftWallStats();
    void PopulateFeatures();
    void RefreshQuestCells(bool forceRepopulate);
    /// Marks the bar for `quests` quests: a star for each, or for an equal share of them where more would not read.
    void SetMilestoneMarkCount(int quests);
    bool IsReadyToPrestige() const;
    void DisplayPrestigeDialog();

    void OnResourceModified(const std::string& resourceName, double delta);
    void OnWorkerFlowFinished();

    GameboardPanel::Options m_options;
    std::string m_resourceTrackedName;
    Throttle m_refresh;
    bool m_flagAnimationShowed = false;
    int m_markedQuests = -1;
    GolemStock m_golems;
};
