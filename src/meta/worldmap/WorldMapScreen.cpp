/*
 * Builds the map out of the prestige configuration, draws a road through the cells' markers and
 * walks the player's marker along it. Populate turns the map configurations into linked cell data
 * and fills the layout, while the active cell reports itself through SetActiveMapCell.
 * RefreshRoutine then draws the road, measures where the cells lie on it, places the marker by
 * those measures and fades the cover out, in that order. After that it compares the stored
 * furthest level with the current one to choose between a plain scroll and a walk.
 */
#include "meta/worldmap/WorldMapScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/VectorLine.h"
#include "meta/worldmap/WorldMapMarker.h"
#include "meta/worldmap/WorldMapNode.h"
#include "progression/prestige/PrestigeManager.h"
#include "ui/core/ViewManager.h"

DESCRIBE(WorldMapScreen, BaseScreen, contentRect, cellLayoutRectTransform, cellLayout, lineContainer,
         markerContainerRect, fadeImage, playerMarker, titleRect, lineTexture, solidLineTexture, capTexture, lineColor,
         lineSegments, lineWidth, upperPadding, scrollOffset, roadScale, roadRunout, ignoreLastLineMarker, Refresh);

bool WorldMapScreen::s_endCapsDefined = false;

namespace {

/// A time slice of real time for the work that is spread over frames.
constexpr double EVALUATION_SLICE = 1.0 / 15;

Routine WaitForDialogs() {
    while (ViewManager::instance().activeDialog())
        co_await NextFrame();
}

void SetHeight(Node* node, float height) {
    if (node)
        node->SetSize({node->size().x, height});
}

} // namespace

Routine WorldMapScreen::Populate() {
    m_worldMapCellNameByPrestigeLevel.clear();
    m_cellData.clear();
    PrestigeManager& prestige = PrestigeManager::instance();
    const std::shared_ptr<PrestigeConfig>& config = prestige.config();
    const PrestigeLevelConfigs& levels = prestige.GetPrestigeLevelConfigs();
    if (config && !levels.empty()) {
        // The maps take their levels in turn from one list: with counts of 3 and 2, the first gets
        // indexes 0 to 2 and the second 3 and 4. If the list runs out, later maps get fewer or
        // none.
        size_t offset = 0;
        int cellIndex = 0;
        for (const std::shared_ptr<MapConfig>& mapConfig : config->mapConfigs) {
            if (!mapConfig)
                continue;
            auto data = std::make_shared<WorldMapCellData>();
            data->cellIndex = cellIndex++;
            data->cellName = mapConfig->name;
            data->mapScreen = this;
            data->mapConfig = mapConfig;
            size_t visited = 0;
            // The test above zero comes before the cast, because a negative count would become a
            // huge size_t.
            for (; mapConfig->prestigeLevels > 0 && visited < size_t(mapConfig->prestigeLevels) &&
                   offset + visited < levels.size();
                 ++visited) {
                if (const std::shared_ptr<PrestigeLevelConfig>& level = levels[offset + visited]) {
                    data->levelConfigs.push_back(level);
                    m_worldMapCellNameByPrestigeLevel[level->prestige] = data->cellName;
                }
            }
            offset += visited;
            m_cellData.push_back(std::move(data));
        }
    }
    // The layout runs from the top down, so the last map comes first. Maps A, B, C become C, B, A,
    // and the loop below gives B the previous cell A and the next cell C; the outer ends keep an
    // empty name.
    std::ranges::reverse(m_cellData);
    // Linked before the cells are filled, so that a locked cell can name the one before it.
    for (size_t i = 0; i + 1 < m_cellData.size(); ++i) {
        m_cellData[i + 1]->nextCellName = m_cellData[i]->cellName;
        m_cellData[i]->previousCellName = m_cellData[i + 1]->cellName;
    }
    // Cleared before the cells are filled, since the active cell sets it during its own Populate.
    m_activeMapCell = nullptr;
    // The road is drawn at its scale; the pin on it at the canvas's size, as the towns' nodes are.
    if (contentRect)
        contentRect->SetScale(roadScale);
    if (playerMarker && playerMarker->image)
        playerMarker->image->node().SetScale(1 / roadScale);
    if (cellLayout)
        cellLayout->PopulateCells(m_cellData, false);
    if (fadeImage) {
        fadeImage->color = Color::Black();
        fadeImage->node().SetActive(true);
    }
    co_await NextFrame();
}

