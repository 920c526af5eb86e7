/*
 * Plays the event's dialogs, its leaderboard and the top panel of its board in a launched game and
 * reads the widgets they show. Schedules, milestones, passes, view files and the platform are set
 * before Launch(), because the game starts up with them. A test then either stays in the main game
 * or enters the event, since several views differ by mode even while the same event is running.
 * Dialogs are opened through DialogHelper, mostly from an options object, and closed again before
 * the next is examined. The layout checks compare world bounds, so they hold for both the upright
 * and the landscape layout.
 */
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "events/leaderboards/views/ProgressionLeaderboardDialog.h"
#include "events/views/EventSmallViews.h"
#include "events/views/EventViewsFixture.h"
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "events/views/UserEventInfoDialog.h"
#include "events/views/UserEventMilestonesDialog.h"
#include "events/views/WelcomeBackEventDialog.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/hud/TopHUDPanel.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/TrophiesButtonNotificationDot.h"
#include "progression/trophies/views/TrophyTierCell.h"
#include "rewards/ResourceReward.h"
#include "rewards/views/RewardCell.h"
#include "state/models/UserModel.h"
#include "support/ListRows.h"
#include "tutorials/TutorialManager.h"
#include "ui/progress/ProgressBarBehaviour.h"

using namespace testing;

namespace {

TEST_F(EventViewsTest, TheInfoDialogEntersTheRunningEvent) {
    // The two offsets count from the test's start time: the event began a day ago and ends in a
    // day, so it lasts 2 * DAY in all.
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    ASSERT_TRUE(DialogHelper::DisplayUserEventInfoDialog());
    game().Wait(0.5);
    game().Tap("GoToEvent");
    // The tap only sets the mode switch going, so the test waits until the game is ready again and
    // in the event.
    ASSERT_TRUE(
        game().WaitUntil([] { return GameManager::IsReady() && GameManager::CurrentMode() == GameMode::UserEvent; }));
    EXPECT_EQ(events().GetActivatedScheduleName(), FAIR);
}

TEST_F(EventViewsTest, TheInfoDialogTurnsToTheEventThatHasJustStarted) {
    // The event begins two seconds after the start time, which leaves room to open the dialog
    // before it and pass the start while it is open.
    SetSchedules({Schedule(FAIR, 2, DAY)});
    Launch();
    // Puts the clock back to the moment the offsets count from, whatever the launch took, so the
    // event has not begun when the dialog opens.
    SetClock(0);
    auto* info = DialogHelper::DisplayUserEventInfoDialog();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->isEventActive);
    EXPECT_FALSE(info->goToEventButton->node().activeSelf());

    SetClock(3);
    // The same dialog stays open across the start: it has to notice the change on its own timer,
    // without being opened again.
    game().Wait(1.2);
    EXPECT_TRUE(info->isEventActive) << "the countdown to the start ran out";
    EXPECT_TRUE(info->goToEventButton->node().activeSelf());
    EXPECT_EQ(info->timerProgressBar->maxValue(), DAY - 2);
    // The bar holds the time gone out of the event's whole length, DAY - 2, so the time left is
    // the difference. The tolerance of 2 seconds covers the clock running on between the dialog's
    // last refresh and this check.
    const int left = DAY - 2 - static_cast<int>(info->timerProgressBar->currentValue());
    EXPECT_NEAR(left, info->eventScheduleConfig->GetTimeLeftToEnd(), 2);
    // The text is compared with the time worked out from the bar, so text and bar must come from
    // the same refresh.
    EXPECT_EQ(info->timerText->text, LocalizationManager::instance().FormatTime(left))
        << "the countdown is written over the bar of the time gone";
}

