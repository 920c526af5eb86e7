#pragma once

#include "engine/scene/Throttle.h"
#include "ui/doobers/IDooberTarget.h"
#include "ui/navigation/NavigationMenu.h"

class Animator;

/// The radial menu at the bottom of the board. It can put one button forward, also while it is closed.
class NavigationBar : public BaseBehaviour, public IDooberTarget {
public:
    using MenuMode = NavigationMenu::Mode;
    using HighlightState = NavigationMenu::Highlight;
    using MenuAnimation = NavigationMenu::Animation;

    /// Scaled seconds between two looks at the mode and the highlight.
    static constexpr float UPDATE_INTERVAL = 5;

    virtual void Populate(bool highlightHighPriorityNavigationButton);
    /// Asks the event, shop and worker buttons in turn.
    void UpdateButtonHighlightState();

    bool IsOpen() const { return m_isMenuOpen; }
    /// While the menu moves, toggling and selecting are ignored.
    bool IsAnimating() const;
    void ToggleMenu();
    void CloseIfOpen();
    /// Opens the button's screen or dialog.
    void SelectNavigationButton(BaseNavigationButton* button);
    /// Shows the button as the selected one, for a screen that is opened by other means.
    void MarkNavigationButtonSelected(BaseNavigationButton* button);
    /// Shows that button as the selected one, or none, for a screen that the player comes back to.
    void RestoreSelection(BaseNavigationButton* button);

    void OnNavigationButtonClick(BaseNavigationButton* button);
    void OnHomeButtonClick();
    Node* TryGetDooberTarget(std::string_view dooberName) override;

    // Null for a button that the template lacks.
    BaseNavigationButton* GetNavigationButton(NavigationRole role) const;
    BaseNavigationButton* shopButton() const { return GetNavigationButton(NavigationRole::Shop); }
    BaseNavigationButton* mapButton() const { return GetNavigationButton(NavigationRole::Map); }
    BaseNavigationButton* eventButton() const { return GetNavigationButton(NavigationRole::Event); }
    BaseNavigationButton* workerButton() const { return GetNavigationButton(NavigationRole::Worker); }
    BaseNavigationButton* homebaseButton() const { return GetNavigationButton(NavigationRole::Homebase); }
    BaseNavigationButton* menuButton() const { return GetNavigationButton(NavigationRole::Menu); }
    BaseNavigationButton* selectedButton() const { return m_selectedButton; }

    /// Raised after a click on any button that can be selected, the menu button too.
    Event<> navigationBarClickDelegates;
    NavigationMenu::Shape shape;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void GatherButtons();
    void ListenToFeatures();
    MenuMode ChooseMenuMode() const;
    HighlightState ChooseHighlight() const;
    void Play(MenuAnimation animation);
    void TrackClick(const BaseNavigationButton& button) const;
    void ForgetSelection();

    std::vector<Ref<BaseNavigationButton>> m_navigationButtons;
    Ref<BaseNavigationButton> m_selectedButton;
    Ref<Animator> m_animator;
    MenuMode m_menuMode = MenuMode::Default;
    HighlightState m_highlightState = HighlightState::None;
    bool m_isMenuOpen = false;
    bool m_highlightHighPriorityNavigationButton = false;
    Throttle m_refresh;
};
