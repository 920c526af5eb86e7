/*
 * Draws the sign of a map cell from the state that its WorldMapCell has already worked out.
 * Populate sets the name, the level bars, the locked or complete look, the claim buttons and the
 * sprites, in an order that matters: several steps write the same label or switch the same
 * container, and the last one wins. A tap goes back to the cell, which calls SetComplete and
 * SetClaimed here after a successful claim. The icon, the plaque and the icon background are
 * looked up by names built from the cell's name.
 */
#include "meta/worldmap/WorldMapNode.h"

#include <utility>

#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/worldmap/WorldMapCell.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(MapIconBackground, BaseBehaviour, backgroundImage);
DESCRIBE(WorldMapNode, BaseBehaviour, nameText, achievedLevelProgressBar, claimedLevelProgressBar,
         milestoneMarksCellLayout, iconImage, bannerBackgroundImage, plaqueImage, plaqueLevelText, mapIconBackground,
         iconBackgroundContainerRect, lockContainer, progressBarContainer, progressBarTextContainer, progresssBarText,
         hereText, rewardsButton, progressBarButton, mirroredLeftOfTheRoad, lockedIconColor, unlockedIconColor,
         plaqueImageLockedColor, plaqueImageUnlockedColor, plaqueLevelTextLockedColor, plaqueLevelTextUnlockedColor,
         bannerBackgroundLockedColor, bannerBackgroundUnlockedColor, OnProgressBarButtonClick);

namespace {

constexpr const char* CELL_TEXT_PREFIX = "WorldMap_Cell_";

std::string CellName(const std::string& cellName) {
    return LocalizationManager::instance().GetPrefixedText("WorldMap_", cellName);
}

} // namespace

void MapIconBackground::Populate(WorldMapCell* cell) {
    if (!cell || !cell->data)
        return;
    // The sprite key is the node's own name, so the node must be named before this runs; a node
    // named Harbor_IconBackground loads Harbor_IconBackground_Active in the active cell.
    const std::string& key = node().name();
    SetSprite(backgroundImage, SpriteManager::instance().LoadSprite(cell->isActiveMapCell ? key + "_Active" : key));
}

void WorldMapNode::Populate(WorldMapCell* parentCell) {
    m_cell = parentCell;
    if (!parentCell || !parentCell->data)
        return;
    const WorldMapCellData& data = *parentCell->data;
    SetText(nameText, CellName(data.cellName));
    if (mirroredLeftOfTheRoad && parentCell->nodeContainerRect && parentCell->nodeContainerRect->position().x < 0)
        Mirror();

    const bool locked = !parentCell->isActiveMapCell && !parentCell->hasCompletedCell;
    const int levels = data.levelCount();
    if (levels > 0 && achievedLevelProgressBar && claimedLevelProgressBar) {
        if (milestoneMarksCellLayout) {
            // The list is copied before cloning, so its size stays that of the template: with one
            // mark and four levels, i runs from 1 to 3 and adds three marks. Without a mark there
            // is nothing to clone.
            const std::vector<Node*> marks = milestoneMarksCellLayout->children();
            // The template holds one mark; it is copied for each further level.
            for (int i = int(marks.size()); i < levels && !marks.empty(); ++i)
                CloneNode(*marks.front(), milestoneMarksCellLayout);
            // Marks beyond the level count are hidden, for a template that brings more than the
            // cell needs.
            for (size_t i = 0; i < milestoneMarksCellLayout->children().size(); ++i)
                milestoneMarksCellLayout->children()[i]->SetActive(int(i) < levels);
        }
        for (ProgressBarBehaviour* bar : {achievedLevelProgressBar.get(), claimedLevelProgressBar.get()})
            bar->SetMaxValue(levels);
        // Both calls switch progressBarTextContainer, so the plain state is set first and the one
        // that applies comes last; calling SetComplete(false) after SetLocked(true) would hide the
        // locked text again.
        SetLocked(false);
        SetComplete(false);
        if (parentCell->hasCompletedCell)
            SetComplete(true);
        else if (!parentCell->isActiveMapCell)
            SetLocked(true);
        achievedLevelProgressBar->SetCurrentValue(parentCell->achievedLevel);
    }

    // Runs after SetComplete, whose Complete text gives way to Claimable while the reward waits.
    if (parentCell->CanClaimReward()) {
        SetActive(rewardsButton.get(), true, true);
        SetActive(progressBarButton.get(), true, true);
        SetText(progresssBarText, LocalizationManager::instance().GetPrefixedText(CELL_TEXT_PREFIX, "Claimable"));
    } else {
        SetActive(rewardsButton.get(), false, true);
        SetActive(progressBarButton.get(), false, true);
        if (parentCell->HasClaimedReward())
            SetClaimed();
    }

    SpriteManager& sprites = SpriteManager::instance();
    SetSprite(iconImage, sprites.LoadSprite(data.cellName + "_Icon"));
    SetSprite(bannerBackgroundImage,
              sprites.LoadPrefixedSprite("WorldMapNode_Banner_", locked ? "Locked" : "Unlocked"));
    SetColor(bannerBackgroundImage, locked ? bannerBackgroundLockedColor : bannerBackgroundUnlockedColor);
    SetSprite(plaqueImage, sprites.LoadSprite(data.cellName + "_Plaque"));
    SetColor(plaqueImage, locked ? plaqueImageLockedColor : plaqueImageUnlockedColor);
    // The plaque shows the first level of the cell, or 0 when it covers none.
    SetText(plaqueLevelText, std::to_string(levels > 0 ? data.levelConfigs.front()->prestige : 0));
    SetColor(plaqueLevelText, locked ? plaqueLevelTextLockedColor : plaqueLevelTextUnlockedColor);
    PopulateIconBackground();
}