TEST_F(EventViewsTest, TheWelcomeBackOfAnEventsTownIsItsOwn) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    // Opens the dialog, checks its event parts if it has them, and returns whether it was the
    // event's own kind. The same call can therefore be made in the main game and in the event.
    const auto welcome = [] {
        auto options = std::make_shared<WelcomeBackDialog::Options>();
        options->offlineTime = 3600;
        options->resourcesEarned = {{"Points", 10}};
        WelcomeBackDialog* dialog = DialogHelper::DisplayWelcomeBackDialog(options);
        auto* event = dialog ? dialog->As<WelcomeBackEventDialog>() : nullptr;
        if (event) {
            // The countdown is written over the bar of the time gone.
            const int left = event->eventScheduleConfig->GetTimeLeftToEnd();
            EXPECT_EQ(event->eventTimeRemainaingText->text, LocalizationManager::instance().FormatTime(left));
            // The bar shows the time gone: the whole 2 * DAY less what is left. No time is waited
            // between opening and reading, so the values can be compared exactly.
            EXPECT_EQ(event->eventTimeRemainingProgressBar->currentValue(), 2 * DAY - left);
            EXPECT_EQ(event->purseIcon->sprite, SpriteManager::instance().GetResourceIcon(ResourceName::POINTS))
                << "the purse is the festival's own currency, not the main game's gold";
        }
        ViewManager::instance().CloseAllDialogs();
        return event != nullptr;
    };
    // The event is already running here, but the player is still in the main game, so the ordinary
    // dialog is due.
    EXPECT_FALSE(welcome());
    game().Step();
    Enter(FAIR);
    // Dialogs from entering and the first tutorial are cleared away before the welcome is opened,
    // so that neither gets in its way.
    ViewManager::instance().CloseAllDialogs();
    game().Wait(1);
    TutorialManager::instance().SkipFTUE();
    EXPECT_TRUE(welcome());
}

TEST_F(EventViewsTest, TheWelcomeBackOfAnEventOpensItsLeaderboard) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    Enter(FAIR);
    ViewManager::instance().CloseAllDialogs();
    game().Wait(1);
    TutorialManager::instance().SkipFTUE();
    auto options = std::make_shared<WelcomeBackDialog::Options>();
    options->offlineTime = 3600;
    auto* welcome = DialogHelper::DisplayWelcomeBackDialog(options);
    auto* event = welcome ? welcome->As<WelcomeBackEventDialog>() : nullptr;
    ASSERT_TRUE(event);
    ASSERT_TRUE(event->eventScheduleConfig);
    // The dash is an en dash, not a hyphen, and stands where a place number would be. The cell
    // must not show a rank for a player who has yet to score.
    EXPECT_EQ(event->currentLeaderboardRankCell->positionText->text, "–") << "no place before the first score";
    event->OnLeaderboardCellClick();
    // A leaderboard with tiers has a dialog of its own; this event's has none, so the plain
    // progression dialog has to be on top.
    EXPECT_TRUE(Top<ProgressionLeaderboardDialog>()) << "the event's leaderboard has no tiers";
}

TEST_F(EventViewsTest, TheEventsLeaderboardCountsDownOverTheBarOfTheTimeGone) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    Enter(FAIR);
    ViewManager::instance().CloseAllDialogs();
    game().Wait(1);
    TutorialManager::instance().SkipFTUE();
    auto* dialog = DialogHelper::DisplayProgressionLeaderboardDialog(false);
    ASSERT_TRUE(dialog);
    for (int tick = 0; tick < 2; ++tick) { // as it opens, and after a refresh of every interval
        game().Wait(1.5);
        ASSERT_TRUE(dialog->timerPanel->activeSelf());
        // The bar counts the time gone, so the time left is its maximum less its value. The text
        // must match that difference, not the value the bar itself holds.
        const int left =
            static_cast<int>(dialog->timerProgressBar->maxValue() - dialog->timerProgressBar->currentValue());
        EXPECT_NEAR(left, events().GetEligibleScheduleConfig()->GetTimeLeftToEnd(), 2);
        EXPECT_EQ(dialog->timerText->text, LocalizationManager::instance().FormatTime(left, 0, true, true))
            << "not the bar's figures";
    }
}

TEST_F(EventViewsTest, TheTierChangeSaysWhetherThePlayerStayedRoseOrFell) {
    // A higher tier number is a better tier: from 2 to 1 is a fall, from 1 to 2 a rise. The key
    // depends only on the two tiers, so no game is launched here.
    const struct {
        int previous, current;
        const char* suffix;
    } cases[] = {{1, 1, "_CurrentRank"}, {2, 1, "_CurrentRankDown"}, {1, 2, "_CurrentRankUp"}};
    for (const auto& test : cases) {
        UserEventCompletedTierUpdateDialog::Options options;
        options.previousTier = test.previous;
        options.currentTier = test.current;
        EXPECT_EQ(UserEventCompletedTierUpdateDialog::GetCurrentRankMessageKey(options),
                  std::string("ConfirmMessage_UserEventCompletedTierUpdateDialog") + test.suffix);
    }
}

