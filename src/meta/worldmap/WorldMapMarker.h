#pragma once

#include <functional>

#include "framework/BaseBehaviour.h"

/// A point of the map: an anchor of the path inside a cell, the player's marker, or a district's marker.
class WorldMapMarker : public BaseBehaviour {
public:
    using MapMarkerDelegate = std::function<void(WorldMapMarker&)>;

    /// Takes the marker's own node as its rectangle when none is set.
    virtual void Populate(MapMarkerDelegate onClick);
    virtual void OnClick();

    Ref<Node> rect;
    Ref<Image> image;

private:
    MapMarkerDelegate m_onClick;
};
