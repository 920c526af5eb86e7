// The live events' dialogs: the info of a festival, its milestones, its end with a placement and a converted resource,
// the change of league, and the welcome back in a festival's town.
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "events/views/UserEventInfoDialog.h"
#include "events/views/UserEventMilestonesDialog.h"
#include "events/views/WelcomeBackEventDialog.h"
#include "playtest/gallery/Gallery.h"
#include "rewards/ResourceReward.h"
#include "ui/doobers/DooberConfig.h"

namespace {

const GalleryEntry INFO("UserEventInfoDialog", [](Playtest& game) {
    DialogHelper::DisplayUserEventInfoDialog();
    game.Wait(1);
});

const GalleryEntry MILESTONES("UserEventMilestonesDialog", [](Playtest& game) {
    DialogHelper::DisplayUserEventMilestonesDialog();
    game.Wait(1);
});

const GalleryEntry COMPLETE("UserEventCompleteDialog", [](Playtest& game) {
    auto options = std::make_shared<UserEventCompleteDialog::Options>();
    options->leaderboardPosition = 7;
    options->leaderboardTier = 2;
    options->leaderboardRewards = {std::make_shared<ResourceReward>(ResourceName::PREMIUM, 40)};
    options->convertedResourceName = ResourceName::POINTS;
    options->eventResourceAmount = 125000;
    options->convertedResourceAmount = 31250;
    DialogHelper::DisplayUserEventCompleteDialog(options);
    game.Wait(0.5);
});

const GalleryEntry COMPLETE_EMPTY("UserEventCompleteDialog_NoPlacement", [](Playtest& game) {
    DialogHelper::DisplayUserEventCompleteDialog(std::make_shared<UserEventCompleteDialog::Options>());
    game.Wait(0.5);
});

void ShowTierChange(Playtest& game, int previousTier, int currentTier) {
    auto options = std::make_shared<UserEventCompletedTierUpdateDialog::Options>();
    options->previousTier = previousTier;
    options->currentTier = currentTier;
    options->rank = 15;
    options->size = 60;
    DialogHelper::DisplayUserEventCompletedTierUpdateDialog(options);
    game.Wait(1);
}

const GalleryEntry TIER_UP("UserEventCompletedTierUpdateDialog_Up", [](Playtest& game) { ShowTierChange(game, 2, 3); });
const GalleryEntry TIER_DOWN("UserEventCompletedTierUpdateDialog_Down",
                             [](Playtest& game) { ShowTierChange(game, 3, 2); });
const GalleryEntry TIER_SAME("UserEventCompletedTierUpdateDialog_Same",
                             [](Playtest& game) { ShowTierChange(game, 2, 2); });

const GalleryEntry WELCOME_BACK("WelcomeBackEventDialog", [](Playtest& game) {
    auto options = std::make_shared<WelcomeBackDialog::Options>();
    options->offlineTime = 3 * 3600;
    options->resourcesEarned = {{ResourceName::POINTS, 5400}};
    options->closeButtonVisible = true;
    if (WelcomeBackDialog* dialog = DialogHelper::StackWelcomeBackEventDialog())
        dialog->Populate(options);
    game.Wait(1);
});

} // namespace