TEST_F(EventViewsTest, TheTierChangeShowsTheNewTierAndLetsThePlayerGoOnceItHasMoved) {
    Launch();
    // The backend's rank counts from 0: its last of 50 is rank 49, the 50th place, within the whole group. A player
    // placed after a group that does not count them is the last of a group one larger, never a place beyond it.
    const struct {
        int rank, size;
        const char *place, *size_shown, *percent;
    } shares[] = {{49, 50, "50", "50", "100%"}, {0, 50, "1", "50", "2%"},     {14, 60, "15", "60", "25%"},
                  {3, 60, "4", "60", "7%"},     {49, 49, "50", "50", "100%"}, {0, 0, "1", "1", "100%"}};
    // The shown place is rank + 1 and the share is place / size: rank 14 of 60 is place 15, 15 /
    // 60 = 25%, and rank 3 gives 4 / 60, shown as 7%. When the place exceeds the size, the size
    // grows to match: rank 49 of 49 becomes 50 of 50, and 0 of 0 becomes 1 of 1, which also avoids
    // dividing by zero.
    for (const auto& test : shares) {
        UserEventCompletedTierUpdateDialog::Options share;
        share.rank = test.rank;
        share.size = test.size;
        const auto replacements = UserEventCompletedTierUpdateDialog::Replacements(share);
        EXPECT_EQ(replacements.at("rank"), test.place) << test.rank;
        EXPECT_EQ(replacements.at("size"), test.size_shown) << test.rank;
        EXPECT_EQ(replacements.at("percent"), test.percent) << test.rank;
    }

    // The options are shared with the dialog, and the test keeps its pointer because forceClose is
    // read back from this same object after the dialog has opened.
    auto options = std::make_shared<UserEventCompletedTierUpdateDialog::Options>();
    options->previousTier = 1;
    options->currentTier = 2;
    auto* dialog = DialogHelper::DisplayUserEventCompletedTierUpdateDialog(options);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(options->forceClose) << "a click beside it does not close it";
    EXPECT_FALSE(dialog->acceptButton->node().activeSelf()) << "not while the tiers move";
    // The button appears when the tiers have finished moving, so its turning active is the sign to
    // read the message. The limit of 10 keeps a button that never comes from holding up the run.
    ASSERT_TRUE(game().WaitUntil([&] { return dialog->acceptButton->node().activeSelf(); }, 10));
    EXPECT_THAT(dialog->messageText->text, HasSubstr("Silver")) << "the new tier's message";
}

