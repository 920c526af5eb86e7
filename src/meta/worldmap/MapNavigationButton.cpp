/*
 * Opens the world map from the navigation bar and keeps the button's availability up to date.
 * While it belongs to a bar, it fills itself in again at intervals, so conditions met later take
 * effect without reopening the bar.
 */
#include "meta/worldmap/MapNavigationButton.h"

#include "engine/scene/ViewBinding.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "ui/core/ViewManager.h"

DESCRIBE(MapNavigationButton, BaseNavigationButton, displayType);

std::string MapNavigationButton::GetDisplayName() const {
    return displayType == DisplayType::Default ? "" : std::string(EnumName(displayType));
}

bool MapNavigationButton::CanSelect() const {
    // No prestige configuration means that the map cannot be chosen.
    const std::shared_ptr<PrestigeConfig>& config = PrestigeManager::instance().config();
    return config && PrerequisiteHelper::CheckPrerequisites(config->mapPrereqs);
}

void MapNavigationButton::OnUpdate() {
    if (m_navigationBar && m_recheck.Every(1))
        Populate(*m_navigationBar);
}

void MapNavigationButton::Select() {
    BaseNavigationButton::Select();
    // The refresh waits in the callback because it needs the loaded screen.
    ViewManager::instance().LoadScreen<WorldMapScreen>([](BaseScreen& screen) {
        if (auto* map = dynamic_cast<WorldMapScreen*>(&screen))
            map->Refresh();
    });
}
