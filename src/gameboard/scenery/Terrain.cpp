/*
 * Chooses art by the current terrain, which the prestige manager counts from 1 while the lists
 * here are indexed from 0.
 */
#include "gameboard/scenery/Terrain.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "progression/prestige/PrestigeManager.h"

DESCRIBE(TerrainImage, Component, sprites);
DESCRIBE(EmptyTerrain, Component, terrainDressings);

namespace {

int CurrentTerrainIndex() {
    return PrestigeManager::instance().GetCurrentTerrain() - 1;
}

} // namespace

void ShowTerrainDressing(const std::vector<Ref<Node>>& dressings, bool shown) {
    const int current = CurrentTerrainIndex();
    for (int index = 0; index < std::ssize(dressings); ++index)
        dressings[index]->SetActive(shown && index == current);
}

void TerrainImage::OnEnable() {
    const int current = CurrentTerrainIndex();
    if (Image* image = node().GetComponent<Image>(); image && !sprites.empty())
        image->sprite = sprites[current >= 0 && current < std::ssize(sprites) ? current : 0];
}

void EmptyTerrain::OnStart() {
    ShowTerrainDressing(terrainDressings);
    // A lone dressing serves every terrain. With more, the first stands in once the terrains
    // outnumber them: three entries on terrain 4 give index 3, and 3 <= 3 shows entry 0.
    const auto count = std::ssize(terrainDressings);
    if (count == 1 || (count > 0 && count <= CurrentTerrainIndex()))
        terrainDressings.front()->SetActive(true);
}
