#pragma once

#include "engine/scene/Throttle.h"
#include "events/UserEventScheduleConfig.h"
#include "ui/navigation/BaseNavigationButton.h"

/// The events' button of the navigation bar: the running or next event with its icon and countdown, or the last
/// event's tiered leaderboard.
class EventNavigationButton : public BaseNavigationButton {
public:
    enum class DisplayType { Default = 0, NewEvent = 1 };

    static constexpr float UPDATE_INTERVAL = 1.0f;

    /// The last event that ended had a tiered leaderboard, which the button can lead to.
    static bool ShouldShowLeaderboardButton();

    NavigationRole role() const override { return NavigationRole::Event; }
    /// An event that can be entered or previewed, or the last event's leaderboard.
    bool IsOffered() const override;
    /// In the main game, while an event runs and the promotion's cooldown has passed since the player last saw it.
    Highlight TryHighlight() override;
    void ShowDefaultDisplay() override { displayType = DisplayType::Default; }
    std::string GetDisplayName() const override;

    bool IsDynamicDisplayLinkEnabled() const override { return displayType != DisplayType::Default; }
    void Populate(NavigationBar& bar) override;
    std::string GetDisabledText() const override;
    bool CanSelect() const override;
    /// Tells what opens the festivals, while they are locked.
    void OnLockedClick() override;
    void Select() override;

    /// Chooses the event again, and shows it.
    void RefreshEvent();

    Ref<Image> icon;
    Ref<Label> timerText;
    Ref<Node> banner;
    Sprite leaderboardIconSprite;

    DisplayType displayType = DisplayType::Default;
    std::shared_ptr<UserEventScheduleConfig> eventScheduleToUse;
    bool isEventActive = false;

protected:
    void OnUpdate() override;

private:
    void SelectEvent();
    void RefreshTimer();

    Throttle m_refresh;
};
