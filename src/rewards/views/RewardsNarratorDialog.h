#pragma once

#include "rewards/IReward.h"
#include "ui/narrator/NarratorConfirmDialog.h"

class RewardCellLayout;

/// A narrator's message above the rewards that were just granted.
class RewardsNarratorDialog : public NarratorConfirmDialog {
public:
    void Populate(std::shared_ptr<Options> options, const Rewards& rewards);

    Ref<RewardCellLayout> rewardCellLayout;
};

namespace DialogHelper {

/// The merchant hands over what a purchase or a roll gave.
RewardsNarratorDialog* DisplayPurchaseCompleteDialog(Rewards rewards);

} // namespace DialogHelper