TEST_F(EventViewsTest, TheCompleteDialogShowsOnlyTheResultsThatCame) {
    Launch();
    // Options left at their defaults stand for an event that brought no placement, no prize and no
    // converted currency. The dialog must still open, with those parts switched off.
    auto none = DialogHelper::DisplayUserEventCompleteDialog(std::make_shared<UserEventCompleteDialog::Options>());
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->leaderboardPlaqueContainer->activeSelf());
    EXPECT_FALSE(none->convertedResourcePanel->activeSelf());
    EXPECT_FALSE(none->leaderboardRewardContainer->activeSelf());
    EXPECT_EQ(none->leaderboardRewardText->text, "No placement reward this time.");
    // Hiding the container alone would leave its parent's row taking up space, so the parent has
    // to be off as well.
    EXPECT_FALSE(none->leaderboardRewardContainer->parent()->activeSelf()) << "no empty row for the placement";
    ViewManager::instance().CloseAllDialogs();
    game().Step();

    // A prize of several rewards is told whole: each paid reward is named with its amount.
    LocalizationManager& texts = LocalizationManager::instance();
    // The expected text is put together from the same localised pieces the game has, so the test
    // does not depend on the wording of a resource or on the separator.
    const std::string both =
        ResourceReward("Premium", 5).Localize() + texts.ListSeparator() + ResourceReward("Points", 120).Localize();
    const struct {
        int position, tier;
        const char* placement;
        size_t plaque;
        Rewards prize;
        std::string told;
    } cases[] = {{2,
                  1,
                  "2nd place",
                  0,
                  {std::make_shared<ResourceReward>("Premium", 5)},
                  ResourceReward("Premium", 5).Localize()},
                 {4,
                  9,
                  "4th place",
                  3,
                  {std::make_shared<ResourceReward>("Premium", 5), std::make_shared<ResourceReward>("Points", 120)},
                  both}};
    // Plaques are indexed from 0 and tiers from 1, so tier 1 takes plaque 0. Tier 9 has no plaque
    // of its own and takes index 3, the last, instead of reading past the list.
    for (const auto& test : cases) {
        auto options = std::make_shared<UserEventCompleteDialog::Options>();
        options->leaderboardPosition = test.position;
        options->leaderboardTier = test.tier;
        options->leaderboardRewards = test.prize;
        options->convertedResourceName = "Points";
        options->eventResourceAmount = 1500;
        // Half a unit is used on purpose: 375.5 has to be shown as 376, a whole number, while 1500
        // gets its thousands separator.
        options->convertedResourceAmount = 375.5;
        auto* dialog = DialogHelper::DisplayUserEventCompleteDialog(options);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->leaderboardPlaqueContainer->activeSelf());
        EXPECT_EQ(dialog->leaderboardPlaque->sprite, dialog->leaderboardTierPlaques[test.plaque])
            << "a tier past the plaques takes the last";
        EXPECT_EQ(dialog->leaderboardPositionText->text, std::to_string(test.position));
        EXPECT_THAT(dialog->leaderboardTitleText->text, StartsWith(test.placement));
        EXPECT_EQ(dialog->leaderboardRewardText->text,
                  texts.GetText("InfoMessage_UserEventCompleteDialog_LeaderboardReward", {{"reward", test.told}}))
            << "the prize with its amount";
        // Both sides are truths that must agree: the second reward's name belongs in the title
        // when the prize has two rewards and must be absent when it has one.
        EXPECT_EQ(test.prize.size() > 1, dialog->leaderboardTitleText->text.find(
                                             ResourceReward("Points", 1).LocalizeName()) != std::string::npos)
            << "the title names each reward";
        EXPECT_THAT(dialog->leaderboardRewardText->text, HasSubstr("5"));
        EXPECT_EQ(dialog->eventResourceAmountText->text, "1,500");
        EXPECT_EQ(dialog->convertedResourceAmountText->text, "376");
        // The dialog is closed and the game stepped before the next case, so that its values are
        // not read from a dialog still on its way out.
        ViewManager::instance().CloseAllDialogs();
        game().Step();
    }
}

// The results list beside each milestone what the pass gives for it, as the milestones dialog does, and check the tiers
// the pass paid.
TEST_F(EventViewsTest, TheResultsListThePassRewardsAndCheckThoseThePassPaid) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    // Two milestones, each with a counterpart for the pass under a trophy of its own,
    // PassLanterns. The results join the two into one row.
    SetMilestonesAndTheirPassTwins(2);
    Launch();
    // Gives one pair for each milestone row: how many rewards the pass's column lists, and whether
    // that column is checked. The first must stay the same whether or not the pass paid.
    const auto passRewardsShown = [this] {
        auto options = std::make_shared<UserEventCompleteDialog::Options>();
        options->scheduleConfigName = FAIR;
        auto* dialog = DialogHelper::DisplayUserEventCompleteDialog(options);
        std::vector<std::pair<size_t, bool>> shown;
        for (TrophyTierCell* cell : dialog->trophyTierCellLayout->GetCells())
            shown.emplace_back(cell->rewardEventPassCellLayout->GetCells().size(),
                               cell->completedEventPassCheckmark->activeSelf());
        ViewManager::instance().CloseAllDialogs();
        game().Step();
        return shown;
    };
    Enter(FAIR);
    TrophyManager& trophies = TrophyManager::instance();
    // Only the free trophy is reached and claimed at first, so a check in the pass's column would
    // show that the dialog had confused the two.
    trophies.SetAchievedTier("Lanterns", TrophyType::USER_EVENT_ACHIEVEMENT, 1);
    trophies.SetClaimedTier("Lanterns", TrophyType::USER_EVENT_ACHIEVEMENT, 1);
    // The player leaves the event before the results are opened, so the rows have to come from the
    // event's saved progress and not from the mode being played.
    Await(GameManager::instance().SwitchModeToDefault());
    // The highest tier first: the pass's column stands, unchecked where the pass paid nothing.
    EXPECT_THAT(passRewardsShown(), ElementsAre(Pair(1, false), Pair(1, false)));

    // The pass's trophy belongs to the event too, so the event is entered again before its tiers
    // are set.
    Enter(FAIR);
    trophies.SetAchievedTier("PassLanterns", TrophyType::USER_EVENT_PASS_ACHIEVEMENT, 1);
    trophies.SetClaimedTier("PassLanterns", TrophyType::USER_EVENT_PASS_ACHIEVEMENT, 1);
    Await(GameManager::instance().SwitchModeToDefault());
    // Rows run from the highest tier down: the first pair is tier 2, unpaid, and the second is
    // tier 1, the one the pass has just paid.
    EXPECT_THAT(passRewardsShown(), ElementsAre(Pair(1, false), Pair(1, true)))
        << "what it gave, and what it would have";
}

