#include "meta/worldmap/WorldMapScreen.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/VectorLine.h"
#include "meta/worldmap/WorldMapMarker.h"
#include "meta/worldmap/WorldMapNode.h"

DESCRIBE(WorldMapScreen, BaseScreen, contentRect, cellLayoutRectTransform, cellLayout, lineContainer,
         markerContainerRect, fadeImage, playerMarker, lineTexture, solidLineTexture, capTexture, lineColor,
         lineSegments, lineWidth, upperPadding, ignoreLastLineMarker);

bool WorldMapScreen::s_endCapsDefined = false;

Routine WorldMapScreen::Populate() {
    co_await NextFrame();
}

void WorldMapScreen::Refresh() {}
WorldMapCell* WorldMapScreen::GetMapCellForPrestigeLevel(int) const {
    return nullptr;
}
int WorldMapScreen::GetFurthestPrestigeLevel(int defaultLevel) const {
    return defaultLevel;
}
void WorldMapScreen::SetFurthestPrestigeLevel(int) {}
void WorldMapScreen::SetActiveMapCell(WorldMapCell* cell) {
    m_activeMapCell = cell;
}
void WorldMapScreen::SetMarkerPosition() {}
void WorldMapScreen::OnAnimationComplete() {
    onAnimationCompleteEvent(*this);
}
Routine WorldMapScreen::AnimatePlayerMarkerToActiveCellFromCell(WorldMapCell*) {
    co_return;
}
Routine WorldMapScreen::AnimatePlayerOverLine(float, float) {
    co_return;
}
Routine WorldMapScreen::AnimateScrollToMapCell(WorldMapCell*) {
    co_return;
}
void WorldMapScreen::DrawLines() {}
Routine WorldMapScreen::SetupAnimationPercentages() {
    co_return;
}
Routine WorldMapScreen::RefreshRoutine() {
    co_return;
}
void WorldMapScreen::MakeVectorLine() {}
Routine WorldMapScreen::FadeOut() {
    co_return;
}
