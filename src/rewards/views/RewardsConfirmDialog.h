#pragma once

#include "rewards/IReward.h"
#include "ui/dialogs/ConfirmDialog.h"

// TODO(rewards): the dialog that opens a chest.
class RewardsConfirmDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        Rewards rewards;
        Template chestPrefab;
    };
};

namespace DialogHelper {

inline RewardsConfirmDialog* DisplayRewardConfirmDialog(std::shared_ptr<RewardsConfirmDialog::Options>, bool = false) {
    return nullptr;
}

} // namespace DialogHelper
