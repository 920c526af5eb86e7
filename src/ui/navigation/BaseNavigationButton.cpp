/*
 * Gives navigation buttons their shared display and routes their taps. `Populate` hands a button
 * the bar it reports to, and until then a tap does nothing. An ordinary button passes its tap to
 * the bar, while the menu button raises an event.
 */
#include "ui/navigation/BaseNavigationButton.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/NavigationBar.h"

DESCRIBE(BaseNavigationButton, BaseBehaviour, defaultIcon, selectedIcon, disabledContainer, disabledText, pointerTarget,
         OnClick);
DESCRIBE(MenuNavigationButton, BaseNavigationButton);

void BaseNavigationButton::Populate(NavigationBar& bar) {
    m_navigationBar = &bar;
    SetActive(disabledContainer, !CanSelect(), true);
    if (!CanSelect())
        SetText(disabledText, GetDisabledText(), true);
}

std::string BaseNavigationButton::GetDisabledText() const {
    return LocalizationManager::instance().GetText(className() + "_Disabled");
}

// The mark is cleared before going back, so whatever the screen change sets off already finds the
// button unselected.
void BaseNavigationButton::Deselect(bool goBack) {
    ShowSelected(false);
    if (goBack)
        ViewManager::instance().GoBack();
}

void BaseNavigationButton::OnClick() {
    if (m_navigationBar)
        m_navigationBar->OnNavigationButtonClick(this);
}

void BaseNavigationButton::ShowSelected(bool selected) {
    m_isSelected = selected;
    SetActive(selectedIcon, selected, true);
    SetActive(defaultIcon, !selected, true);
}

void MenuNavigationButton::OnCreate() {
    m_backIcon = node().FindDescendant(BACK_ICON);
    SetAsBackButton(false);
    // The back icon follows the screens, not the selection, so it also shows for a screen opened
    // without a button.
    Listen(ViewManager::screenLoadedEvent, [this] { SetAsBackButton(true); });
    Listen(ViewManager::activeScreenUnloadedEvent, [this] { SetAsBackButton(false); });
}

void MenuNavigationButton::OnClick() {
    if (m_navigationBar)
        onHomeButtonClick();
}
