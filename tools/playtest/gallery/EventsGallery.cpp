// The live events' dialogs: the info of a festival, its milestones, its end with a placement and a converted resource,
// the change of league, and the welcome back in a festival's town.
#include "events/UserEventManager.h"
#include "events/leaderboards/views/TieredLeaderboardDialog.h"
#include "events/views/EventSmallViews.h"
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "events/views/UserEventInfoDialog.h"
#include "events/views/UserEventMilestonesDialog.h"
#include "events/views/WelcomeBackEventDialog.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "playtest/gallery/Gallery.h"
#include "rewards/ResourceReward.h"
#include "tutorials/TutorialManager.h"
#include "ui/doobers/DooberConfig.h"
#include "ui/links/DeepLinkHelper.h"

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
    // Once the coins of the payout have landed, which hide the placement while they fly.
    game.Wait(3);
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

} // namespace

namespace {

/// Inside the next festival, its clock a day past its start.
void EnterNextEvent(Playtest& game) {
    UserEventManager& events = UserEventManager::instance();
    // The gallery's town may be below the festivals' level: the lock is lifted for the switch alone.
    if (!events.config())
        throw PlaytestError("the festivals are not configured");
    const int unlockLevel = std::exchange(events.config()->unlockLevel, 0);
    auto schedule = events.GetEligibleScheduleConfig();
    if (!schedule)
        schedule = events.GetNextEventScheduledToStart();
    if (!schedule)
        throw PlaytestError("no festival is running or coming");
    if (!events.IsEventEligible(schedule))
        TimeManager::instance().SetServerTime(schedule->GetStartTimestamp() + 86'400);
    GameManager& manager = GameManager::instance();
    const RoutineHandle run = manager.StartRoutine(manager.SwitchModeToUserEvent(schedule->name));
    const bool entered = game.WaitUntil([&] { return !run.running() && GameManager::IsReady(); }) &&
                         GameManager::CurrentMode() == GameMode::UserEvent;
    events.config()->unlockLevel = unlockLevel;
    if (!entered)
        throw PlaytestError("the festival could not be entered");
    // The festival's own introduction would talk over its board and keep the shop from opening.
    TutorialManager::instance().SkipAllTutorials();
    ViewManager::instance().CloseAllDialogs();
    game.Wait(1);
}

void LeaveEvent(Playtest& game) {
    ViewManager::instance().CloseAllDialogs();
    GameManager& manager = GameManager::instance();
    const RoutineHandle run = manager.StartRoutine(manager.SwitchModeToDefault());
    game.WaitUntil([&] { return !run.running() && GameManager::IsReady(); });
    TimeManager::instance().SetServerTime(static_cast<int>(game.clock().UnixTime()));
    ViewManager::instance().CloseAllDialogs();
    game.Wait(0.5);
}

const GalleryEntry WELCOME_BACK(
    "WelcomeBackEventDialog",
    [](Playtest& game) {
        EnterNextEvent(game);
        auto options = std::make_shared<WelcomeBackDialog::Options>();
        options->offlineTime = 3 * 3600;
        options->resourcesEarned = {{ResourceName::POINTS, 5400}};
        options->closeButtonVisible = true;
        if (WelcomeBackDialog* dialog = DialogHelper::StackWelcomeBackEventDialog())
            dialog->Populate(options);
        game.Wait(1);
    },
    LeaveEvent);

const GalleryEntry EVENT_BOARD("EventGameboardTopPanel", [](Playtest& game) { EnterNextEvent(game); }, LeaveEvent);

const GalleryEntry EVENT_MILESTONES(
    "UserEventMilestonesDialog_InEvent",
    [](Playtest& game) {
        EnterNextEvent(game);
        DialogHelper::DisplayUserEventMilestonesDialog();
        game.Wait(1);
    },
    LeaveEvent);

// The festival's own leaderboard in leagues, as the backend's rivals fill it.
const GalleryEntry EVENT_LEADERBOARD(
    "TieredLeaderboardDialog_InEvent",
    [](Playtest& game) {
        EnterNextEvent(game);
        if (!DialogHelper::DisplayTieredLeaderboardDialog(false))
            throw PlaytestError("the festival's leaderboard did not open");
        game.Wait(3);
    },
    LeaveEvent);

const GalleryEntry EVENT_PASS_SHOP(
    "EventPassCategoryCell",
    [](Playtest& game) {
        EnterNextEvent(game);
        DeepLinkHelper::LoadShopScreen("EventPass");
        game.Wait(1.5);
        if (auto* panel = game.scene().FindComponent<EventPassShopBehaviour>())
            panel->ToggleAnimation();
        game.Wait(0.5);
    },
    [](Playtest& game) {
        ViewManager::instance().UnloadActiveScreen();
        LeaveEvent(game);
    });

} // namespace
