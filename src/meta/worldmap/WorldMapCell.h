#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ICellData.h"
#include "progression/prestige/PrestigeConfig.h"
#include "ui/cells/BaseCellLayout.h"

class WorldMapMarker;
class WorldMapNode;
class WorldMapScreen;

/// What a map cell shows: one map configuration and the levels it covers.
class WorldMapCellData : public ICellData {
public:
    std::string GetId() const override { return cellName; }
    int levelCount() const { return int(levelConfigs.size()); }

    int cellIndex = 0;
    std::string cellName;
    Ref<WorldMapScreen> mapScreen;
    std::shared_ptr<MapConfig> mapConfig;
    std::vector<std::shared_ptr<PrestigeLevelConfig>> levelConfigs;
    std::string previousCellName;
    std::string nextCellName;
};

/// A run of consecutive prestige levels on the map, with its node, its anchors of the path and its one-time reward.
class WorldMapCell : public BaseCell<WorldMapCellData> {
public:
    using CellData = WorldMapCellData;

    void Populate(std::shared_ptr<WorldMapCellData> cellData) override;
    void PopulateNode();
    /// The minimum height of its layout element; 0 without one.
    float GetHeight() const;
    std::vector<WorldMapMarker*> GetMarkersFromContainer() const;
    const std::vector<Ref<WorldMapMarker>>& GetLineMarkers() const { return markers; }
    std::vector<Ref<WorldMapMarker>>& GetLineMarkers() { return markers; }

    /// Complete, with rewards and not yet claimed.
    bool CanClaimReward() const;
    /// A cell without data counts as claimed.
    bool HasClaimedReward() const;
    void TryClaimReward();
    void OnClaimReward();
    void SetButtonsEnabled(bool enabled);
    /// A claimed cell's node: complete, its bar full and its claim buttons gone.
    void ShowClaimed();

    Ref<Node> rectTransform;
    Ref<Node> nodeContainerRect;
    Ref<Node> markersContainerRect;
    Ref<WorldMapNode> mapNode;

    bool isActiveMapCell = false;
    bool hasCompletedCell = false;
    int achievedLevel = 0;
    float linePercentage = 0;
    std::vector<Ref<WorldMapMarker>> markers;
};

class WorldMapCellLayout : public BaseCellLayout<WorldMapCell, WorldMapCellData> {
public:
    /// The template named after the cell when it carries a map cell, else the default one.
    Template GetCellPrefab(const WorldMapCellData& cellData) const override;
    /// The sum of the cells' heights.
    float GetHeight() const;
    void SetButtonsEnabled(bool enabled);
};
