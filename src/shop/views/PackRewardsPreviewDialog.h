#pragma once

#include "ui/dialogs/ConfirmDialog.h"

class PackRewards;
class RewardCellLayout;

/// What a crate holds, before it is bought: its picture, its resources and its guaranteed cards.
class PackRewardsPreviewDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        std::shared_ptr<const PackRewards> packRewards;
    };

    void Populate(std::shared_ptr<ConfirmDialog::Options> options);

    Ref<Image> rewardIcon;
    Ref<RewardCellLayout> resourcesRewardCellLayout;
    Ref<RewardCellLayout> workersRewardCellLayout;
    Ref<Node> chestPfxContainer;
    std::shared_ptr<const PackRewards> packRewards;
};
