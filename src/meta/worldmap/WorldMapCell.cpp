/*
 * Works out from the player's prestige level whether a map cell is locked, active or completed,
 * and runs the claim of its reward. Populate sets that state, reports an active cell to the screen
 * and then builds the node, which reads the state back from the cell, so the fields have to be set
 * before PopulateNode runs. A tap on the node comes back through TryClaimReward, which grants the
 * reward through WorldMapDistricts, repaints the node and opens the confirmation. The layout class
 * picks the cells' templates and passes on their button state.
 */
#include "meta/worldmap/WorldMapCell.h"

#include "content/assets/PrefabManager.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/scene/GameObjectUtil.h"
#include "meta/worldmap/WorldMapDistricts.h"
#include "meta/worldmap/WorldMapMarker.h"
#include "meta/worldmap/WorldMapNode.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "progression/prestige/PrestigeManager.h"
#include "rewards/RewardHelper.h"
#include "rewards/loot/LootManager.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "ui/core/ViewManager.h"

DESCRIBE(WorldMapCell, BaseBehaviour, rectTransform, nodeContainerRect, markersContainerRect);
DESCRIBE(WorldMapCellLayout, AnyCellLayout);

namespace {

// Polls once a frame until no dialog is active, so the map screen is not loaded while one is open.
Routine ShowMapWhenNoDialog() {
    while (ViewManager::instance().activeDialog())
        co_await NextFrame();
    ViewManager::instance().LoadScreen<WorldMapScreen>();
}

} // namespace

void WorldMapCell::Populate(std::shared_ptr<WorldMapCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    markers.clear();
    for (WorldMapMarker* marker : GetMarkersFromContainer()) {
        markers.push_back(marker);
        SetActive(marker->image.get(), false, true);
    }

    // The state of an earlier fill is cleared here; a cell whose levels all lie above the player's
    // stays locked at 0.
    isActiveMapCell = hasCompletedCell = false;
    achievedLevel = 0;
    const std::shared_ptr<const PrestigeLevelConfig>& current = PrestigeManager::instance().activeLevelConfig();
    // With levels 5 to 8, a player at 9 has completed the cell (achieved 4), one at 6 is in it
    // (achieved 1) and one at 8 has achieved 3. Just the front and back are compared, so the
    // levels must be in ascending order.
    if (data && current && !data->levelConfigs.empty()) {
        const int level = current->prestige;
        const int first = data->levelConfigs.front()->prestige, last = data->levelConfigs.back()->prestige;
        if (last < level) {
            hasCompletedCell = true;
            achievedLevel = data->levelCount();
        } else if (first <= level) {
            isActiveMapCell = true;
            achievedLevel = level == last ? data->levelCount() - 1 : level - first;
        }
    }
    if (isActiveMapCell && data && data->mapScreen)
        data->mapScreen->SetActiveMapCell(this);
    PopulateNode();
}

void WorldMapCell::PopulateNode() {
    // The old node is destroyed first, so filling a cell again does not put a second one beside
    // it.
    if (mapNode)
        mapNode->node().Destroy();
    mapNode = nullptr;
    if (!nodeContainerRect)
        return;
    // The node's layout for the canvas in use.
    const Template layout = ViewManager::instance().FindViewTemplate(WorldMapNode::TEMPLATE_KEY);
    if (Node* instance = GameObjectUtil::AddChild(nodeContainerRect, layout)) {
        mapNode = instance->GetComponent<WorldMapNode>();
        // Its texts and buttons keep the canvas's size on a road drawn smaller.
        if (data && data->mapScreen)
            instance->SetScale(1 / data->mapScreen->roadScale);
    }
    if (mapNode)
        mapNode->Populate(this);
}

float WorldMapCell::GetHeight() const {
    const auto* element = node().GetComponent<LayoutElement>();
    return element ? std::max(element->minHeight, 0.f) : 0;
}

std::vector<WorldMapMarker*> WorldMapCell::GetMarkersFromContainer() const {
    std::vector<WorldMapMarker*> found;
    if (markersContainerRect)
        for (Node* child : markersContainerRect->children())
            if (auto* marker = child->GetComponent<WorldMapMarker>(); marker && marker->rect)
                found.push_back(marker);
    return found;
}

bool WorldMapCell::CanClaimReward() const {
    // The claim is queried here and not executed; an empty answer means that no refusal stands in
    // the way.
    return data && !WorldMapDistricts::Claim(data->cellName, data->mapConfig, hasCompletedCell).Query();
}

bool WorldMapCell::HasClaimedReward() const {
    return !data || WorldMapDistricts::HasClaimed(data->cellName);
}

void WorldMapCell::TryClaimReward() {
    if (!CanClaimReward())
        return;
    const Rewards granted = WorldMapDistricts::ClaimReward(data->cellName, data->mapConfig, hasCompletedCell);
    if (granted.empty())
        return;
    // Claimed from here on, however the confirmation is left: its gift is gone at once, not only once accepted.
    ShowClaimed();
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = granted;
    options->chestPrefab = LootManager::instance().GetPrestigeChestPrefab();
    // The dialog may outlive the cell, so the callback holds a Ref and tests it before use.
    options->acceptButtonCallback = [cell = Ref<WorldMapCell>(this)] {
        if (cell)
            cell->OnClaimReward();
    };
    DialogHelper::DisplayRewardConfirmDialog(options, false);
}

void WorldMapCell::OnClaimReward() {
    // The wait is started on the view manager and not on this cell, which belongs to the map about
    // to be loaded anew.
    ViewManager::instance().StartRoutine(ShowMapWhenNoDialog());
    ShowClaimed();
}

void WorldMapCell::ShowClaimed() {
    if (!mapNode)
        return;
    mapNode->SetComplete(true);
    SetActive(mapNode->rewardsButton.get(), false, true);
    SetActive(mapNode->progressBarButton.get(), false, true);
    mapNode->SetClaimed();
}

void WorldMapCell::SetButtonsEnabled(bool enabled) {
    if (mapNode)
        mapNode->SetButtonsEnabled(enabled);
}

Template WorldMapCellLayout::GetCellPrefab(const WorldMapCellData& cellData) const {
    const Template own = PrefabManager::instance().GetPrefab(cellData.cellName, true);
    return own && own.Has<WorldMapCell>() ? own : BaseCellLayout::GetCellPrefab(cellData);
}

float WorldMapCellLayout::GetHeight() const {
    float height = 0;
    for (WorldMapCell* cell : GetCells())
        height += cell->GetHeight();
    return height;
}

void WorldMapCellLayout::SetButtonsEnabled(bool enabled) {
    for (WorldMapCell* cell : GetCells())
        cell->SetButtonsEnabled(enabled);
}
