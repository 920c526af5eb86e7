#pragma once

#include <memory>
#include <string>

#include "ads/gacha/GachaBoxConfig.h"
#include "engine/core/Ref.h"
#include "ui/cells/BaseCell.h"
#include "ui/cells/BaseCellLayout.h"

class Image;
class ProgressBarBehaviour;
class RewardCell;

/// What a cell of a box's item shows: the item, and the box whose pulls it counts.
class GachaBoxItemCellData : public ICellData {
public:
    /// One layout may hold the items of several boxes.
    std::string GetId() const override;

    std::string gachaBoxName;
    std::shared_ptr<GachaBoxItemConfig> boxItemConfig;
};

/// One item of a box: its reward on the background of its rarity, the copies pulled, and a check once none is left.
class GachaBoxItemCell : public BaseCell<GachaBoxItemCellData> {
public:
    void Populate(std::shared_ptr<GachaBoxItemCellData> cellData) override;
    void Refresh() override;
    /// A worker's cards open the worker's info.
    void OnClick();

    Ref<RewardCell> rewardCell;
    Ref<ProgressBarBehaviour> progressBar;
    Ref<Image> completedCheckmark;
    Ref<Image> background;

    std::string gachaBoxName;
    std::shared_ptr<GachaBoxItemConfig> boxItemConfig;
    std::shared_ptr<IReward> reward;
};

class GachaBoxItemCellLayout : public BaseCellLayout<GachaBoxItemCell, GachaBoxItemCellData> {};
