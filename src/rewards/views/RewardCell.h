#pragma once

#include "rewards/IReward.h"
#include "ui/cells/BaseCellLayout.h"

// TODO(rewards): so far only the icon and the amount.
class RewardCell : public BaseCell<IReward> {
public:
    void Populate(std::shared_ptr<IReward> reward) override;

    Ref<Image> iconImage;
    Ref<Label> descriptionText;
    bool showAmount = false;
};

class RewardCellLayout : public BaseCellLayout<RewardCell> {};
