/*
 * Passes a tap on a map marker to the callback given in Populate, and does nothing without one.
 */
#include "meta/worldmap/WorldMapMarker.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"

DESCRIBE(WorldMapMarker, BaseBehaviour, rect, image, OnClick);

void WorldMapMarker::Populate(MapMarkerDelegate onClick) {
    m_onClick = std::move(onClick);
    if (!rect)
        rect = &node();
}

void WorldMapMarker::OnClick() {
    if (m_onClick)
        m_onClick(*this);
}
