#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Event.h"
#include "meta/worldmap/WorldMapCell.h"
#include "meta/worldmap/WorldMapDistricts.h"
#include "ui/core/BaseScreen.h"

class VectorLine;

/// The prestige levels of the main game as a road from the bottom of a tall map to its top. Cells group the levels; a
/// line runs through their anchors, and the player's marker walks it from the level seen last to the current one.
class WorldMapScreen : public BaseScreen {
public:
    using WorldMapScreenDelegate = std::function<void(WorldMapScreen&)>;

    static constexpr const char* DOTTED_END_CAP_NAME = "MapLineEndCap";
    static constexpr const char* SOLID_END_CAP_NAME = "DistrictLineEndCap";
    static constexpr const char* LEVEL_COUNTER = WorldMapDistricts::LEVEL_COUNTER;
    static constexpr float DEFAULT_SCROLL_ANIMATION_TIME = 0.33f;
    static constexpr float LINE_EVALUATION_DELTA = 0.001f;
    static constexpr float MAXIMUM_LINE_PROXIMITY_DISTANCE = 30.0f;
    static constexpr float PLAYER_MARKER_PERCENTAGE_PER_SECOND = 0.05f;
    static constexpr float PLAYER_MARKER_PERCENTAGE_OFFSET_OF_NODE_DIFFERENCE = 0.27f;

    /// Builds the cells from the prestige configuration, the last group at the top.
    Routine Populate() override;
    /// Shows what changed since the last visit: the bar of the cell left behind, the walk, the scroll.
    void Refresh();
    /// Whether a refresh is still running.
    bool IsRefreshing() const { return m_refresh.running(); }

    WorldMapCell* GetMapCellForPrestigeLevel(int prestige) const;
    int GetFurthestPrestigeLevel(int defaultLevel = 1) const;
    void SetFurthestPrestigeLevel(int level);
    void SetActiveMapCell(WorldMapCell* cell);
    WorldMapCell* activeMapCell() const { return m_activeMapCell.get(); }
    /// At the line's point of the cell of the level last seen.
    void SetMarkerPosition();
    void OnAnimationComplete();
    /// Stops a walk that runs, and walks from the cell's place on the line to the active cell's.
    Routine AnimatePlayerMarkerToActiveCellFromCell(WorldMapCell* cell);
    Routine AnimatePlayerOverLine(float startPercentage, float endPercentage);
    Routine AnimateScrollToMapCell(WorldMapCell* cell);
    void DrawLines();
    Routine SetupAnimationPercentages();
    VectorLine* line() const { return m_line.get(); }
    bool linesDrawn() const { return m_linesDrawn; }
    bool linePercentagesEvaluated() const { return m_percentagesEvaluated; }

    /// Whether the next refresh walks the marker: the player has risen since the level last shown, which has a cell,
    /// and there is an active cell to walk to. Asked before the refresh, which moves the level last shown on.
    bool WillWalkMarker() const;

    /// Raised when the player's marker has ended its walk.
    Event<WorldMapScreen&> onAnimationCompleteEvent;

    Ref<Node> contentRect;
    Ref<Node> cellLayoutRectTransform;
    Ref<WorldMapCellLayout> cellLayout;
    Ref<Node> lineContainer;
    Ref<Node> markerContainerRect;
    Ref<Image> fadeImage;
    Ref<WorldMapMarker> playerMarker;
    /// The screen's title, which stands over the top of the road: the towns that the map rests with in view stand
    /// below it.
    Ref<Node> titleRect;
    Sprite lineTexture;
    Sprite solidLineTexture;
    Sprite capTexture;
    Color lineColor;
    int lineSegments = 50;
    int lineWidth = 30;
    int upperPadding = 200;
    /// How far above the map's foot the player's town comes to rest.
    float scrollOffset = 700;
    /// How large the road's ground, path and cells are drawn against the canvas; the towns' medallions, names and
    /// buttons and the player's pin keep the canvas's size on a road drawn smaller, so that two towns fit a low view.
    float roadScale = 1;
    /// How far the road runs on past its first town, in its own direction there, so that a view that shows the
    /// ground below that town sees the road come in from beyond its foot rather than end in the grass.
    float roadRunout = 0;
    bool ignoreLastLineMarker = false;

private:
    /// What stands between a town that holds a reward to claim and the bars when the map rests.
    static constexpr float CLAIMABLE_TOWN_MARGIN = 8;
    /// What stands between a town in view and the title above it when the map rests.
    static constexpr float TITLE_MARGIN = 8;

    Routine RefreshRoutine();
    /// Where the content comes to rest on `cell`: its town at `scrollOffset`, lifted for a town with a reward to
    /// claim, with every town in view clear of the title, within the road's ends.
    float RestingPosition(const WorldMapCell& cell) const;
    /// The nearest position of the content within the road's ends.
    float Clamped(float target) const;
    /// Puts the content at once where the refresh's first scroll takes it.
    void PlaceOnFirstTown();
    /// Until the marker's walk ends, moves the road under it so that it keeps its place in the view.
    Routine FollowPlayerMarker();
    /// What `roadScale` makes of a length along the road: from the content's own units to the view's.
    float RoadToView(float length) const { return length * roadScale; }
    /// The cell nearest to this one on the road whose reward waits to be claimed; null without one.
    const WorldMapCell* NearestClaimableCell(const WorldMapCell& cell) const;
    /// How much further up the map rests on `cell`, content at `target`, so the nearest such town shows whole.
    float LiftToClaimableTown(const WorldMapCell& cell, float target) const;
    /// How much further up the map rests on `cell`, content at `target`, so that no town stands in part under the
    /// title: lower, with that town whole below it, where the player's town and a waiting gift keep their places
    /// above the bar, else higher, with it out of sight.
    float ClearOfTitle(const WorldMapCell& cell, float target) const;
    /// A part of the road in the view's units, with the content at `target`.
    Rect ShownAt(const Node& part, float target) const;
    /// A town as the player reads it: its medallion, lock, level, gift, name plate and lines.
    Rect TownAt(const WorldMapNode& town, float target) const;
    /// Where the road stops being seen whole below, in the view's units: the bottom bar's top, or the view's foot.
    float Floor() const;
    /// Where it stops above: the title's foot, or the view's top.
    float Ceiling() const;
    void MakeVectorLine();
    Routine FadeOut();

    Ref<WorldMapCell> m_activeMapCell;
    Ref<VectorLine> m_line;
    std::map<int, std::string> m_worldMapCellNameByPrestigeLevel;
    WorldMapCellLayout::DataList m_cellData;
    bool m_linesDrawn = false;
    bool m_percentagesEvaluated = false;
    RoutineHandle m_refresh;
    RoutineHandle m_playerMarkerAnimation;
    static bool s_endCapsDefined;
};