void WorldMapScreen::Refresh() {
    m_refresh.Stop();
    m_refresh = StartRoutine(RefreshRoutine());
}

bool WorldMapScreen::WillWalkMarker() const {
    // Tells in advance what RefreshRoutine will do: with level 4 seen and 6 reached the marker
    // walks, provided that level 4 belongs to a cell on the map.
    const WorldMapCell* active = m_activeMapCell;
    return active && active->data && cellLayout && playerMarker &&
           PrestigeManager::instance().GetTotalPrestigeLevel() > GetFurthestPrestigeLevel() &&
           GetMapCellForPrestigeLevel(GetFurthestPrestigeLevel());
}

Routine WorldMapScreen::RefreshRoutine() {
    // DrawLines takes the markers out of their cells, so this part is not repeated once the road
    // is drawn.
    if (!m_linesDrawn) {
        if (fadeImage)
            fadeImage->node().SetActive(true);
        m_activeMapCell = nullptr;
        if (cellLayout)
            co_await cellLayout->PopulateCellsRoutine(m_cellData, false);
        // Read after the cells have been filled, as it is summed from them. With 3000 of cells, a
        // top of 100 and a padding of 200, the content becomes 3300 high.
        const float height = cellLayout ? cellLayout->GetHeight() : 0;
        const float top = cellLayoutRectTransform ? cellLayoutRectTransform->position().y : 0;
        SetHeight(contentRect, height + top + float(upperPadding));
        SetHeight(cellLayoutRectTransform, height);
        for (Node* container : {lineContainer.get(), markerContainerRect.get()}) {
            SetHeight(container, height);
            if (container)
                container->SetPosition({0, top});
        }
        DrawLines();
        if (!m_percentagesEvaluated)
            co_await SetupAnimationPercentages();
        // On the road before the map shows through the fade, not where the template left it; and the road shows
        // where it is to rest, rather than at its foot and then scrolling from there.
        SetMarkerPosition();
        PlaceOnFirstTown();
        co_await FadeOut();
    }

    WorldMapCell* active = m_activeMapCell;
    if (!active || !active->data || !cellLayout)
        co_return;
    const int current = PrestigeManager::instance().GetTotalPrestigeLevel();
    const int seen = GetFurthestPrestigeLevel();
    // No walk is due. The record is still written, so it also follows a level that has gone down,
    // such as from 7 to 5.
    if (seen >= current) {
        SetFurthestPrestigeLevel(current);
        StartRoutine(AnimateScrollToMapCell(active));
        co_return;
    }

    // The player has come on since the last visit: the bar of the cell left behind fills, or the active cell's.
    const Ref<WorldMapCell> activeCell = active;
    // With cells of levels 1 to 4 and 5 to 8, reaching 5 leaves the active cell at 0, so the bar
    // of the completed cell before it fills; reaching 6 gives the active cell 1, and its own bar
    // fills.
    Ref<WorldMapCell> filled = cellLayout->GetCell(active->data->previousCellName);
    if (filled && filled->hasCompletedCell && active->achievedLevel > 0)
        filled = activeCell;
    if (filled && filled->mapNode) {
        co_await WaitForDialogs();
        if (filled && filled->mapNode)
            filled->mapNode->TweenProgressBar();
    }
    if (const Ref<WorldMapCell> from = GetMapCellForPrestigeLevel(seen)) {
        co_await AnimateScrollToMapCell(from);
        m_playerMarkerAnimation = StartRoutine(AnimatePlayerMarkerToActiveCellFromCell(from));
        StartRoutine(FollowPlayerMarker());
        co_await m_playerMarkerAnimation;
    }
    // Stored after the walk and not before it: if this routine is stopped on the way, the next
    // refresh still finds the old level and walks again.
    SetFurthestPrestigeLevel(current);
    if (activeCell)
        StartRoutine(AnimateScrollToMapCell(activeCell));
}