/// Rests the list of `cells` at its top and at its foot, and expects whole rows at both its edges each time, and two
/// rows shown whole at least.
void ExpectRestsOnWholeRows(Playtest& game, const Node& dialog, const std::vector<TrophyTierCell*>& cells) {
    auto* scroll = dialog.GetComponentInChildren<ScrollView>();
    // The ASSERT needs this helper to be void, and it leaves only the helper, so the caller goes
    // on to its next dialog.
    ASSERT_TRUE(scroll);
    // 1 is the list's top and 0 its foot. Both are tried because a height that fits whole rows
    // from the top can still cut one when the list rests at its end.
    for (const float rest : {1.0f, 0.0f}) {
        scroll->SetVerticalNormalizedPosition(rest);
        game.Wait(0.5);
        // The content's parent is the window the rows are seen through, so its bounds are the
        // edges that must not cut a row.
        const Rect shown = scroll->content->parent()->worldBounds();
        int whole = 0;
        for (TrophyTierCell* cell : cells) {
            const Rect row = cell->node().worldBounds();
            const std::optional<float> cut = EdgeThrough(row, shown);
            EXPECT_FALSE(cut) << cell->cellNumberText->plainText() << " is cut at " << cut.value_or(0) << " resting at "
                              << rest;
            whole += ShowsWhole(row, shown);
        }
        // Counting whole rows keeps the test from passing on a list that shows nothing, where no
        // row would be cut either.
        EXPECT_GE(whole, 2) << "resting at " << rest;
    }
}

// The milestones' lists, in the results and in the festival's own dialog, show whole rows at both their edges, upright
// and in landscape, whether they rest at their top or at their foot: more milestones than they hold, each with its pass
// twin's tag over its top edge.
TEST_F(EventViewsTest, TheListsOfMilestonesRestOnWholeRows) {
    // Both layouts run in one test, so the platform, schedule and milestones are set anew before
    // each launch. The trace names the platform in any failure.
    for (const Platform platform : {Platform::Android, Platform::Web}) {
        SCOPED_TRACE(GetPlatformName(platform));
        options.game.platform = platform;
        SetSchedules({Schedule(FAIR, -DAY, DAY)});
        SetMilestonesAndTheirPassTwins(5);
        Launch();
        auto options = std::make_shared<UserEventCompleteDialog::Options>();
        options->scheduleConfigName = FAIR;
        // The results open from the main game, before the event is entered, and find the event by
        // its schedule's name; the milestones dialog below opens inside the event.
        auto* results = DialogHelper::DisplayUserEventCompleteDialog(options);
        ASSERT_TRUE(results);
        // Five milestones with five pass counterparts give five rows, not ten, as each pair shares
        // a row. Enough rows are needed for the list to scroll at all.
        ASSERT_EQ(results->trophyTierCellLayout->GetCells().size(), 5u);
        {
            SCOPED_TRACE("the results");
            ExpectRestsOnWholeRows(game(), results->node(), results->trophyTierCellLayout->GetCells());
        }
        ViewManager::instance().CloseAllDialogs();
        Enter(FAIR);
        auto* milestones = DialogHelper::DisplayUserEventMilestonesDialog();
        ASSERT_TRUE(milestones);
        game().Wait(0.5);
        ASSERT_EQ(milestones->trophyTierCellLayout->GetCells().size(), 5u);
        {
            SCOPED_TRACE("the festival's milestones");
            ExpectRestsOnWholeRows(game(), milestones->node(), milestones->trophyTierCellLayout->GetCells());
        }
        ViewManager::instance().CloseAllDialogs();
        game().Step();
    }
}

