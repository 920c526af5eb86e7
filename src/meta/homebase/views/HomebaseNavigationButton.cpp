/*
 * Ties a navigation bar button to the homebase: one check of the manager decides both whether it
 * is offered and whether it can be selected, and selecting it loads the homebase screen and starts
 * its fade-in.
 */
#include "meta/homebase/views/HomebaseNavigationButton.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "state/prerequisites/BuildPrerequisites.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "ui/core/ViewManager.h"

DESCRIBE(HomebaseNavigationButton, BaseNavigationButton);

bool HomebaseNavigationButton::IsOffered() const {
    return HomebaseManager::instance().IsEnabled();
}

bool HomebaseNavigationButton::CanSelect() const {
    return HomebaseManager::instance().IsEnabled();
}

void HomebaseNavigationButton::Populate(NavigationBar& bar) {
    BaseNavigationButton::Populate(bar);
    const auto& config = HomebaseManager::instance().GetConfig();
    // Without a config there is no condition to read, so the node keeps the state the base class
    // left it in.
    if (!config)
        return;
    if (const auto disabled = PrerequisiteHelper::GetPrerequisite<DisabledPrerequisite>(config->prereqs))
        node().SetActive(disabled->Check());
}

std::string HomebaseNavigationButton::GetDisabledText() const {
    return LocalizationManager::instance().GetText(
        className() + "_Disabled",
        {{"prestigeLevel", std::to_string(HomebaseManager::instance().GetPrestigeLevelPrerequisite())}});
}

void HomebaseNavigationButton::Select() {
    BaseNavigationButton::Select();
    if (!m_onScreenLoaded)
        m_onScreenLoaded = Guard([](BaseScreen& screen) {
            // HomebaseScreen::Populate leaves the black fade image up; this Refresh starts the
            // fade that clears it.
            if (auto* homebase = dynamic_cast<HomebaseScreen*>(&screen))
                homebase->Refresh();
        });
    ViewManager::instance().LoadScreen<HomebaseScreen>(m_onScreenLoaded);
}
