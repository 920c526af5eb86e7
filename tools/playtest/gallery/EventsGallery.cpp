// The live events' dialogs: the info of a festival, its milestones, its end with a placement and a converted resource,
// the change of league, and the welcome back in a festival's town.
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/ScrollView.h"
#include "events/UserEventManager.h"
#include "events/UserEventScheduleConfig.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/ProgressionLeaderboardDialog.h"
#include "events/leaderboards/views/TieredLeaderboardDialog.h"
#include "events/pass/EventPassConfig.h"
#include "events/pass/EventPassManager.h"
#include "events/views/EventSmallViews.h"
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "events/views/UserEventInfoDialog.h"
#include "events/views/UserEventMilestonesDialog.h"
#include "events/views/UserEventViews.h"
#include "events/views/WelcomeBackEventDialog.h"
#include "framework/time/TimeManager.h"
#include "gameboard/dialogs/InvestmentInfoDialog.h"
#include "playtest/gallery/Gallery.h"
#include "production/investments/InvestmentManager.h"
#include "progression/objectives/StatisticObjective.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/trophies/TrophyManager.h"
#include "rewards/ResourceReward.h"
#include "shop/views/ShopScreen.h"
#include "state/prerequisites/StatePrerequisites.h"
#include "state/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/doobers/DooberConfig.h"
#include "ui/navigation/NavigationBar.h"

namespace {

const GalleryEntry INFO("UserEventInfoDialog", [](Playtest& game) {
    DialogHelper::DisplayUserEventInfoDialog();
    game.Wait(1);
});

const GalleryEntry COMPLETE("UserEventCompleteDialog", [](Playtest& game) {
    auto options = std::make_shared<UserEventCompleteDialog::Options>();
    options->leaderboardPosition = 7;
    options->leaderboardTier = 2;
    // A prize of gems and bread, as the leagues pay.
    options->leaderboardRewards = {std::make_shared<ResourceReward>(ResourceName::PREMIUM, 40),
                                   std::make_shared<ResourceReward>(ResourceName::WORKERS, 240)};
    options->convertedResourceName = ResourceName::POINTS;
    options->eventResourceAmount = 125000;
    options->convertedResourceAmount = 31250;
    DialogHelper::DisplayUserEventCompleteDialog(options);
    // Once the coins of the payout have landed, which hide the placement while they fly.
    game.Wait(3);
});

// Down the milestones, to the tiers that pay in the festival's own tokens.
const GalleryEntry COMPLETE_TOKENS("UserEventCompleteDialog_TokenTiers", [](Playtest& game) {
    DialogHelper::DisplayUserEventCompleteDialog(std::make_shared<UserEventCompleteDialog::Options>());
    game.Wait(0.5);
    if (auto* list = game.scene().FindComponent<UserEventCompleteDialog>())
        if (auto* scroll = list->node().GetComponentInChildren<ScrollView>())
            scroll->SetVerticalNormalizedPosition(0);
    game.Wait(0.5);
});

const GalleryEntry COMPLETE_EMPTY("UserEventCompleteDialog_NoPlacement", [](Playtest& game) {
    DialogHelper::DisplayUserEventCompleteDialog(std::make_shared<UserEventCompleteDialog::Options>());
    game.Wait(0.5);
});

/// The change of league at the end of a festival, from the league played in to the one that the place earns: the
/// player ranks so far down a group of 60 (the backend counts from 0). Once it has moved, with its button.
void ShowTierChange(Playtest& game, int previousTier, int rank, int expectedTier) {
    auto options = std::make_shared<UserEventCompletedTierUpdateDialog::Options>();
    options->previousTier = previousTier;
    options->rank = rank;
    options->size = 60;
    options->currentTier = ProgressionLeaderboardManager::instance().GetLeaderboardTierForRank(rank, options->size);
    if (options->currentTier != expectedTier)
        throw PlaytestError("the leagues do not place that rank as expected");
    DialogHelper::DisplayUserEventCompletedTierUpdateDialog(options);
    game.Wait(3);
}

// Fourth of 60 reaches the top 10% of Gold; fifteenth, in the top 30%, stays in Silver; thirtieth, out of Silver's
// 30% but in the top 60%, falls from Silver to Copper.
const GalleryEntry TIER_UP("UserEventCompletedTierUpdateDialog_Up",
                           [](Playtest& game) { ShowTierChange(game, 2, 3, 3); });
const GalleryEntry TIER_DOWN("UserEventCompletedTierUpdateDialog_Down",
                             [](Playtest& game) { ShowTierChange(game, 2, 29, 1); });
const GalleryEntry TIER_SAME("UserEventCompletedTierUpdateDialog_Same",
                             [](Playtest& game) { ShowTierChange(game, 2, 14, 2); });

} // namespace