void WorldMapNode::SetLocked(bool locked) {
    SetActive(lockContainer.get(), locked, true);
    SetActive(progressBarTextContainer.get(), locked, true);
    SetActive(progressBarContainer.get(), !locked, true);
    SetColor(iconImage, locked ? lockedIconColor : unlockedIconColor);
    // The first cell of the road has no cell before it to name, so its text is left as it was.
    if (locked && m_cell && m_cell->data && !m_cell->data->previousCellName.empty())
        SetText(progresssBarText,
                LocalizationManager::instance().GetPrefixedText(
                    CELL_TEXT_PREFIX, "Locked", {{"previousCell", CellName(m_cell->data->previousCellName)}}));
}

void WorldMapNode::SetComplete(bool complete) {
    SetActive(progressBarTextContainer.get(), complete, true);
    SetActive(hereText.get(), !complete, true);
    if (!complete)
        return;
    SetText(progresssBarText, LocalizationManager::instance().GetPrefixedText(CELL_TEXT_PREFIX, "Complete"));
    SetActive(milestoneMarksCellLayout.get(), false, true);
}

void WorldMapNode::SetClaimed() {
    if (!claimedLevelProgressBar)
        return;
    SetActive(&claimedLevelProgressBar->node(), true, true);
    // Full is the maximum that Populate takes from the level count, so that has to be set before
    // this call.
    claimedLevelProgressBar->SetCurrentValue(claimedLevelProgressBar->maxValue());
}

void WorldMapNode::SetButtonsEnabled(bool enabled) {
    SetInteractable(rewardsButton.get(), enabled, true);
    SetInteractable(progressBarButton.get(), enabled, true);
    // While the claim waits (the marker's walk), the banner does not ask for a tap that cannot pay.
    if (m_cell && m_cell->CanClaimReward())
        SetText(progresssBarText,
                LocalizationManager::instance().GetPrefixedText(CELL_TEXT_PREFIX, enabled ? "Claimable" : "Complete"));
}

void WorldMapNode::PopulateIconBackground() {
    if (!m_cell || !m_cell->data || !iconBackgroundContainerRect)
        return;
    if (mapIconBackground)
        mapIconBackground->node().Destroy();
    const std::string key = m_cell->data->cellName + "_IconBackground";
    Node* instance = PrefabManager::instance().AddChildPrefab(iconBackgroundContainerRect, key);
    mapIconBackground = instance ? instance->GetComponent<MapIconBackground>() : nullptr;
    if (!instance)
        return;
    // Named before it is filled, because MapIconBackground reads its sprite key from this name.
    instance->SetName(key);
    if (mapIconBackground)
        mapIconBackground->Populate(m_cell);
}

void WorldMapNode::TweenProgressBar() {
    if (!m_cell || !achievedLevelProgressBar)
        return;
    // The bar steps back one level and tweens up to the present one: with an achieved level of 3
    // it starts at 2.
    achievedLevelProgressBar->SetCurrentValue(m_cell->achievedLevel - 1);
    achievedLevelProgressBar->SetTweenValue(m_cell->achievedLevel);
}

void WorldMapNode::OnProgressBarButtonClick() {
    if (m_cell)
        m_cell->TryClaimReward();
}

void WorldMapNode::Mirror() {
    // The flag is tested and set in one step; a second pass would turn a part moved from 40 to -40
    // back to 40.
    if (std::exchange(m_mirrored, true))
        return;
    for (Node* part : node().children())
        part->SetPosition({-part->position().x, part->position().y});
}
