#pragma once

#include "framework/BaseBehaviour.h"

class Button;
class Label;
class ProgressBarBehaviour;
class WorldMapCell;

/// Shows a cell's icon background: a sprite named after its own template, with "_Active" for the active cell.
class MapIconBackground : public BaseBehaviour {
public:
    void Populate(WorldMapCell* cell);

    Ref<Image> backgroundImage;
};

/// The sign of a map cell: its name, icon, plaque, the progress through its levels and the claim of its reward.
class WorldMapNode : public BaseBehaviour {
public:
    static constexpr const char* TEMPLATE_KEY = "WorldMapCellNode";

    void Populate(WorldMapCell* parentCell);
    void SetLocked(bool locked);
    void SetComplete(bool complete);
    void SetClaimed();
    void SetButtonsEnabled(bool enabled);
    void PopulateIconBackground();
    /// From one level below the cell's achieved level up to it.
    void TweenProgressBar();
    void OnProgressBarButtonClick();

    Ref<Label> nameText;
    Ref<ProgressBarBehaviour> achievedLevelProgressBar;
    Ref<ProgressBarBehaviour> claimedLevelProgressBar;
    Ref<Node> milestoneMarksCellLayout;
    Ref<Image> iconImage;
    Ref<Image> bannerBackgroundImage;
    Ref<Image> plaqueImage;
    Ref<Label> plaqueLevelText;
    Ref<MapIconBackground> mapIconBackground;
    Ref<Node> iconBackgroundContainerRect;
    Ref<Node> lockContainer;
    Ref<Node> progressBarContainer;
    Ref<Node> progressBarTextContainer;
    Ref<Label> progresssBarText;
    /// Says that the player is in this town; a finished town shows its pill instead.
    Ref<Node> hereText;
    Ref<Button> rewardsButton;
    Ref<Button> progressBarButton;
    /// Whether a town left of the road's middle is laid out mirrored, so that what its template sets beside the
    /// medallion on the right, away from the road, stands on its left; what is drawn is not turned.
    bool mirroredLeftOfTheRoad = false;
    Color lockedIconColor;
    Color unlockedIconColor;
    Color plaqueImageLockedColor;
    Color plaqueImageUnlockedColor;
    Color plaqueLevelTextLockedColor;
    Color plaqueLevelTextUnlockedColor;
    Color bannerBackgroundLockedColor;
    Color bannerBackgroundUnlockedColor;

private:
    /// Puts each part of the node on the other side of its middle, once.
    void Mirror();

    Ref<WorldMapCell> m_cell;
    bool m_mirrored = false;
};