namespace {

constexpr int FESTIVAL_TIME_AWAY = 3 * 3600;

// Back in the festival's town after three hours, its first buildings running by themselves as a player's are after
// the first taps: what they earned, as the festival's return reckons it. No lantern mark is earned yet, so there is no
// place on the board and the first milestone is still ahead.
const GalleryEntry WELCOME_BACK(
    "WelcomeBackEventDialog",
    [](Playtest& game) {
        EnterNextEvent(game);
        auto options = std::make_shared<WelcomeBackDialog::Options>();
        options->offlineTime = FESTIVAL_TIME_AWAY;
        options->resourcesEarned = EarnedWhileAway(game, FESTIVAL_TIME_AWAY);
        options->closeButtonVisible = true;
        if (WelcomeBackDialog* dialog = DialogHelper::StackWelcomeBackEventDialog())
            dialog->Populate(options);
        game.Wait(1);
    },
    [](Playtest& game) {
        RunTownByItself(game, false);
        LeaveEvent(game);
    });

const GalleryEntry EVENT_BOARD("EventGameboardTopPanel", [](Playtest& game) { EnterNextEvent(game); }, LeaveEvent);

/// Into the next Frostfair, a day after it starts, whichever festival comes first.
void EnterNextFrostfair(Playtest& game) {
    const int now = TimeManager::instance().GetServerTime();
    UserEventManager::Schedule next;
    for (const auto& schedule : UserEventManager::instance().GetScheduleConfigs())
        if (schedule->templateName == "Frostfair" && schedule->GetStartTimestamp() > now &&
            (!next || schedule->GetStartTimestamp() < next->GetStartTimestamp()))
            next = schedule;
    if (!next)
        throw PlaytestError("no Frostfair is coming");
    TimeManager::instance().SetServerTime(next->GetStartTimestamp() + 86'400);
    EnterNextEvent(game);
}

/// The board of each festival stands on a ground of its own: this one on snow.
const GalleryEntry FROSTFAIR_BOARD("EventGameboardTopPanel_Frostfair", EnterNextFrostfair, LeaveEvent);

// Frostfair's leaderboard has no leagues: the player's place, with none yet, beside the time left.
const GalleryEntry FROSTFAIR_LEADERBOARD(
    "ProgressionLeaderboardDialog_Frostfair",
    [](Playtest& game) {
        EnterNextFrostfair(game);
        if (!DialogHelper::DisplayProgressionLeaderboardDialog())
            throw PlaytestError("Frostfair's leaderboard did not open");
        game.Wait(3);
    },
    LeaveEvent);

// Its rewards page: what each range of places brings when the ice melts.
const GalleryEntry FROSTFAIR_REWARDS(
    "ProgressionLeaderboardDialog_FrostfairRewards",
    [](Playtest& game) {
        EnterNextFrostfair(game);
        auto* dialog = DialogHelper::DisplayProgressionLeaderboardDialog();
        if (!dialog || !dialog->pageScroller)
            throw PlaytestError("Frostfair's leaderboard did not open");
        game.Wait(1);
        dialog->pageScroller->JumpToPage(ProgressionLeaderboardDialog::REWARDS_PAGE);
        dialog->OnPageChangeEnd(ProgressionLeaderboardDialog::REWARDS_PAGE);
        game.Wait(2);
    },
    LeaveEvent);

// The open bar with the running festival's button and its time left on its badge. The gallery's town may be below
// the festivals' level: the lock is lifted while it is drawn.
int festivalsLock = 0;

void ToggleBar(Playtest& game) {
    if (auto* bar = ViewManager::instance().canvasPanel()->node().GetComponentInChildren<NavigationBar>())
        bar->ToggleMenu();
    game.Wait(0.5);
}

const GalleryEntry FESTIVALS_BUTTON(
    "NavigationBar_Festivals",
    [](Playtest& game) {
        UserEventManager& events = UserEventManager::instance();
        if (!events.config())
            throw PlaytestError("the festivals are not configured");
        festivalsLock = std::exchange(events.config()->unlockLevel, 0);
        if (!events.HasEligibleEvent())
            if (const auto next = events.GetNextEventScheduledToStart())
                TimeManager::instance().SetServerTime(next->GetStartTimestamp() + 86'400);
        // What the jump in time brings, such as the festival's own announcement and a sale, comes over the board.
        game.WaitUntil([] { return ViewManager::instance().activeDialog() != nullptr; }, 3);
        ToggleBar(game);
        while (game.WaitUntil([] { return ViewManager::instance().activeDialog() != nullptr; }, 2))
            ViewManager::instance().CloseAllDialogs();
    },
    [](Playtest& game) {
        ToggleBar(game);
        if (const auto& config = UserEventManager::instance().config())
            config->unlockLevel = festivalsLock;
    });

/// A festival's building as its gear opens it, before it is automated: no worker comes to it.
void ShowFestivalBuilding(Playtest& game) {
    InvestmentManager& investments = InvestmentManager::instance();
    const auto& generators = investments.GetActiveGeneratorConfigsByBoardPosition();
    if (generators.empty())
        throw PlaytestError("the festival has no building to show");
    const auto& building = generators.front();
    if (!investments.IsInvestmentUnlocked(building->name)) {
        investments.PurchaseInvestment(building->name, 1);
        game.Wait(3);
        ViewManager::instance().CloseAllDialogs();
    }
    DialogHelper::Display<InvestmentInfoDialog>(false, building);
    game.Wait(1);
}

/// The festival's pass, as a purchase grants it.
void GrantThePass() {
    EventPassManager& pass = EventPassManager::instance();
    if (pass.config())
        for (const auto& prereq : pass.config()->prereqs)
            if (const auto* flag = dynamic_cast<const FlagPrerequisite*>(prereq.get()); flag && flag->value)
                pass.GrantEventPass(flag->key);
}

/// The count that the milestones ask for, as a player who reached the first holds it: past the first goal and short
/// of the second; or, with `reached` false, as it was before.
void CountTowardsTheSecondMilestone(bool reached) {
    static std::vector<double> before;
    StatisticManager& statistics = StatisticManager::instance();
    size_t index = 0;
    for (const UserEventViews::Milestone& milestone : UserEventViews::GetAvailableMilestones()) {
        const auto objective = milestone.trophy ? milestone.trophy->GetObjective(1, nullptr) : nullptr;
        const auto* counted = dynamic_cast<const StatisticObjective*>(objective.get());
        if (!counted)
            continue;
        const StatisticObjective& goal = *counted;
        if (reached) {
            before.push_back(statistics.GetStatisticValue(goal.type, goal.name, goal.context, GameMode::UserEvent));
            statistics.SetStatisticValue(goal.type, goal.name, goal.context, goal.value + 4, GameMode::UserEvent);
        } else if (index < before.size()) {
            statistics.SetStatisticValue(goal.type, goal.name, goal.context, before[index++], GameMode::UserEvent);
        }
    }
    if (!reached)
        before.clear();
}

/// The festival's first milestone reached and paid, with the pass held, so both its rewards are ticked; or, with
/// `reached` false, none of it, as it was before.
void SetTheFirstMilestoneWithThePass(bool reached) {
    CountTowardsTheSecondMilestone(reached);
    EventPassManager& pass = EventPassManager::instance();
    if (pass.config())
        for (const auto& prereq : pass.config()->prereqs)
            if (const auto* flag = dynamic_cast<const FlagPrerequisite*>(prereq.get()); flag && flag->value)
                UserManager::instance().SetFlag(flag->key, reached, GameMode::UserEvent);
    TrophyManager& trophies = TrophyManager::instance();
    for (const UserEventViews::Milestone& milestone : UserEventViews::GetAvailableMilestones())
        for (const auto& trophy : {milestone.trophy, milestone.passTrophy})
            if (trophy) {
                trophies.SetAchievedTier(trophy->GetName(), trophy->GetTrophyType(), reached ? 1 : 0);
                trophies.SetClaimedTier(trophy->GetName(), trophy->GetTrophyType(), reached ? 1 : 0);
            }
}

/// Leaves the festival as the pictures before left it, for the pictures after.
void UnreachAndLeave(Playtest& game) {
    SetTheFirstMilestoneWithThePass(false);
    LeaveEvent(game);
}

const GalleryEntry FESTIVAL_BUILDING(
    "InvestmentInfoDialog_Festival",
    [](Playtest& game) {
        EnterNextEvent(game);
        ShowFestivalBuilding(game);
    },
    LeaveEvent);

// With the pass bought and a golem at hand, which the dialog offers beside the automation.
const GalleryEntry FESTIVAL_BUILDING_GOLEM(
    "InvestmentInfoDialog_FestivalGolem",
    [](Playtest& game) {
        EnterNextEvent(game);
        GrantThePass();
        EventPassManager& pass = EventPassManager::instance();
        if (!pass.ActivatePerk(EventPassPerksNames::AUTOMATION_PERK))
            throw PlaytestError("the festival's pass gives no golem");
        ShowFestivalBuilding(game);
    },
    LeaveEvent);

// Opened inside the festival, as its buttons open it: the main game holds none of its milestones.
const GalleryEntry EVENT_MILESTONES(
    "UserEventMilestonesDialog",
    [](Playtest& game) {
        EnterNextEvent(game);
        DialogHelper::DisplayUserEventMilestonesDialog();
        game.Wait(1);
    },
    LeaveEvent);

const GalleryEntry EVENT_MILESTONES_REACHED(
    "UserEventMilestonesDialog_Reached",
    [](Playtest& game) {
        EnterNextEvent(game);
        SetTheFirstMilestoneWithThePass(true);
        DialogHelper::DisplayUserEventMilestonesDialog();
        game.Wait(1);
    },
    UnreachAndLeave);

// The results of the festival played, whose first milestone was reached with the pass, at the list's foot where it
// stands.
const GalleryEntry COMPLETE_REACHED(
    "UserEventCompleteDialog_Reached",
    [](Playtest& game) {
        EnterNextEvent(game);
        SetTheFirstMilestoneWithThePass(true);
        auto options = std::make_shared<UserEventCompleteDialog::Options>();
        options->scheduleConfigName = UserEventManager::instance().GetActivatedScheduleName();
        DialogHelper::DisplayUserEventCompleteDialog(options);
        game.Wait(0.5);
        if (auto* list = game.scene().FindComponent<UserEventCompleteDialog>())
            if (auto* scroll = list->node().GetComponentInChildren<ScrollView>())
                scroll->SetVerticalNormalizedPosition(0);
        game.Wait(0.5);
    },
    UnreachAndLeave);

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
        // As its link would, which waits for the main game's first tutorials: the gallery's town may not have had them.
        ViewManager::instance().LoadScreen<ShopScreen>(
            [](BaseScreen& shop) { static_cast<ShopScreen&>(shop).MoveToShopCategory("EventPass"); });
        game.Wait(1.5);
        if (auto* panel = game.scene().FindComponent<EventPassShopBehaviour>())
            panel->ToggleAnimation();
        game.Wait(0.5);
    },
    [](Playtest& game) {
        ViewManager::instance().UnloadActiveScreen();
        LeaveEvent(game);
    });

// The festival's chests in its shop, the Frostfair's, whose card of the large one names its own goods.
const GalleryEntry FROSTFAIR_CHESTS(
    "EventCratesCategoryCell_Frostfair",
    [](Playtest& game) {
        EnterNextFrostfair(game);
        ViewManager::instance().LoadScreen<ShopScreen>(
            [](BaseScreen& shop) { static_cast<ShopScreen&>(shop).MoveToShopCategory("EventCrates"); });
        game.Wait(1.5);
    },
    [](Playtest& game) {
        ViewManager::instance().UnloadActiveScreen();
        LeaveEvent(game);
    });

} // namespace
