#include "events/views/UserEventCompletedTierUpdateDialog.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(UserEventCompletedTierUpdateDialog, ConfirmDialog, tierTophyContainer, leaderboardTierRankupPrefab);

void UserEventCompletedTierUpdateDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(std::move(options));
}
