#include "shop/popup/GameboardPopup.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(GameboardPopup, BaseBehaviour, title, timerTextCollapsed, timerTextExpanded, expandedBackgroundImage,
         collapsedBackgroundImage, expandedView, collapsedView, timerContainerExpanded, timerContainerCollapsed);

void GameboardPopup::Populate(const Settings& settings) {
    m_settings = settings;
}

void GameboardPopup::Show() {}

void GameboardPopup::Hide() {}

void GameboardPopup::OnButtonClick() {}

void GameboardPopup::OnUpdate() {}

void GameboardPopup::TrackNavEvent(std::string_view /*result*/) const {}
