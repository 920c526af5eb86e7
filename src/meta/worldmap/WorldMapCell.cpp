#include "meta/worldmap/WorldMapCell.h"

#include "engine/scene/ViewBinding.h"
#include "meta/worldmap/WorldMapMarker.h"
#include "meta/worldmap/WorldMapNode.h"
#include "meta/worldmap/WorldMapScreen.h"

DESCRIBE(WorldMapCell, BaseBehaviour, rectTransform, nodeContainerRect, markersContainerRect);
DESCRIBE(WorldMapCellLayout, AnyCellLayout);

void WorldMapCell::Populate(std::shared_ptr<WorldMapCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
}
void WorldMapCell::PopulateNode() {}
float WorldMapCell::GetHeight() const {
    return 0;
}
std::vector<WorldMapMarker*> WorldMapCell::GetMarkersFromContainer() const {
    return {};
}
bool WorldMapCell::CanClaimReward() const {
    return false;
}
bool WorldMapCell::HasClaimedReward() const {
    return true;
}
void WorldMapCell::TryClaimReward() {}
void WorldMapCell::OnClaimReward() {}
void WorldMapCell::SetButtonsEnabled(bool) {}

Template WorldMapCellLayout::GetCellPrefab(const WorldMapCellData& cellData) const {
    return BaseCellLayout::GetCellPrefab(cellData);
}
float WorldMapCellLayout::GetHeight() const {
    return 0;
}
void WorldMapCellLayout::SetButtonsEnabled(bool) {}