/// Where the ticks of `cell` stand against its rewards: each on its own reward's cell, and over no text of the row.
void ExpectEachTickOnItsOwnReward(TrophyTierCell& cell) {
    SCOPED_TRACE(cell.cellNumberText->plainText());
    // The first cell of a layout stands for its reward, which suffices because the milestones here
    // give one reward on each side. A layout without cells yields an empty rectangle.
    const auto rewardOf = [](RewardCellLayout* layout) {
        const auto cells = layout->GetCells();
        return cells.empty() ? Rect{} : cells.front()->node().worldBounds();
    };
    const Rect free = rewardOf(cell.rewardCellLayout);
    const Rect pass = rewardOf(cell.rewardEventPassCellLayout);
    struct Tick {
        Node* mark;
        Rect own, other;
    };
    // The two ticks go through the same checks with the rectangles swapped, so what is its own
    // reward for one is the other's for the second.
    for (const auto& [mark, own, other] :
         {Tick{cell.completedCheckmark, free, pass}, Tick{cell.completedEventPassCheckmark, pass, free}}) {
        ASSERT_TRUE(mark->activeInHierarchy());
        const Rect tick = mark->worldBounds();
        // On its own reward only the tick's centre has to lie inside, so it may stick out over the
        // edge. Against the other reward even a slight overlap fails.
        EXPECT_TRUE(own.Contains(tick.center())) << mark->name() << " stands off its reward";
        EXPECT_FALSE(other.Overlaps(tick)) << mark->name() << " lies on the other reward";
        for (Label* label : cell.node().GetComponentsInChildren<Label>()) {
            // A label that is switched off or has no text draws nothing, so a tick may lie over
            // it.
            if (!label->activeAndEnabled() || label->plainText().empty())
                continue;
            // The text's own rectangle is measured, not the label's node, since the node can be
            // larger than the words and would report overlaps nobody sees. It is taken to world
            // space to be comparable with the tick.
            const Rect text = label->node().worldTransform().Bounds(label->TextRect());
            EXPECT_FALSE(text.Overlaps(tick)) << mark->name() << " covers \"" << label->plainText() << "\"";
        }
    }
}

// A milestone reached with the pass held ticks both its rewards, each tick on its own reward and clear of the pass's
// tag and of every amount, in the festival's milestones and in its results, upright and in landscape.
TEST_F(EventViewsTest, EachTickOfAReachedMilestoneStandsOnItsOwnReward) {
    for (const Platform platform : {Platform::Android, Platform::Web}) {
        SCOPED_TRACE(GetPlatformName(platform));
        options.game.platform = platform;
        // The pass is named before Schedule() is called, and its config is supplied under the same
        // name before the launch.
        passFile = "FairPass";
        SetSchedules({Schedule(FAIR, -DAY, DAY)});
        SetConfig("user_events/FairPass",
                  R"({"prereqs": [{"$type": "FlagPrerequisite", "key": "PassBought", "value": true}], "perks": []})");
        SetMilestonesAndTheirPassTwins(2);
        Launch();
        Enter(FAIR);
        // The pass counts as held when this flag is true, as the config's one prerequisite asks.
        // The flag belongs to the event's own user model, so it is set after entering.
        events().GetEventUserModel(FAIR)->flags["PassBought"] = true;
        // Both trophies reach tier 1, because a row has two ticks and each follows a trophy of its
        // own.
        TrophyManager::instance().SetAchievedTier("Lanterns", TrophyType::USER_EVENT_ACHIEVEMENT, 1);
        TrophyManager::instance().SetAchievedTier("PassLanterns", TrophyType::USER_EVENT_PASS_ACHIEVEMENT, 1);
        auto* milestones = DialogHelper::DisplayUserEventMilestonesDialog();
        ASSERT_TRUE(milestones);
        game().Wait(0.5);
        {
            SCOPED_TRACE("the festival's milestones");
            // The festival's list starts with the lowest tier, so the reached milestone is the
            // front cell here, while in the results it is the back one.
            ExpectEachTickOnItsOwnReward(*milestones->trophyTierCellLayout->GetCells().front());
        }
        ViewManager::instance().CloseAllDialogs();
        auto options = std::make_shared<UserEventCompleteDialog::Options>();
        options->scheduleConfigName = FAIR;
        auto* results = DialogHelper::DisplayUserEventCompleteDialog(options);
        ASSERT_TRUE(results);
        game().Wait(0.5);
        {
            SCOPED_TRACE("the results");
            // The highest tier first.
            ExpectEachTickOnItsOwnReward(*results->trophyTierCellLayout->GetCells().back());
        }
        ViewManager::instance().CloseAllDialogs();
        game().Step();
    }
}

