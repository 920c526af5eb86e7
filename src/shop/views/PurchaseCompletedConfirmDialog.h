/*
 * A confirm dialog whose own Options carry the bought item and its rewards; Populate accepts any
 * ConfirmDialog options but lists rewards only from these.
 */
#pragma once

#include "rewards/IReward.h"
#include "ui/dialogs/ConfirmDialog.h"

class IShopItemConfig;
class RewardCellLayout;

/// The list of what a purchase gave.
class PurchaseCompletedConfirmDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        std::shared_ptr<IShopItemConfig> shopItemConfig;
        Rewards rewards;
    };

    void Populate(std::shared_ptr<ConfirmDialog::Options> options);

    Ref<RewardCellLayout> rewardCellLayout;
    std::shared_ptr<IShopItemConfig> shopItemConfig;
};
