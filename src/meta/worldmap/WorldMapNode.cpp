#include "meta/worldmap/WorldMapNode.h"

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
         rewardsButton, progressBarButton, lockedIconColor, unlockedIconColor, plaqueImageLockedColor,
         plaqueImageUnlockedColor, plaqueLevelTextLockedColor, plaqueLevelTextUnlockedColor,
         bannerBackgroundLockedColor, bannerBackgroundUnlockedColor, OnProgressBarButtonClick);

void MapIconBackground::Populate(WorldMapCell*) {}
void WorldMapNode::Populate(WorldMapCell* parentCell) {
    m_cell = parentCell;
}
void WorldMapNode::SetLocked(bool) {}
void WorldMapNode::SetComplete(bool) {}
void WorldMapNode::SetClaimed() {}
void WorldMapNode::SetButtonsEnabled(bool) {}
void WorldMapNode::PopulateIconBackground() {}
void WorldMapNode::TweenProgressBar() {}
void WorldMapNode::OnProgressBarButtonClick() {}
