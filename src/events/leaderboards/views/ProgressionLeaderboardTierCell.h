#pragma once

#include <climits>

#include "rewards/IReward.h"
#include "ui/cells/BaseCellLayout.h"

class Image;
class Label;
class RewardCell;

/// One reward tier of a progression leaderboard: its range of places and what it grants.
struct ProgressionLeaderboardTierCellData : ICellData {
    std::string GetId() const override { return {}; }

    /// From 0.
    int tierIndex = 0;
    int rangeMin = 0;
    /// `INT_MAX` is open.
    int rangeMax = INT_MAX;
    Rewards rewards;
};

class ProgressionLeaderboardTierCell : public BaseCell<ProgressionLeaderboardTierCellData> {
public:
    /// "#1", "#2 - #10", "#11+".
    static std::string FormatRange(int rangeMin, int rangeMax);

    void Populate(std::shared_ptr<ProgressionLeaderboardTierCellData> cellData) override;

    Ref<RewardCell> rewardCell;
    Ref<Label> label;
    Ref<Label> description;
    Ref<Image> background;
    /// By tier index.
    std::vector<Sprite> tierBackgroundSprites;
    Sprite defaultTierBackgroundSprite;
};

class ProgressionLeaderboardTierCellLayout : public BaseCellLayout<ProgressionLeaderboardTierCell> {};
