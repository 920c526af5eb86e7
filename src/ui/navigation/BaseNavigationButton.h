#pragma once

#include "engine/reflect/Enum.h"
#include "framework/BaseBehaviour.h"

class NavigationBar;

/// A button's place in the bar. The open menu shows them in this order, from the left.
enum class NavigationRole { None, Shop, Map, Worker, Event, Homebase, Menu };
DESCRIBE_ENUM(NavigationRole, None, Shop, Map, Worker, Event, Homebase, Menu);

/// A button of the navigation bar. A feature derives its own, which opens its screen in `Select`, and adds it to the
/// bar's template as an instance of "NavigationButton".
class BaseNavigationButton : public BaseBehaviour {
public:
    /// The answer to `TryHighlight`. `Nobody` also keeps the buttons of lower priority from being asked.
    enum class Highlight { NotMine, Mine, Nobody };

    virtual NavigationRole role() const { return NavigationRole::None; }
    /// Whether the menu has a place for the button now. Asked of the event and homebase buttons.
    virtual bool IsOffered() const { return true; }

    /// Switches to a highlighted display if the feature has something to advertise.
    virtual Highlight TryHighlight() { return Highlight::NotMine; }
    virtual void ShowDefaultDisplay() {}
    /// The highlighted display's name for analytics, such as "NewWorker"; empty for the default one.
    virtual std::string GetDisplayName() const { return {}; }
    virtual bool IsDynamicDisplayLinkEnabled() const { return !GetDisplayName().empty(); }

    virtual void Populate(NavigationBar& bar);
    virtual std::string GetDisabledText() const;
    virtual bool CanSelect() const { return true; }
    /// A tap while the button cannot be selected: a feature may tell what opens it.
    virtual void OnLockedClick() {}
    virtual void Select() { ShowSelected(true); }
    /// Going back leaves the active screen for the one it was opened from, or for the board.
    virtual void Deselect(bool goBack);
    virtual void OnClick();

    bool isSelected() const { return m_isSelected; }

    Ref<Image> defaultIcon;
    Ref<Image> selectedIcon;
    /// Shown while the button cannot be selected.
    Ref<Node> disabledContainer;
    Ref<Label> disabledText;
    /// Where the tutorials point.
    Ref<Node> pointerTarget;

protected:
    void OnStart() override { ShowSelected(m_isSelected); }

    Ref<NavigationBar> m_navigationBar;

private:
    void ShowSelected(bool selected);

    bool m_isSelected = false;
};

/// Opens and closes the menu, and leads back to the board while a screen shows.
class MenuNavigationButton : public BaseNavigationButton {
public:
    static constexpr const char* BACK_ICON = "BackIcon";

    NavigationRole role() const override { return NavigationRole::Menu; }
    void OnClick() override;
    void SetAsBackButton(bool isBack) { SetActive(m_backIcon, isBack, true); }

    Event<> onHomeButtonClick;

private:
    void OnCreate() override;

    Ref<Node> m_backIcon;
};