WorldMapCell* WorldMapScreen::GetMapCellForPrestigeLevel(int prestige) const {
    const auto found = m_worldMapCellNameByPrestigeLevel.find(prestige);
    return found != m_worldMapCellNameByPrestigeLevel.end() && cellLayout ? cellLayout->GetCell(found->second)
                                                                          : nullptr;
}

int WorldMapScreen::GetFurthestPrestigeLevel(int defaultLevel) const {
    return WorldMapDistricts::GetFurthestLevel(defaultLevel);
}

void WorldMapScreen::SetFurthestPrestigeLevel(int level) {
    WorldMapDistricts::SetFurthestLevel(level);
}

void WorldMapScreen::SetActiveMapCell(WorldMapCell* cell) {
    m_activeMapCell = cell;
}

void WorldMapScreen::SetMarkerPosition() {
    // Uses the furthest level seen, not the current one, so that the marker stands where a walk
    // would begin.
    WorldMapCell* cell = GetMapCellForPrestigeLevel(GetFurthestPrestigeLevel());
    if (cell && playerMarker && m_line)
        playerMarker->node().SetLocalPosition(m_line->GetPoint(cell->linePercentage));
}

void WorldMapScreen::OnAnimationComplete() {
    onAnimationCompleteEvent(*this);
}

Routine WorldMapScreen::AnimatePlayerMarkerToActiveCellFromCell(WorldMapCell* cell) {
    WorldMapCell* active = m_activeMapCell;
    if (!cellLayout || !active || !active->data || !cell)
        co_return;
    // The handle still holds the walk before this one.
    m_playerMarkerAnimation.Stop();
    co_await AnimatePlayerOverLine(cell->linePercentage, active->linePercentage);
}

Routine WorldMapScreen::AnimatePlayerOverLine(float startPercentage, float endPercentage) {
    if (!playerMarker || !m_line)
        co_return;
    const Ref<WorldMapCellLayout> layout = cellLayout;
    if (layout)
        layout->SetButtonsEnabled(false);
    const float duration = std::abs(endPercentage - startPercentage) / PLAYER_MARKER_PERCENTAGE_PER_SECOND;
    endPercentage = std::clamp(endPercentage, 0.f, 1.f);
    co_await WaitForDialogs();

    float elapsed = 0;
    for (float t = 0;;) {
        if (playerMarker && m_line)
            playerMarker->node().SetLocalPosition(m_line->GetPoint(Lerp(startPercentage, endPercentage, t)));
        co_await NextFrame();
        elapsed += Time::deltaTime();
        // A zero duration must not be divided by, so t goes straight to 1. The loop breaks before
        // it places the marker at its last t; the placement after the loop does that.
        t = duration > 0 ? std::min(elapsed / duration, 1.f) : 1.f;
        if (elapsed >= duration)
            break;
    }
    OnAnimationComplete();
    if (playerMarker && m_line)
        playerMarker->node().SetLocalPosition(m_line->GetPoint(endPercentage));
    if (layout)
        layout->SetButtonsEnabled(true);
}

void WorldMapScreen::MakeVectorLine() {
    if (m_line || !lineContainer)
        return;
    Node& node = Node::Create("Line", lineContainer);
    node.SetLocalPosition({});
    node.SetScale(1);
    VectorLine& line = node.AddComponent<VectorLine>();
    line.capacity = lineSegments + 1;
    line.lineWidth = float(lineWidth);
    line.color = lineColor;
    line.textureScale = 1;
    line.endCap = SOLID_END_CAP_NAME;
    m_line = &line;
}

