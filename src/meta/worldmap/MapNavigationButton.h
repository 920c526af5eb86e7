#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Throttle.h"
#include "ui/navigation/BaseNavigationButton.h"

/// Leads to the world map, once the prestige feature is there and the map's conditions pass.
class MapNavigationButton : public BaseNavigationButton {
public:
    enum class DisplayType { Default = 0, MapCrate = 1 };

    NavigationRole role() const override { return NavigationRole::Map; }
    bool IsDynamicDisplayLinkEnabled() const override { return displayType != DisplayType::Default; }
    std::string GetDisplayName() const override;
    bool CanSelect() const override;
    void Select() override;

    DisplayType displayType = DisplayType::Default;

private:
    /// The map's conditions may come to pass while the bar shows, as when the tutorial that they wait for ends.
    void OnUpdate() override;

    Throttle m_recheck;
};
DESCRIBE_ENUM(MapNavigationButton::DisplayType, Default, MapCrate);