// Once the event is over and the next one is the mode's, the results still read the played event's save: its reached
// milestones are ticked, and its pass, when it was the player's, leaves no padlock.
TEST_F(EventViewsTest, TheResultsOfAnEventThatIsOverReadItsOwnSaveAndPass) {
    passFile = "FairPass";
    // The second event starts 60 seconds after the first one ends. Moving the clock to DAY + 120
    // therefore puts it two minutes past the end of the first and one minute into the second.
    SetSchedules({Schedule(FAIR, -DAY, DAY), Schedule(LATER, DAY + 60, 3 * DAY)});
    SetConfig("user_events/FairPass",
              R"({"prereqs": [{"$type": "FlagPrerequisite", "key": "PassBought", "value": true}], "perks": []})");
    SetMilestonesAndTheirPassTwins(2);
    Launch();
    Enter(FAIR);
    // The tier is set while the event is being played and the mode is left afterwards, so the
    // progress belongs to that event's save when the results look for it.
    TrophyManager::instance().SetAchievedTier("Lanterns", TrophyType::USER_EVENT_ACHIEVEMENT, 1);
    Await(GameManager::instance().SwitchModeToDefault());
    SetClock(DAY + 120);
    game().Step();
    // Without another eligible event the test would prove little: the risk is that the results
    // read the new event's save in place of the played one's.
    ASSERT_TRUE(events().HasEligibleEvent()) << "the next event is the mode's";

    // What one row shows, as three flags. The defaulted comparison is what lets ElementsAre match
    // whole rows at once.
    struct Shown {
        bool reached, passChecked, padlock;
        bool operator==(const Shown&) const = default;
    };
    const auto shown = [this] {
        auto options = std::make_shared<UserEventCompleteDialog::Options>();
        options->scheduleConfigName = FAIR;
        auto* dialog = DialogHelper::DisplayUserEventCompleteDialog(options);
        std::vector<Shown> cells;
        for (TrophyTierCell* cell : dialog->trophyTierCellLayout->GetCells())
            cells.push_back({cell->completedCheckmark->activeSelf(), cell->completedEventPassCheckmark->activeSelf(),
                             cell->incompleteX->activeSelf()});
        ViewManager::instance().CloseAllDialogs();
        game().Step();
        return cells;
    };
    // The highest tier first.
    EXPECT_THAT(shown(), ElementsAre(Shown{false, false, true}, Shown{true, false, false})) << "without the pass";
    // The flag goes into the save of the event that is over, while the game is in the main mode
    // and the next event is running, so a dialog reading another save would miss it. With the pass
    // held, the padlock leaves tier 2 and tier 1 gets its second tick.
    events().GetEventUserModel(FAIR)->flags["PassBought"] = true;
    EXPECT_THAT(shown(), ElementsAre(Shown{false, false, false}, Shown{true, true, false})) << "with the pass";
}

} // namespace

