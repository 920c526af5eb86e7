#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// Shows entry i on terrain i + 1 and hides the rest; hides all of them unless `shown`.
void ShowTerrainDressing(const std::vector<Ref<Node>>& dressings, bool shown = true);

/// Gives the image on its node the sprite of the current terrain: entry i on terrain i + 1, and otherwise the first.
class TerrainImage : public Component {
public:
    std::vector<Sprite> sprites;

private:
    void OnEnable() override;
};

/// The ground of a plot with nothing on it.
class EmptyTerrain : public Component {
public:
    std::vector<Ref<Node>> terrainDressings;

private:
    void OnStart() override;
};