void WorldMapScreen::DrawLines() {
    if (!s_endCapsDefined) {
        VectorLine::SetEndCap(DOTTED_END_CAP_NAME,
                              {.mirrored = true, .lineTexture = lineTexture, .capTexture = capTexture});
        VectorLine::SetEndCap(SOLID_END_CAP_NAME,
                              {.mirrored = true, .lineTexture = solidLineTexture, .capTexture = capTexture});
        s_endCapsDefined = true;
    }
    MakeVectorLine();
    if (!cellLayout || !lineContainer)
        return;
    const float halfWidth = lineContainer->size().x / 2;
    std::vector<Vec2> points;
    float above = 0; // the heights of the cells above this one
    bool first = true;
    for (WorldMapCell* cell : cellLayout->GetCells()) {
        if (!cell->data)
            continue;
        const float height = cell->GetHeight();
        // The cells run from the last map to the first, so their markers are turned round as well
        // to keep the road in one direction. After this, markers.back() is the first usable marker
        // of the cell's container, the one SetupAnimationPercentages measures by.
        std::ranges::reverse(cell->markers);
        bool skip = ignoreLastLineMarker && first;
        for (const Ref<WorldMapMarker>& marker : cell->markers) {
            if (!marker || !marker->rect)
                continue;
            if (std::exchange(skip, false))
                continue;
            Node& anchor = *marker->rect;
            // Read before the move, as a new parent and new anchors change what the position is
            // relative to. With a half width of 500, 600 above and a cell 400 high, a marker at
            // (30, -50) lands at (530, -850).
            const Vec2 own = anchor.position();
            anchor.SetParent(lineContainer);
            anchor.SetAnchors({0, 1}, {0, 1});
            anchor.SetPosition({halfWidth + own.x, -(above + height * 0.5f) + own.y});
            anchor.SetActive(false);
            points.push_back(anchor.localPosition());
        }
        above += height;
        first = false;
    }
    // Lengthens the road past its last point in the direction of its last stretch: after (500,
    // -900) and (500, -1000), a runout of 50 adds (500, -1050). The length test keeps two equal
    // points from causing a division by zero.
    if (points.size() > 1 && roadRunout > 0)
        if (const Vec2 along = points.back() - points[points.size() - 2]; along.length() > 0)
            points.push_back(points.back() + along * (roadRunout / along.length()));
    if (points.size() > 1)
        m_line->MakeSpline(points);
    m_linesDrawn = true;
}

Routine WorldMapScreen::SetupAnimationPercentages() {
    if (!cellLayout || !m_line) {
        m_percentagesEvaluated = true;
        co_return;
    }
    std::vector<Ref<WorldMapCell>> remaining;
    for (WorldMapCell* cell : cellLayout->GetCells())
        remaining.push_back(cell);
    const float count = float(remaining.size());
    double sliceStart = Time::realtime();
    for (int step = 0; !remaining.empty(); ++step) {
        const float p = float(step) * LINE_EVALUATION_DELTA;
        if (p > 1)
            break;
        const Vec2 point = m_line->GetPoint(p);
        // The first sample near enough to a cell's marker decides its place and takes the cell off
        // the list. A cell that no sample comes near keeps the linePercentage it had, 0 at first.
        std::erase_if(remaining, [&](const Ref<WorldMapCell>& cell) {
            if (!cell)
                return true;
            if (cell->markers.empty() || !cell->markers.back() || !cell->markers.back()->rect)
                return false;
            if ((point - cell->markers.back()->rect->localPosition()).length() > MAXIMUM_LINE_PROXIMITY_DISTANCE)
                return false;
            // The count is that of the cells at the start, not of those remaining: an offset of
            // 0.1 over 5 cells would take 0.02 off p.
            cell->linePercentage = p - PLAYER_MARKER_PERCENTAGE_OFFSET_OF_NODE_DIFFERENCE / count;
            return true;
        });
        if (Time::realtime() - sliceStart >= EVALUATION_SLICE) {
            co_await NextFrame();
            sliceStart = Time::realtime();
            if (!m_line)
                co_return;
        }
    }
    m_percentagesEvaluated = true;
}

Routine WorldMapScreen::FadeOut() {
    if (!fadeImage)
        co_return;
    const Ref<Image> fade = fadeImage;
    for (float elapsed = 0; elapsed < DEFAULT_SCROLL_ANIMATION_TIME; elapsed += Time::deltaTime()) {
        fade->color = Lerp(Color::Black(), Color::Clear(), elapsed / DEFAULT_SCROLL_ANIMATION_TIME);
        co_await NextFrame();
        if (!fade)
            co_return;
    }
    // The loop ends once the time is up, with the last colour drawn still short of clear, so the
    // end state is set here.
    fade->color = Color::Clear();
    fade->node().SetActive(false);
}