namespace {

TEST_F(EventViewsTest, AnEventsBoardHasItsOwnTopPanelAndTheModeChoosesTheViewPart) {
    // A small view made for the test: the component is given two children by name, one for the
    // event and one for the main game, and is expected to leave just one of them active.
    files["views/ModeParts.json"] = R"({"EventResourceComponentEnabler": {"eventObjectTransform": "#Fair",
        "defaultObjectTransform": "#Town"}, "children": [{"name": "Fair"}, {"name": "Town"}]})";
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    // A new copy of the view is made on each call, so the choice is made afresh for the mode of
    // the moment. The step gives the component its turn before the children are read.
    const auto parts = [this] {
        Node* view = Template::Find("ModeParts").Instantiate(&ViewManager::instance().canvasPanel()->node());
        game().Step();
        return std::pair(view->FindChild("Fair")->activeSelf(), view->FindChild("Town")->activeSelf());
    };
    const auto topPanel = [] {
        TopHUDPanel* hud = GameboardPanel::GetTopHud();
        // Each pointer is checked first, so a board without a panel reads as not having the
        // event's panel.
        return hud && hud->topPanelInstance && hud->topPanelInstance->As<EventGameboardTopPanel>();
    };
    // The town's medallion leads to the town's trophies; the festival's own milestones have their own button.
    const auto medallionOpens = [] {
        const Node* town = GameboardPanel::GetTopHud()->topPanelInstance->node().FindDescendant("Town");
        // The medallion counts as leading to the trophies only if it has a button and carries the
        // trophies' notification dot; a bare picture gives false.
        return town && town->GetComponent<Button>() && town->GetComponentInChildren<TrophiesButtonNotificationDot>();
    };
    // The event is already running at this point, yet the town's part shows: the choice follows
    // the mode the player is in, not the schedule.
    EXPECT_EQ(parts(), std::pair(false, true));
    EXPECT_FALSE(topPanel());
    EXPECT_TRUE(medallionOpens());

    Enter(FAIR);
    EXPECT_EQ(parts(), std::pair(true, false));
    EXPECT_TRUE(topPanel());
    EXPECT_FALSE(medallionOpens());
}

TEST_F(EventViewsTest, InLandscapeAnEventsBoardKeepsTheLandscapeTopPanel) {
    options.game.platform = Platform::Web;
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    // Gives the size of the quests' node, or a zero size when it is missing. Zero fails the check
    // that the width is below the height, so a missing node cannot pass unnoticed.
    const auto quests = [] {
        TopHUDPanel* hud = GameboardPanel::GetTopHud();
        Node* node = hud && hud->topPanelInstance ? hud->topPanelInstance->node().FindChild("Quests") : nullptr;
        return node ? node->size() : Vec2{};
    };
    // The size is taken in the main game first, as the measure the event's panel has to match.
    const Vec2 mainGame = quests();
    EXPECT_LT(mainGame.x, mainGame.y) << "a column beside the board";

    Enter(FAIR);
    ASSERT_TRUE(GameboardPanel::GetTopHud()->topPanelInstance->As<EventGameboardTopPanel>());
    EXPECT_EQ(quests(), mainGame);
    // The landscape event panel still has a Town node, but without a button, in line with the
    // medallion that no longer leads to the trophies.
    EXPECT_FALSE(GameboardPanel::GetTopHud()->topPanelInstance->node().FindDescendant("Town")->GetComponent<Button>());
}

TEST_F(EventViewsTest, ThePassPanelOpensAndClosesInTurn) {
    // The template has just the states the behaviour is expected to play, and a resting one,
    // Still. Its animator reference, #, points to the template's own node.
    files["views/PassPanel.json"] = R"({"Animator": {"controller": {"states": {"Still": {},
        "EventPassAnimationExpand": {}, "EventPassAnimationContract": {}}}},
        "EventPassShopBehaviour": {"eventPassAnimator": "#"}})";
    Launch();
    auto* panel =
        Template::Find("PassPanel").Instantiate<EventPassShopBehaviour>(&ViewManager::instance().canvasPanel()->node());
    ASSERT_TRUE(panel);
    const Animator& animator = *panel->eventPassAnimator;
    // The panel starts contracted, so the first toggle must expand it. Both the flag and the
    // animator's state are checked after each toggle, because one could change without the other.
    EXPECT_TRUE(panel->contract);
    panel->ToggleAnimation();
    EXPECT_FALSE(panel->contract);
    EXPECT_TRUE(animator.IsInState("EventPassAnimationExpand"));
    panel->ToggleAnimation();
    EXPECT_TRUE(panel->contract) << "twice returns it to contracted";
    EXPECT_TRUE(animator.IsInState("EventPassAnimationContract"));
}

} // namespace
