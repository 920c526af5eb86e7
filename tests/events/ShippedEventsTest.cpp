// The events as they ship: their calendar, and that each town loads and can be played.

#include <regex>

#include "ads/gacha/GachaBoxConfig.h"
#include "ads/gacha/GachaBoxManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Codec.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "events/UserEventManager.h"
#include "events/UserEventScheduleConfig.h"
#include "events/UserEventTemplateConfig.h"
#include "events/UserEventsConfig.h"
#include "events/crafting/CraftingConfig.h"
#include "events/crafting/CraftingManager.h"
#include "events/crafting/views/CraftingDialog.h"
#include "events/leaderboards/LeaderboardConfig.h"
#include "events/leaderboards/ProgressionLeaderboardConfig.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/ProgressionLeaderboardDialog.h"
#include "events/leaderboards/views/ProgressionLeaderboardEntryCell.h"
#include "events/pass/EventPassConfig.h"
#include "events/pass/EventPassManager.h"
#include "events/pass/EventPassReward.h"
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventMilestonesDialog.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "gameboard/BoardSight.h"
#include "gameboard/hud/GameboardBottomPanel.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "gameboard/workers/WorkerLocator.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/news/CrossPromotionGameboardButton.h"
#include "meta/news/CrossPromotionLocator.h"
#include "meta/news/NewsMessageConfig.h"
#include "platform/backend/Rivals.h"
#include "playtest/Sight.h"
#include "production/boosts/AbilityConfig.h"
#include "production/boosts/TraitManager.h"
#include "production/idle/IdleConfig.h"
#include "production/idle/IdleManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeConfig.h"
#include "progression/prestige/PrestigeLevelConfig.h"
#include "progression/trophies/ITrophyConfig.h"
#include "progression/trophies/TrophiesConfig.h"
#include "progression/trophies/views/TrophyTierCell.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/WorkersConfig.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardsConfig.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/loot/LootManager.h"
#include "rewards/loot/LootsConfig.h"
#include "rewards/packs/PackRewards.h"
#include "rewards/views/RewardCell.h"
#include "services/session/SessionConfig.h"
#include "shop/ShopManager.h"
#include "shop/config/PurchasableShopItemConfig.h"
#include "shop/config/ShopConfig.h"
#include "shop/views/ShopScreen.h"
#include "state/resources/ResourceConfig.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "town/ShippedContent.h"
#include "tutorials/BaseTutorial.h"
#include "tutorials/TutorialConfig.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialName.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/NarratorDialog.h"
#include "ui/notices/TooltipWindow.h"

using namespace testing;

namespace {

// Lengths and shifts of time in this fixture are in whole seconds, the unit of the schedules'
// timestamps and of the server clock, so a day is added to either without conversion.
constexpr int DAY = 86400;
// The longest an event may run, 30 * 86400 = 2,592,000 seconds. The calendar test compares with
// "at most", so an event of exactly thirty days still passes.
constexpr int MAX_LENGTH = 30 * DAY;

// A test of a town goes through the same order of calls: options and config patches first, then
// Launch, then for a schedule MoveInto, Enter, the checks, and Leave. The clock is moved before
// Enter, because Enter waits for the event to become open to the player. Leave brings back the
// main game before the next town's turn, so that what one town set up is not still active when the
// next is entered.
class ShippedEventsTest : public GameTest {
protected:
    // Inside the first event, so that the clock only ever moves on.
    ShippedEventsTest() {
        // Options are taken up at Launch. The tests that need a tutorial to run set this back to
        // false in their own body before they launch.
        options.skipTutorials = true;
        OfferTheEventsAsShipped();
        options.now = static_cast<double>(DateTime::Parse("2026-12-23T12:00:00Z")->unixSeconds);
    }
    /// Two days into it.
    static void MoveInto(const UserEventScheduleConfig& schedule) {
        // The larger of the two times is taken, so the clock is not turned back. With a start on
        // day 10 the target is day 12; a clock that already shows day 15 stays there. The schedule
        // has to last longer than two days for the move to land inside it.
        TimeManager::instance().SetServerTime(
            std::max<int>(TimeManager::instance().GetServerTime(), schedule.GetStartTimestamp() + 2 * DAY));
    }

    static UserEventManager& events() { return UserEventManager::instance(); }
    /// Each town's opening view on the screen of `platform`, seen from a fresh game.
    void OpenEachTownOn(Platform platform);
    // This changes the town: it buys and automates the plots of `row` and lets many frames pass.
    // Checks that need a plot still unbought, with its price showing, have to come before it.
    void ExpectNoDroneOverAReadout(const std::vector<const BaseInvestmentLocator*>& row);
    // Makes the expedition's button visible and leaves it so, which later checks on the same board
    // will see.
    void ExpectTheBarsButtonsWhole();

    // Takes the name of a schedule, not of its template. A fatal assertion ends only this
    // function, as is the way of the test framework, so the calling test goes on after a failure
    // here and its later messages may follow from this one.
    void Enter(const std::string& name) {
        // The live events take a moment after the start before they let a player in.
        ASSERT_TRUE(game().WaitUntil([&] { return events().CanActivateEvent(name); })) << name;
        // The switch runs over several frames and has to be awaited; the record of the game mode
        // compared below holds the new schedule's name once it is done.
        Await(GameManager::instance().SwitchModeToUserEvent(name));
        ASSERT_EQ(GameModeRecord::current().activatedScheduleName, name);
    }
    void Leave() { Await(GameManager::instance().SwitchModeToDefault()); }

    /// The first schedule of each template, in the order of the calendar.
    std::vector<UserEventManager::Schedule> FirstOfEachTemplate() const {
        // The set remembers which templates were met, and insert reports true only the first time,
        // so a calendar of towns A, B, A, B gives the first A and the first B. The vector keeps
        // the order of the list, which lets the callers walk the towns while the clock moves
        // forward.
        std::vector<UserEventManager::Schedule> first;
        std::set<std::string> seen;
        for (const auto& schedule : events().GetScheduleConfigs())
            if (seen.insert(schedule->templateName).second)
                first.push_back(schedule);
        return first;
    }
};

// One walk over the list compares each schedule with the one before it, and a second walk over the
// days asks the manager itself. The first proves that the data is in order, the second that the
// code which picks an event agrees. No town is entered, so the unlock level is left as shipped.
TEST_F(ShippedEventsTest, TheCalendarRunsOrAnnouncesAnEventOnEveryDayToTheEndOf2037) {
    OfferTheEventsAsShipped();
    Launch();
    const auto schedules = events().GetScheduleConfigs();
    ASSERT_FALSE(schedules.empty());

    // Three digits, a semicolon and an ending of "_event": "012;x_event" fits, while "12;x_event"
    // does not. Since regex_match has to cover the whole name, nothing may stand before the
    // digits.
    const std::regex pattern(R"(\d{3};.*_event$)");
    const int firstOfDecember = static_cast<int>(DateTime::Parse("2026-12-01T00:00:00Z")->unixSeconds);
    const int endOf2037 = static_cast<int>(DateTime::Parse("2038-01-01T00:00:00Z")->unixSeconds);
    std::set<std::string> names;
    std::string previousTemplate;
    // Zero stands for "no schedule before this one", and the checks of the gap are skipped for the
    // first entry.
    int previousEnd = 0;
    for (const auto& schedule : schedules) {
        SCOPED_TRACE(schedule->name);
        EXPECT_TRUE(std::regex_match(schedule->name, pattern));
        EXPECT_TRUE(names.insert(schedule->name).second) << "names are keys of saves";
        EXPECT_TRUE(events().GetTemplateConfig(schedule->templateName));
        EXPECT_NE(schedule->templateName, previousTemplate) << "the two towns take turns";
        previousTemplate = schedule->templateName;

        const int start = schedule->GetStartTimestamp();
        const int end = schedule->GetEndTimestamp();
        // A start above zero and an end above the start make the end positive as well, so
        // previousEnd is above zero for the next schedule and its gap is really checked.
        EXPECT_GT(start, 0);
        EXPECT_GT(end, start);
        EXPECT_LE(end - start, MAX_LENGTH);
        // If one event ends at 1000 and the next starts at 1500, the start has to be later than
        // 1000 and the preview has to be at least 500 seconds long. A preview of 400 would leave
        // the seconds from 1000 to 1100 with neither an event nor an announcement.
        if (previousEnd > 0) {
            EXPECT_GT(start, previousEnd) << "with a gap after the one before, in the order of the list";
            EXPECT_GE(schedule->previewTime, start - previousEnd) << "announced from the end of the one before";
        }
        previousEnd = end;

        EXPECT_FALSE(schedule->resourceConversionRates.empty());
        // What the town's purse holds comes home as gold, as the town's merchant tells the player and the results show.
        EXPECT_TRUE(schedule->resourceConversionRates.contains(ResourceName::POINTS)) << schedule->name;
        for (const auto& [resource, rate] : schedule->resourceConversionRates) {
            // frexp splits a number into a mantissa from 0.5 up to 1 and a power of two, so a
            // power of two has a mantissa of exactly 0.5. A rate of 0.25 is 0.5 * 2^-1 and passes;
            // 0.3 is 0.6 * 2^-1 and fails. Zero gives 0 and a negative rate a negative mantissa,
            // so both fail too. The exponent is filled in because the function demands a place for
            // it.
            int exponent = 0;
            const float mantissa = std::frexp(rate, &exponent);
            EXPECT_EQ(mantissa, 0.5f) << resource << " is worth a power of two: " << rate;
            EXPECT_LE(rate, 1.0f);
        }
    }
    // Thirty-one days after the first of December is the first of January 2027, the latest start
    // the first event may have.
    EXPECT_LE(schedules.front()->GetStartTimestamp(), firstOfDecember + 31 * DAY) << "from this month";
    // The last entry of the list stands for the latest end, which holds because the loop above has
    // found the schedules in rising order.
    EXPECT_GE(schedules.back()->GetEndTimestamp(), endOf2037);

    // The manager's own choice agrees, day by day: some event is eligible or coming.
    for (int now = firstOfDecember + 21 * DAY; now < endOf2037; now += DAY / 2) {
        // The sweep begins on the 22nd of December 2026 and takes half a day at a time, so a hole
        // of a day or longer between events cannot slip between two steps. The time is set
        // directly rather than through MoveInto, since the exact moment matters here. The
        // assertion is fatal: a hole of many days is reported once and not at every step.
        TimeManager::instance().SetServerTime(now);
        ASSERT_TRUE(events().GetEligibleScheduleConfig() || events().GetNextEventScheduledToStart())
            << DateTime{static_cast<double>(now)}.ToString();
    }
}

TEST_F(ShippedEventsTest, EveryTownLoadsEveryFileItNamesAndStandsOnTheBoard) {
    OfferTheEventsAsShipped();
    // A fresh game has made no progress, so the level that opens the events is lowered to zero.
    // Each test that enters a town does this before Launch; the calendar's and the results' tests
    // do without it, because they enter none.
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    const auto first = FirstOfEachTemplate();
    // Asserted first, since the loop below would pass without checking anything if no template
    // were found.
    ASSERT_EQ(first.size(), 2u);
    for (const auto& schedule : first) {
        SCOPED_TRACE(schedule->templateName);
        const auto eventTemplate = events().GetTemplateConfig(schedule->templateName);
        // The template lists a file for each domain, but two of its entries, "name" and
        // "narratorName", are plain names and not files. An empty entry means that the template
        // names no file for that domain, so there is nothing to look for.
        for (const auto& [domain, file] : eventTemplate->GetConfigFileNames())
            if (domain != "name" && domain != "narratorName" && !file.empty())
                EXPECT_TRUE(ReadWholeFile(ProgramFolder() / "assets/data/config/user_events" / (file + ".json")))
                    << domain << ": " << file;

        MoveInto(*schedule);
        Enter(schedule->name);
        // The manager has to hold the very schedule that was asked for, and not another one of the
        // same town, since a town comes round many times in the calendar.
        ASSERT_EQ(events().activatedSchedule(), schedule);
        const auto& generators = InvestmentManager::instance().GetActiveGeneratorConfigsByBoardPosition();
        EXPECT_GE(generators.size(), 3u);
        EXPECT_TRUE(InvestmentManager::instance().GetActiveSellerConfig());
        EXPECT_TRUE(InvestmentManager::instance().GetActiveCollectorConfig());
        EXPECT_TRUE(ResourceManager::instance().GetResourceConfig("LeaderboardToken"));
        // The town's gacha box and its bonus of the board are watched for.
        EXPECT_TRUE(RewardVideoManager::instance().GetRewardVideoConfig("FreeGachaPullVideoReward"));
        EXPECT_TRUE(RewardVideoManager::instance().GetRewardVideoConfig("StackableAdVideoReward"));
        EXPECT_TRUE(TutorialManager::instance().SetTutorialFlag(
            std::string(ProgressionLeaderboardEntryCell::leaderboardPellSignTutorialNameEvent), false));
        Leave();
    }
}

// On the tall and the wide screen each town opens as the main game does, with its first plot, its market and its store
// whole between the bars with their buttons, the next plot with its sign beside its price, clear of the quests, and its
// festival's house and badge below the top bar. No plot's price peeks out in part from under the quests, and every
// button of the bars is whole on the screen.
TEST_F(ShippedEventsTest, OnEachScreenEachTownOpensWithItsFirstPlotsAndItsHouseBetweenTheBars) {
    // Each platform gets a launch of its own inside the call. A fatal assertion for the tall
    // screen ends only that call, and the wide screen is still looked at.
    for (const Platform platform : {Platform::Android, Platform::Web})
        OpenEachTownOn(platform);
}

// Each town is seen twice: first from the main game's board, once the clock stands in its
// festival, and then from inside. The checks go from those that only look to those that change the
// board: first the sight of the plots, then the sign that is raised by hand, and last the
// purchases.
void ShippedEventsTest::OpenEachTownOn(Platform platform) {
    SCOPED_TRACE(GetPlatformName(platform));
    options.game.platform = platform;
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    // The house is drawn whole and at the board's own size, as the tall screen draws it.
    const auto houseHiders = [] {
        // The answer is a list of what is wrong, and an empty one means the house is well seen. A
        // missing or hidden badge gives a line of its own, because an empty list would pass for
        // success.
        const Gameboard& board = *GameboardPanel::GetGameboard();
        const Node* badge = board.node().FindDescendant("PromoIcon");
        if (!badge || !badge->activeInHierarchy())
            return std::vector<std::string>{"no house"};
        std::vector<std::string> hiders = BoardSight::Hiders({badge->parent()});
        // The determinant is the product of a transform's scales and does not depend on where the
        // node stands. A house at nine tenths in both directions on a board at full size gives
        // 0.81 against 1 and is reported; the small tolerance is for rounding in the chain of
        // parents.
        if (std::abs(badge->worldTransform().determinant() - board.node().worldTransform().determinant()) > 1e-4f)
            hiders.push_back("the house at another size than the board");
        return hiders;
    };
    for (const auto& schedule : FirstOfEachTemplate()) {
        SCOPED_TRACE(schedule->templateName);
        MoveInto(*schedule);
        game().Step(2);
        EXPECT_THAT(houseHiders(), IsEmpty()) << "the main game's board calls to the festival";
        EXPECT_THAT(BoardSight::PricesHalfShown(*GameboardPanel::GetGameboard()), IsEmpty()) << "the main game's board";
        ExpectTheBarsButtonsWhole();
        Enter(schedule->name);
        game().Step(2);
        ExpectTheBarsButtonsWhole();
        EXPECT_THAT(BoardSight::PricesHalfShown(*GameboardPanel::GetGameboard()), IsEmpty());
        // The generators come sorted by their position on the board, so the front one is the first
        // plot and index 1 the next to be built.
        const InvestmentManager& investments = InvestmentManager::instance();
        const Gameboard& board = *GameboardPanel::GetGameboard();
        for (const std::string& name :
             {investments.GetActiveGeneratorConfigsByBoardPosition().front()->name,
              investments.GetActiveSellerConfig()->name, investments.GetActiveCollectorConfig()->name})
            EXPECT_THAT(BoardSight::PlotHiders(*board.GetInvestmentLocatorByName(name)), IsEmpty()) << name;
        EXPECT_THAT(houseHiders(), IsEmpty());
        // The next building shows what it costs in the festival's coin, and the sign that calls to another game hangs
        // where it can be seen, as on the tall screen.
        const BaseInvestmentLocator& next =
            *board.GetInvestmentLocatorByName(investments.GetActiveGeneratorConfigsByBoardPosition().at(1)->name);
        const Node* price = next.investmentUI->node().FindDescendant("UnlockCost");
        ASSERT_TRUE(price && price->activeInHierarchy());
        EXPECT_THAT(BoardSight::PlotHiders(next), IsEmpty()) << "the next plot";
        // The first three plots are kept apart from the next one, because the question is whether
        // its price lies clear of theirs. The next plot joins the row further down, once it has
        // been built as well.
        std::vector<const BaseInvestmentLocator*> row;
        for (const auto& name :
             {investments.GetActiveGeneratorConfigsByBoardPosition().at(0)->name,
              investments.GetActiveSellerConfig()->name, investments.GetActiveCollectorConfig()->name})
            row.push_back(board.GetInvestmentLocatorByName(name));
        EXPECT_THAT(BoardSight::PriceStrangers(next, row), IsEmpty()) << "the next plot's price";
        // The sign is inactive until it is given a banner, so the search has to include inactive
        // nodes to find it. The banner made here by hand takes the place of a news message, and
        // the step after it lets the sign appear before its button is looked at.
        auto& sign = *board.node().GetComponentInChildren<CrossPromotionLocator>(Include::Inactive);
        auto banner = std::make_shared<NewsMessageConfig>();
        banner->nativeBannerPrefabName = "CrossPromoBanner_Lighthouse";
        sign.Activate(banner);
        game().Step();
        EXPECT_THAT(BoardSight::Hiders({&sign.button->node()}), IsEmpty());
        if (platform == Platform::Web) {
            // The purchases come after the checks of the next plot's price, which is gone once the
            // plot is bought. The row is built and watched first, and then the next plot, so the
            // traffic is seen with three buildings at work and again with four.
            ExpectNoDroneOverAReadout(row);
            ExpectNoDroneOverAReadout({&next});
            // With the next plot standing beside the row, each building's level, price, ring and stock reads whole
            // between the bars, over no other building's door or readout.
            row.push_back(&next);
            for (const BaseInvestmentLocator* plot : row)
                for (const auto& [what, readout] : BoardSight::Readouts(*plot))
                    EXPECT_THAT(BoardSight::Hiders({readout}), IsEmpty()) << what;
            EXPECT_THAT(BoardSight::ReadoutStrangers(board, row), IsEmpty());
        }
        Leave();
    }
}

// Every button of both bars is drawn whole on the screen with its label, the video's and the expedition's at the foot
// among them, as they stand once the expedition has opened.
void ShippedEventsTest::ExpectTheBarsButtonsWhole() {
    BottomHUDPanel& bottom = *ViewManager::instance().GetGameboardPanel()->bottomHUDPanel;
    // The button is switched on by hand, because a fresh game has not opened the expedition yet.
    // The step lets the panel settle with it in place before anything is measured.
    bottom.SetExpeditionButtonVisible(true);
    game().Step();
    // Both buttons are asserted to be showing first, so that the empty list below says something
    // about them too.
    for (const Node* button : {bottom.bottomPanelInstance->watchAdButtonGameobject.get(),
                               bottom.bottomPanelInstance->expeditionButtonGameobject.get()})
        ASSERT_TRUE(button->activeInHierarchy()) << button->name();
    EXPECT_THAT(BoardSight::ButtonsPastTheScreen(), IsEmpty());
}

// On the wide screen, once the first three stand and work, and then the next plot as well, no wagon or walker passes
// over a building's button or label, nor under a bar.
void ShippedEventsTest::ExpectNoDroneOverAReadout(const std::vector<const BaseInvestmentLocator*>& row) {
    for (const BaseInvestmentLocator* plot : row) {
        const std::string& name = plot->investmentConfig->name;
        // The exact price of one level is granted right before the purchase, so buying does not
        // depend on what the town has earned so far. The automation then sets the building to work
        // without a tap, which is what sends wagons and walkers out.
        ResourceManager::instance().ModifyResourceAmounts(
            {{ResourceName::POINTS, InvestmentManager::instance().GetInvestmentPurchaseCost(name, 1)}});
        ASSERT_TRUE(InvestmentManager::instance().PurchaseInvestment(name, 1)) << name;
        InvestmentManager::instance().UnlockAutomation(name, true);
    }
    // Whatever moves can cross a label for a few frames only, so each of the 600 frames is looked
    // at and not just the last. The assertions are fatal, since one crossing would otherwise be
    // reported again on every frame it lasts.
    for (int frame = 0; frame < 600; ++frame) {
        game().Step();
        ASSERT_THAT(BoardSight::ReadoutsUnderDrones(*GameboardPanel::GetGameboard()), IsEmpty())
            << "at frame " << frame;
        ASSERT_THAT(BoardSight::WalkersUnderBars(*GameboardPanel::GetGameboard()), IsEmpty()) << "at frame " << frame;
    }
}

// A player who never ran a tutorial, as a playtest without tutorials plays: each town counts the main game's and its
// own as finished, so that the town is played and not waited in for a hand.
TEST_F(ShippedEventsTest, WithoutTutorialsEachTownCountsEveryTutorialFinished) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    TutorialManager& tutorials = TutorialManager::instance();
    // Checked at home and again inside each town, because a town brings a tutorial list of its own
    // and a game that is finished by one list need not be finished by the other.
    ASSERT_TRUE(tutorials.IsFTUEFinished());
    for (const auto& schedule : FirstOfEachTemplate()) {
        SCOPED_TRACE(schedule->templateName);
        MoveInto(*schedule);
        Enter(schedule->name);
        EXPECT_TRUE(tutorials.IsFTUEFinished());
        EXPECT_TRUE(tutorials.IsTutorialFinished(TutorialName::EventIntro));
        // No tutorial may start. The check that follows shows that the town does have an
        // introduction, so the null here comes from its being finished and not from its being
        // absent.
        EXPECT_EQ(tutorials.TryTriggerTutorial(TutorialName::EventIntro), nullptr);
        EXPECT_TRUE(tutorials.GetTutorialConfig(UserEventManager::IntroductionTutorialOf(schedule->templateName)))
            << "the town still lists its own";
        Leave();
    }
}

TEST_F(ShippedEventsTest, InEachTownTheMilestonesShowEveryRewardWithItsIcon) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    for (const auto& schedule : FirstOfEachTemplate()) {
        SCOPED_TRACE(schedule->templateName);
        MoveInto(*schedule);
        Enter(schedule->name);
        UserEventMilestonesDialog* dialog = DialogHelper::DisplayUserEventMilestonesDialog();
        ASSERT_TRUE(dialog);
        // Half a second lets the dialog open and fill its cells before they are collected.
        game().Wait(0.5);
        const auto cells = dialog->node().GetComponentsInChildren<RewardCell>();
        // Keeps the loop below from passing on a dialog that came up empty or nearly so.
        EXPECT_GT(cells.size(), 4u);
        // A cell may stand empty and is passed over. For the others a sprite alone proves nothing,
        // as the manager has a picture of its own for missing art, so the icon has to differ from
        // that one as well.
        for (const RewardCell* cell : cells)
            if (cell->reward())
                EXPECT_TRUE(cell->iconImage && cell->iconImage->sprite &&
                            cell->iconImage->sprite != SpriteManager::instance().missingSprite)
                    << cell->reward()->Summarize();
        ViewManager::instance().CloseAllDialogs();
        Leave();
    }
}

TEST_F(ShippedEventsTest, OnceThePassIsBoughtTheMilestonesShowItsColumnOpen) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    const auto schedule = FirstOfEachTemplate().front();
    MoveInto(*schedule);
    Enter(schedule->name);
    // Of each row of the milestones (the welcome back shows the next one in the same cell): the padlock beside the
    // pass's column.
    const auto padlocks = [this] {
        // Opens the dialog afresh at each call, so that it is built from the present state of the
        // pass, and gives one entry for each row: true where the padlock shows. If the dialog does
        // not open the list is empty, which the size checks of the caller turn into a failure.
        std::vector<bool> shown;
        UserEventMilestonesDialog* dialog = DialogHelper::DisplayUserEventMilestonesDialog();
        if (!dialog)
            return shown;
        game().Wait(0.5);
        // The padlock's own switch is read, not whether its parents show, so rows that are
        // scrolled out of sight count as well.
        for (const auto* cell : dialog->node().GetComponentsInChildren<TrophyTierCell>())
            shown.push_back(cell->incompleteX->activeSelf());
        ViewManager::instance().CloseAllDialogs();
        game().Wait(0.5);
        return shown;
    };
    const std::vector<bool> before = padlocks();
    ASSERT_GT(before.size(), 3u);
    EXPECT_THAT(before, Each(true)) << "no milestone is reached, and the pass is not held";

    const auto pass = ShopManager::instance().GetShopItemConfig("EventPass");
    // A missing pass and a pass that is not priced in a resource both end as null here, and the
    // assertion below stops the test before the price is read.
    const auto* price = pass ? pass->GetCost()->As<ResourceCost>() : nullptr;
    ASSERT_TRUE(price);
    ResourceManager::instance().ModifyResourceAmounts({{"Premium", price->amount}});
    // Calls what follows the player's confirmation, without going through the shop's own screens.
    // The wait after it leaves time for the reward to be handed out, and whatever dialogs that
    // opened are closed before the milestones are shown again.
    ShopManager::instance().OnPurchaseWithResourceConfirmed(pass);
    game().Wait(1);
    ViewManager::instance().CloseAllDialogs();
    ASSERT_TRUE(EventPassManager::instance().IsEnabled());
    // The size is compared as well, since a condition on each element also holds for an empty
    // list. The same number of rows has to come back, now without padlocks.
    EXPECT_THAT(padlocks(), AllOf(SizeIs(before.size()), Each(false)));
    Leave();
}

// The pass's shop, opened from the milestones, leads back to them by the back key and by the bar's back button.
TEST_F(ShippedEventsTest, ThePassesShopOpenedFromTheMilestonesLeadsBackToThem) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    const auto schedule = FirstOfEachTemplate().front();
    MoveInto(*schedule);
    Enter(schedule->name);
    ViewManager& views = ViewManager::instance();
    // Both ways back are tried in one launch, so the second round also shows that the first left
    // nothing behind that would keep the shop from opening again.
    for (const bool byTheBar : {false, true}) {
        SCOPED_TRACE(byTheBar ? "the bar's back button" : "the back key");
        ASSERT_TRUE(DialogHelper::DisplayUserEventMilestonesDialog());
        game().Wait(1);
        game().Tap("UserEventMilestonesDialog/EventPass");
        game().Wait(1);
        ASSERT_TRUE(views.activeScreen() && views.activeScreen()->As<ShopScreen>());
        if (byTheBar)
            game().Tap("GameboardBottomPanel/MenuButton");
        else
            game().PressBack();
        game().Wait(1);
        // No active screen means that the shop is closed and the board lies below. The dialog then
        // has to be the top one and also be drawn: one that is still in the stack but hidden under
        // an inactive parent would leave the player with an empty board.
        EXPECT_EQ(views.activeScreen(), nullptr);
        const BaseDialog* top = views.activeDialog();
        ASSERT_TRUE(top && top->As<UserEventMilestonesDialog>()) << "back where the player came from";
        EXPECT_TRUE(top->node().activeInHierarchy());
        views.CloseAllDialogs();
        game().Wait(0.5);
    }
    Leave();
}

// Between the end of a festival and the start of the next, the results are of the one that ended.
TEST_F(ShippedEventsTest, TheResultsOfAnEventThatIsOverShowItsOwnTokens) {
    Launch();
    const auto towns = FirstOfEachTemplate();
    ASSERT_GE(towns.size(), 2u);
    const auto& ended = towns[0];
    const auto& next = towns[1];
    // The clock is to stand one second after the end, and this makes sure that the moment lies in
    // the gap. With an end at 1000 the clock shows 1001, so the next start has to be later than
    // 1001.
    ASSERT_LT(ended->GetEndTimestamp() + 1, next->GetStartTimestamp());
    TimeManager::instance().SetServerTime(ended->GetEndTimestamp() + 1);
    const std::string suffix = "_" + ended->templateName;
    const GameModeRecord& keys = GameModeRecord::current();
    // In the gap, names of pictures and texts are completed with the town that comes next. This
    // shows the trap the results have to avoid: without care they would wear the next town's
    // tokens.
    EXPECT_EQ(keys.TryAppendEligibleEventTemplateName("Key"), "Key_" + next->templateName) << "the next one is known";

    auto options = std::make_shared<UserEventCompleteDialog::Options>();
    options->scheduleConfigName = ended->name;
    ASSERT_TRUE(DialogHelper::DisplayUserEventCompleteDialog(options));
    game().Wait(0.5);
    SpriteManager& sprites = SpriteManager::instance();
    // Rewards are compared only where the ended town has a picture of its own; the others, which
    // have none under that suffix, are passed over. The count makes sure that at least one was
    // really compared.
    int eventIcons = 0;
    for (const RewardCell* cell : ViewManager::instance().activeDialog()->node().GetComponentsInChildren<RewardCell>())
        if (const auto* reward = dynamic_cast<const ResourceReward*>(cell->reward().get()))
            if (const Sprite own = sprites.LoadSprite("ResourceIcon_" + reward->resourceName + suffix, true);
                own && own != sprites.missingSprite) {
                ++eventIcons;
                EXPECT_EQ(cell->iconImage->sprite, own) << reward->resourceName;
            }
    EXPECT_GT(eventIcons, 0);
    ViewManager::instance().CloseAllDialogs();
    game().Wait(0.5);
    // The results may switch the names to the ended town while they are open, but closing them has
    // to bring back the usual choice.
    EXPECT_EQ(keys.TryAppendEligibleEventTemplateName("Key"), "Key_" + next->templateName);
}

TEST_F(ShippedEventsTest, EveryTownCanBePlayedToItsEnd) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    for (const auto& schedule : FirstOfEachTemplate()) {
        SCOPED_TRACE(schedule->templateName);
        MoveInto(*schedule);
        Enter(schedule->name);
        ResourceManager& resources = ResourceManager::instance();

        // Every recipe can be paid from what the town gives, and the limited ones run out.
        CraftingManager& crafting = CraftingManager::instance();
        ASSERT_TRUE(crafting.IsEnabled());
        ASSERT_FALSE(crafting.config()->recipes.empty());
        std::set<CraftRecipeType> types;
        for (const auto& recipe : crafting.config()->recipes) {
            SCOPED_TRACE(recipe->name);
            types.insert(recipe->recipeType);
            // A limited recipe is crafted as often as its limit allows and has to be used up
            // afterwards: with a limit of 5, five crafts and then the end. An unlimited one is
            // crafted three times and must still be open, which is why the check below compares
            // with HasLimit.
            const int crafts = recipe->HasLimit() ? recipe->maxTiers : 3;
            for (int craft = 0; craft < crafts; ++craft) {
                // The price is asked for anew before each craft, so the test pays what is due at
                // that point even where the cost changes with the crafts already made. The exact
                // amount is granted below, so a refused craft cannot be put down to an empty
                // purse.
                const auto price = recipe->GetCosts(1);
                ASSERT_TRUE(price);
                for (const auto& cost : *price) {
                    const auto* paid = cost->As<ResourceCost>();
                    ASSERT_TRUE(paid) << "priced in the town's resources";
                    ASSERT_TRUE(resources.GetResourceConfig(paid->resourceName)) << paid->resourceName;
                    resources.ModifyResourceAmounts({{paid->resourceName, paid->amount}});
                }
                // The answer is the number of crafts made. One was asked for, so anything else
                // means that the recipe was refused.
                ASSERT_EQ(crafting.CraftRecipe(recipe, 1), 1);
            }
            EXPECT_EQ(crafting.IsCraftingRecipeMaxOut(recipe->name), recipe->HasLimit());
        }
        EXPECT_EQ(types.size(), 4u) << "a recipe of every kind";
        EXPECT_GT(resources.GetResourceAmount("LeaderboardToken"), 0) << "crafting climbs the board";
        const auto box = GachaBoxManager::instance().GetGachaBoxConfig(crafting.GetLootBoxName());
        ASSERT_TRUE(box) << crafting.GetLootBoxName();

        // The board ranks every place, and pays each one; a run of the town has a board of its own. Each band starts
        // at a place that a group's board holds, so that no prize is listed for places nobody can take.
        const auto board = schedule->GetProgressionLeaderboardConfig();
        ASSERT_TRUE(board);
        EXPECT_EQ(schedule->GetProgressionLeaderboardScoreType(), "EventProgressionLeaderboardScore");
        EXPECT_THAT(schedule->GetProgressionLeaderboardName(true),
                    AllOf(HasSubstr("event_progression"), EndsWith("0")));
        EXPECT_TRUE(board->hasTierRewards);
        EXPECT_GT(board->aroundPlayerResultsCount, 0) << "the player's own place is asked for";
        const auto expectEveryPlacePaid = [](const ProgressionLeaderboardTierConfigs& tiers) {
            // Tiers are numbered from 1, and a number that is not positive means that no tier
            // holds the place. The first place has to fall in tier 1, which is element 0 of the
            // list; this is why the index below is the tier less one.
            EXPECT_EQ(ProgressionLeaderboardConfig::GetTier(tiers, 1), 1);
            for (const auto& band : tiers)
                EXPECT_LE(band->minPosition, Rivals::PER_TIER + 1) << "a group is its rivals and the player";
            // The places are taken from both sides of likely borders, such as 10 and 11 or 50 and
            // 51, and the very high ones show that the last band is open at its end.
            for (int position : {1, 2, 3, 10, 11, 50, 51, 1000, 1'000'000})
                if (const int tier = ProgressionLeaderboardConfig::GetTier(tiers, position); tier > 0)
                    EXPECT_FALSE(tiers[tier - 1]->rewards.empty()) << position;
                else
                    ADD_FAILURE() << "no tier holds the place " << position;
        };
        expectEveryPlacePaid(board->tiers);
        // The list of global tiers has to be filled only for a schedule that uses them. The loop
        // below runs either way and simply does nothing on an empty list.
        if (schedule->useLeaderboardTiers)
            ASSERT_FALSE(board->globalTiers.empty());
        for (const auto& globalTier : board->globalTiers)
            expectEveryPlacePaid(globalTier->subTierConfigs);

        // The shop sells the pass for gems, and with it the four perks open.
        const auto pass = std::dynamic_pointer_cast<PurchasableShopItemConfig>(
            ShopManager::instance().GetShopItemConfig("EventPass"));
        ASSERT_TRUE(pass);
        EXPECT_EQ(pass->resourceCostName, "Premium");
        EventPassManager& perks = EventPassManager::instance();
        // Asked in each town, so for the second one it also shows that the pass bought in the
        // first did not come along.
        EXPECT_FALSE(perks.IsEnabled());
        resources.ModifyResourceAmounts({{"Premium", pass->resourceCostAmount}});
        // Noted after the price was granted. If the pass cost 500 and the purse was empty, this
        // holds 500, the purchase brings it to 0, and the next grant back to 500. A second sale
        // would bring it to 0 again, so finding 500 at the end proves that nothing was taken.
        const double gems = resources.GetResourceAmount("Premium");
        ASSERT_TRUE(ShopManager::instance().CanPurchaseShopItem(pass));
        ShopManager::instance().OnPurchaseWithResourceConfirmed(pass);
        game().Wait(1);
        EXPECT_EQ(resources.GetResourceAmount("Premium"), gems - pass->resourceCostAmount);
        EXPECT_TRUE(perks.IsEnabled());
        // Held, the pass is not sold again, however many gems there are.
        resources.ModifyResourceAmounts({{"Premium", pass->resourceCostAmount}});
        ASSERT_TRUE(ShopManager::instance().QueryPurchase(pass));
        // The query gives a reason when a purchase is refused and nothing when it may go on; the
        // line above makes sure there is a reason before it is read.
        EXPECT_EQ(ShopManager::instance().QueryPurchase(pass)->key, "ShopItemOwned");
        // The confirmation is called in spite of the refusal, so the handler itself has to turn it
        // down and not just the button that leads to it.
        ShopManager::instance().OnPurchaseWithResourceConfirmed(pass);
        game().Wait(1);
        EXPECT_EQ(resources.GetResourceAmount("Premium"), gems);
        ViewManager::instance().CloseAllDialogs();
        for (const char* perk : {"AutomationPerk", "ChestPerk", "GachaPerk", "MilestonePerk"})
            EXPECT_TRUE(perks.GetPerkConfig(perk)) << perk;
        // The board shows the golems at once.
        const GameboardTopPanel* panel = game().scene().FindComponent<GameboardTopPanel>();
        // The panel belongs to the town's board, so it is looked up after the pass was bought and
        // before Leave takes the player home.
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->eventPassGolemPerkIcon);
        EXPECT_TRUE(panel->eventPassGolemPerkIcon->activeSelf());
        EXPECT_EQ(panel->golemPerkStack->text, "x1");
        Leave();
    }
}

TEST_F(ShippedEventsTest, EveryTownsWorkshopShowsItsOwnNamesAndIcons) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    // Finds a text key shown in angle brackets where its translation should stand, such as
    // "<ResourceName_CraftingToken>". The underscore is required, so a plain tag like "<b>" does
    // not count.
    const std::regex missingText(R"(<[A-Za-z]+_[A-Za-z_]+>)");
    for (const auto& schedule : FirstOfEachTemplate()) {
        SCOPED_TRACE(schedule->templateName);
        MoveInto(*schedule);
        Enter(schedule->name);
        // Empties the log, so that the warnings read further down come from the workshop and not
        // from the launch or the switch into the town.
        log.TakeWarnings();
        EventCraftingDialog* dialog = DialogHelper::DisplayEventCraftingDialog("Test");
        ASSERT_TRUE(dialog);
        std::vector<std::string> texts;
        // Only labels that can be seen are collected, so each page has to be brought into view in
        // turn. Jumping and waiting half a second leaves no page caught in the middle of a move.
        for (int page = 0; page < dialog->pageScroller->pageCount(); ++page) {
            dialog->pageScroller->JumpToPage(page);
            game().Wait(0.5);
            for (const Label* label : Sight::VisibleLabels(&dialog->root()))
                texts.push_back(Sight::LineOf(*label));
        }
        for (const std::string& text : texts)
            EXPECT_FALSE(std::regex_search(text, missingText)) << text;
        for (const std::string& warning : log.TakeWarnings())
            EXPECT_THAT(warning, Not(AnyOf(HasSubstr("key not found"), HasSubstr("Missing sprite"))));
        // A tap on a crafting resource that has a page says what it is and how it is earned.
        // The row is filled again as the amounts change, so each cell is looked up as it is tapped.
        for (std::size_t index = 0; index < dialog->GetCells().size(); ++index) {
            const ResourceCell* cell = dialog->GetCells()[index];
            // The name is copied, because it is still needed after the waits below, when the row
            // may have been filled again and this cell may be gone.
            const std::string resource = cell->resourceName;
            if (CraftingManager::instance().GetCraftResourceType(resource) == CraftRecipeType::Leaderboard)
                continue;
            SCOPED_TRACE(resource);
            // The tap goes to a point of the cell that nothing covers. If there is none, value()
            // throws and the test fails at this spot, instead of tapping on whatever lies above.
            game().TapAt(Sight::ReachablePoint(cell->node()).value());
            game().Wait(0.5);
            const TooltipWindow* tooltip = game().scene().root().GetComponentInChildren<TooltipWindow>();
            ASSERT_TRUE(tooltip && tooltip->activeAndEnabled());
            const std::string description = LocalizationManager::instance().GetResourceDescription(resource);
            EXPECT_FALSE(description.empty());
            // Only the beginning is compared, since the tooltip goes on to tell how the resource
            // is earned.
            EXPECT_THAT(tooltip->tooltipText->text, StartsWith(description));
            ViewManager::instance().HideTooltip();
            game().Wait(0.5);
            ASSERT_EQ(ViewManager::instance().activeDialog(), dialog) << "the workshop stays open under its tooltips";
        }
        // The tokens go by the town's own names, not the plain ones.
        const std::string wicks = LocalizationManager::instance().GetResourceName("CraftingToken");
        EXPECT_EQ(wicks,
                  LocalizationManager::instance().GetText("ResourceName_CraftingToken_" + schedule->templateName));
        ViewManager::instance().CloseAllDialogs();
        Leave();
    }
}

using Reader = void (*)(const Json&);

// Reads a file into its record and throws the result away: what counts is whether reading throws.
// With unknown members rejected, a misspelt one is an error and not a setting that is silently
// passed over. The fixed signature lets one table hold readers for many types.
template <class T>
void ReadStrictly(const Json& json) {
    JsonReader reader;
    reader.rejectUnknown = true;
    FromJson<T>(json, reader);
}

/// The shipped calendar, read without a game.
UserEventsConfig ShippedCalendar() {
    // Unlike ReadStrictly, this uses the default reader. The calendar comes back by value, so a
    // caller has its own copy to keep for as long as it is needed.
    return FromJson<UserEventsConfig>(ShippedContent::Get().Config("UserEventsConfig"));
}

TEST_F(ShippedEventsTest, EachTownsPassWearsItsOwnEmblem) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    // The set starts with the plain ticket, loaded before a town is entered, while the name still
    // leads to the main game's picture. A town that has no emblem of its own would give that same
    // name, and the insertion below would fail for it just as for an emblem shared by two towns.
    std::set<std::string> emblems{SpriteManager::instance().LoadSprite("ShopItemIcon_EventPass")->name};
    for (const auto& schedule : FirstOfEachTemplate()) {
        SCOPED_TRACE(schedule->templateName);
        MoveInto(*schedule);
        Enter(schedule->name);
        // The reward is built by hand with nothing but its name, so the icon it gives depends on
        // the game mode alone.
        EventPassReward pass;
        pass.name = "EventPass";
        const std::string emblem = pass.GetIcon()->name;
        EXPECT_TRUE(emblems.insert(emblem).second) << emblem << " is another town's, or the plain ticket";
        // The shop sells it under the same picture.
        PrefabManager& templates = PrefabManager::instance();
        Node* picture = templates.GetPrefab(templates.GetPrefixedPrefabNameForCurrentGameMode("ShopItem_", "EventPass"))
                            .Instantiate();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetComponentInChildren<Image>()->sprite->name, emblem);
        // The picture was made just to be looked at, and it is removed before the town is left.
        picture->Destroy();
        Leave();
    }
}

/// A title is set in capitals.
static std::string Lowered(std::string text) {
    // The parameter is an unsigned char because std::tolower may not be given a negative value,
    // which is what the bytes of accented letters are where char is signed. In the default locale
    // such bytes stay as they are and just the plain letters A to Z change, which is enough for
    // comparing two strings treated alike.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST_F(ShippedEventsTest, EachTownsBoardGoesByItsOwnNameAndTokenNotTheCrownHoldersAndItsMarksNameIt) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    // Read before a town is entered, as the main game's own title to compare with.
    const std::string crownHolders =
        LocalizationManager::instance().GetText("DialogTitle_ProgressionLeaderboardDialog");
    for (const auto& schedule : FirstOfEachTemplate()) {
        SCOPED_TRACE(schedule->templateName);
        MoveInto(*schedule);
        Enter(schedule->name);
        DialogHelper::DisplayLeaderboardDialog(schedule);
        game().Wait(1);
        const BaseDialog* board = ViewManager::instance().activeDialog();
        ASSERT_TRUE(board);
        for (const Label* label : Sight::VisibleLabels(&board->root()))
            EXPECT_NE(Lowered(label->text), Lowered(crownHolders));
        // The place's icon is checked where the dialog that opened is the one with a progression
        // board; another kind of board has no such icon to compare.
        if (const auto* progression = board->As<ProgressionLeaderboardDialog>())
            EXPECT_EQ(progression->positionIcon->sprite->name,
                      SpriteManager::instance().GetResourceIconName("LeaderboardToken"))
                << "the place wears the festival's own token";
        // The marks' lines elsewhere name the board by its title.
        LocalizationManager& texts = LocalizationManager::instance();
        // The key is put together as "LeaderboardTitle_" and the board's name, and it is asserted
        // to exist first, because the two searches below would otherwise look for a text that
        // nobody wrote.
        const std::string key =
            "LeaderboardTitle_" + ProgressionLeaderboardManager::instance().GetLeaderboardName(false, false);
        ASSERT_TRUE(texts.HasText(key));
        const std::string title = Lowered(texts.GetText(key));
        const std::string marks(ProgressionLeaderboardManager::LEADERBOARD_TOKEN);
        EXPECT_THAT(Lowered(ResourceReward(marks, 1).LocalizeInfo()), testing::HasSubstr(title));
        EXPECT_THAT(Lowered(texts.GetText("EventCraftingDialog_MarksLead")), testing::HasSubstr(title));
        ViewManager::instance().CloseAllDialogs();
        Leave();
    }
}

// The workers of a town are paid in its own fare, wherever it is shown; the prizes of its board go home, and are the
// main game's bread.
TEST_F(ShippedEventsTest, EachTownsWorkersArePaidInItsOwnFareAndItsPrizesInTheMainGamesBread) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    LocalizationManager& texts = LocalizationManager::instance();
    SpriteManager& sprites = SpriteManager::instance();
    // The name, the icon and the inline icon are noted at home, since the same three calls give
    // the town's fare once a town is entered.
    const std::string bread = texts.GetResourceName(ResourceName::WORKERS);
    const std::string breadIcon = sprites.GetResourceIconName(ResourceName::WORKERS);
    const std::string breadInline = texts.GetResourceIcon(ResourceName::WORKERS);
    std::set<std::string> fares;
    for (const auto& schedule : FirstOfEachTemplate()) {
        const std::string& town = schedule->templateName;
        SCOPED_TRACE(town);
        MoveInto(*schedule);
        Enter(schedule->name);
        const std::string fare = texts.GetText("ResourceName_Workers_" + town);
        EXPECT_NE(fare, bread);
        // The insertion fails when the fare was already found in an earlier town, so two towns
        // cannot share one.
        EXPECT_TRUE(fares.insert(fare).second) << "each town has a fare of its own";
        EXPECT_EQ(texts.GetResourceName(ResourceName::WORKERS), fare);
        EXPECT_EQ(ResourceReward(ResourceName::WORKERS, 5).LocalizeName(), fare);
        EXPECT_EQ(sprites.GetResourceIconName(ResourceName::WORKERS), "ResourceIcon_Workers_" + town);
        EXPECT_NE(sprites.GetResourceIconName(ResourceName::WORKERS), breadIcon);

        const auto& board = ProgressionLeaderboardManager::instance().config();
        ASSERT_TRUE(board);
        // A copy of the board's own tiers, to which the parts of the global tiers are added, so
        // that one loop covers both lists and the config stays untouched.
        std::vector<std::shared_ptr<ProgressionLeaderboardTierConfig>> tiers = board->tiers;
        for (const auto& global : board->globalTiers)
            tiers.insert(tiers.end(), global->subTierConfigs.begin(), global->subTierConfigs.end());
        int prizes = 0;
        for (const auto& tier : tiers)
            for (const auto& reward : tier->rewards)
                if (const auto* resource = dynamic_cast<const ResourceReward*>(reward.get());
                    resource && resource->resourceName == ResourceName::WORKERS) {
                    // The town is still active here, and a reward for workers built above gave the
                    // town's fare. The prizes of the board have to give bread all the same, as
                    // they are paid out at home.
                    EXPECT_EQ(resource->LocalizeName(), bread);
                    EXPECT_THAT(resource->Localize(), HasSubstr(breadInline));
                    ++prizes;
                }
        // Without a single prize of this kind the two comparisons above would never have run.
        EXPECT_GT(prizes, 0);
        Leave();
        EXPECT_EQ(texts.GetResourceName(ResourceName::WORKERS), bread) << "and at home it is bread again";
    }
}

// Inside a town its own workers come from its chests and rise in level for its own fare; at home the main game's
// workers and bread are as they were.
TEST_F(ShippedEventsTest, InEachTownAWorkerComesFromItsChestAndRisesForItsOwnFare) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    WorkerManager& workers = WorkerManager::instance();
    ResourceManager& resources = ResourceManager::instance();
    // Copies of the main game's list and of its bread, taken before the first town. They serve
    // twice: to show that a town's workers are not among those at home, and to prove after each
    // Leave that nothing at home has changed.
    const auto homeWorkers = workers.workerConfigs();
    const double bread = resources.GetResourceAmount(ResourceName::WORKERS);
    for (const auto& schedule : FirstOfEachTemplate()) {
        SCOPED_TRACE(schedule->templateName);
        MoveInto(*schedule);
        Enter(schedule->name);
        ASSERT_FALSE(workers.workerConfigs().empty());
        for (const auto& worker : workers.workerConfigs()) {
            // Level 0 means that the worker has not been found yet, so one that stands at 1 or
            // higher after the crate was opened must have come from it.
            EXPECT_EQ(workers.GetWorkerLevel(worker->name), 0) << worker->name;
            EXPECT_EQ(std::ranges::find(homeWorkers, worker->name, &WorkerConfig::name), homeWorkers.end())
                << worker->name;
        }
        EXPECT_EQ(workers.GetLevelCap(), 6);

        // The free crate of the town's shop holds cards of its workers.
        const auto crate = ShopManager::instance().GetShopItemConfig("EventCrateSmall");
        ASSERT_TRUE(crate);
        ShopManager::instance().OnPurchaseWithResourceConfirmed(crate);
        game().Wait(1);
        ViewManager::instance().CloseAllDialogs();
        // Among the workers who were found, the one with the most cards is taken, and the first of
        // them when several hold the same number: with 3, 5 and 5 cards it is the second. This
        // leaves the fewest cards to add below.
        std::shared_ptr<const WorkerConfig> recruit;
        for (const auto& worker : workers.workerConfigs())
            if (workers.GetWorkerLevel(worker->name) >= 1 &&
                (!recruit || workers.GetWorkerCards(worker->name) > workers.GetWorkerCards(recruit->name)))
                recruit = worker;
        ASSERT_TRUE(recruit) << "the crate brought no worker";
        EXPECT_FALSE(workers.GetAssignedInvestmentName(recruit->name).empty()) << recruit->name;
        // Fills the cards up to what level 2 costs. If that is 4 and one is held, three are added;
        // if six are held, the difference is -2 and the maximum makes it zero, so no card is taken
        // away.
        workers.ModifyWorkerCards(recruit->name,
                                  std::max(0, workers.GetCardCost(2) - workers.GetWorkerCards(recruit->name)));

        const double cost = workers.GetResourceCost(recruit->rarity, 2);
        ASSERT_GT(cost, 0);
        // The cards are there by now, so the refusal can only come from the missing fare. Asking
        // before and after the grant shows that the fare is what decides.
        EXPECT_FALSE(workers.CanLevelUpWorker(recruit)) << "the town's fare is not yet held";
        // Five more than the price are given, so that the rest shows how much was spent. At a cost
        // of 100 the purse goes from 0 to 105 and then to 5; the check also needs the town's purse
        // to have been empty at the start.
        resources.ModifyResourceAmounts({{ResourceName::WORKERS, cost + 5}});
        ASSERT_TRUE(workers.CanLevelUpWorker(recruit));
        workers.LevelUpWorker(recruit);
        EXPECT_EQ(workers.GetWorkerLevel(recruit->name), 2);
        EXPECT_DOUBLE_EQ(resources.GetResourceAmount(ResourceName::WORKERS), 5);

        // Once the building runs by itself, the worker stands beside it in the town's own figure.
        const std::string building = workers.GetAssignedInvestmentName(recruit->name);
        // The level is set directly, which spares the purchase and its price. The building has to
        // stand before its automation can be unlocked, and the figure comes once that is done.
        InvestmentManager::instance().GetInvestment(building, true)->level = 1;
        ASSERT_TRUE(InvestmentManager::instance().UnlockAutomation(building, true));
        game().Wait(1);
        const std::string figure = "Worker_" + recruit->name + "_" + schedule->templateName;
        EXPECT_EQ(recruit->GetPrefabName(true), figure);
        EXPECT_TRUE(PrefabManager::instance().GetPrefab(figure, true));
        const auto slots = game().scene().root().GetComponentsInChildren<WorkerLocator>();
        // The slot has to hold this very config and a figure as well, since a slot may know its
        // worker before the figure has been made.
        EXPECT_TRUE(std::ranges::any_of(
            slots, [&](const WorkerLocator* slot) { return slot->workerConfig == recruit && slot->workerComponent; }))
            << "no figure of " << recruit->name << " on the board";
        Leave();
        // Back at home the list is the one noted at the start, the recruit is unknown, and the
        // bread is untouched although the town spent a resource of the same name.
        EXPECT_EQ(workers.workerConfigs(), homeWorkers);
        EXPECT_FALSE(workers.GetWorkerConfig(recruit->name, true));
        EXPECT_DOUBLE_EQ(resources.GetResourceAmount(ResourceName::WORKERS), bread);
    }
}

// A chest's card says how many finds it holds: its sure rolls and the draws that fill it, each a find, though finds of
// one kind are shown together.
TEST_F(ShippedEventsTest, EachTownsChestsHoldAsManyFindsAsTheirCardsSay) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    for (const auto& schedule : FirstOfEachTemplate()) {
        SCOPED_TRACE(schedule->templateName);
        MoveInto(*schedule);
        Enter(schedule->name);
        for (const char* chest : {"EventCrateSmall", "EventCrateLarge"}) {
            const auto pack = LootManager::instance().GetPackRewardsWithName(chest);
            ASSERT_TRUE(pack) << chest;
            // The number of draws that fill the pack plus the rolls of each sure reward: a pack
            // size of 3 with sure rolls of 2 and 1 makes 6, and the card has to read "6 finds". An
            // empty entry among the sure rolls adds nothing.
            int finds = int(pack->packSize);
            for (const auto& roll : pack->guaranteedRewardRolls)
                finds += roll ? roll->rolls : 0;
            const std::string card = LocalizationManager::instance().GetText(std::string("ShopItemInfo_") + chest);
            EXPECT_EQ(card, std::to_string(finds) + " finds") << chest;
        }
        Leave();
    }
}

// The check goes both ways. Files that a template names are read strictly by the record of their
// domain, and shipped files in the events' folder have to be named by some template, so that
// neither a misspelt member nor a forgotten file goes unnoticed.
TEST(ShippedEventFilesTest, EachFileHoldsOnlyWhatTheRecordOfItsDomainKnows) {
    // By the template's member that names the file.
    const std::map<std::string, Reader> readers{
        {"crafting", &ReadStrictly<CraftingConfig>},
        {"eventPass", &ReadStrictly<EventPassConfig>},
        {"leaderboard", &ReadStrictly<LeaderboardConfig>},
        {"progressionLeaderboard", &ReadStrictly<ProgressionLeaderboardConfig>},
        {"abilities", &ReadStrictly<AbilitiesConfig>},
        {"gachaBoxes", &ReadStrictly<GachaBoxesConfig>},
        {"idle", &ReadStrictly<IdleConfig>},
        {"investments", &ReadStrictly<InvestmentsConfig>},
        {"loot", &ReadStrictly<LootsConfig>},
        {"prestige", &ReadStrictly<PrestigeConfig>},
        {"resources", &ReadStrictly<ResourcesConfig>},
        {"rewards", &ReadStrictly<RewardsConfig>},
        {"rewardVideos", &ReadStrictly<RewardVideosConfig>},
        {"session", &ReadStrictly<SessionConfig>},
        {"shop", &ReadStrictly<ShopConfig>},
        {"traits", &ReadStrictly<TraitsConfig>},
        {"trophies", &ReadStrictly<TrophiesConfig>},
        {"tutorials", &ReadStrictly<TutorialsConfig>},
        {"workers", &ReadStrictly<WorkersConfig>},
    };
    const ShippedContent& shipped = ShippedContent::Get();
    std::set<std::string> named;
    // The loop holds on to a member of a temporary calendar. Binding to the data member itself
    // keeps the whole object alive until the loop ends; a getter that returned a reference would
    // not do so under the older rules of the language.
    for (const auto& eventTemplate : ShippedCalendar().templates) {
        for (const auto& [domain, file] : eventTemplate->GetConfigFileNames()) {
            if (domain == "name" || domain == "narratorName" || file.empty())
                continue;
            const std::string path = "user_events/" + file;
            named.insert(path);
            SCOPED_TRACE(path);
            const Json& json = shipped.Config(path);
            // Fatal, because an absent file has nothing to read; the test ends at the first one
            // that is missing.
            ASSERT_FALSE(json.isNull()) << "named by " << eventTemplate->name << " for " << domain;
            const auto reader = readers.find(domain);
            // A domain that has no reader in the table is a failure and not a silent skip, so a
            // new domain has to be added above. The loop goes on to the remaining files.
            if (reader == readers.end()) {
                ADD_FAILURE() << "add the record of " << domain << " to this test";
                continue;
            }
            // Caught for each file, so that an error in one is reported under its path and the
            // others are still read.
            try {
                reader->second(json);
            } catch (const JsonError& error) {
                ADD_FAILURE() << error.what();
            }
        }
        // The file of the boxes is itself a list of further files, one folder deeper. They are
        // named by no template directly, so they are followed here and added to the set that the
        // last loop looks at.
        const Json& boxes = shipped.Config("user_events/" + eventTemplate->gachaBoxes);
        for (const Json& box : ItemsOf(boxes["gachaBoxFiles"])) {
            const std::string path = "user_events/gacha_boxes/" + box.AsString();
            named.insert(path);
            try {
                ReadStrictly<GachaBoxConfig>(shipped.Config(path));
            } catch (const JsonError& error) {
                ADD_FAILURE() << path << ": " << error.what();
            }
        }
    }
    for (const auto& [path, json] : shipped.configs)
        if (path.starts_with("user_events/"))
            EXPECT_TRUE(named.contains(path)) << path << " is named by no template";
}

/// The rewards and loot in a town's chests and boxes that hand out worker cards: a worker's name or a rarity.
std::set<std::string> CardSources(const UserEventTemplateConfig& town) {
    const ShippedContent& shipped = ShippedContent::Get();
    // Pointers to the shipped files and not copies. The files belong to the shared content, which
    // outlives this function.
    std::vector<const Json*> files{&shipped.Config("user_events/" + town.loot)};
    for (const Json& box : ItemsOf(shipped.Config("user_events/" + town.gachaBoxes)["gachaBoxFiles"]))
        files.push_back(&shipped.Config("user_events/gacha_boxes/" + box.AsString()));
    std::set<std::string> sources;
    // Walks the whole tree, since a reward may lie at any depth. A std::function is used because
    // the lambda has to call itself. Elements of a list are visited first; a node that is no
    // object ends there, and an object is tested for its type before its members are visited.
    const std::function<void(const Json&)> visit = [&](const Json& json) {
        for (const Json& item : ItemsOf(json))
            visit(item);
        if (!json.isObject())
            return;
        const std::string type = json["$type"].StringOr();
        // Names and rarities go into the same set. A reward for a certain worker adds the name,
        // one for a rarity adds that rarity, and the caller asks whether either of the two is
        // there.
        if (type == "WorkerCardReward" || type == "WorkerCardLoot")
            sources.insert(json["workerName"].AsString());
        if (type == "WorkerRarityCardReward" || type == "WorkerRarityCardLoot")
            sources.insert(json["rarity"].AsString());
        for (const auto& member : json.members())
            visit(member.second);
    };
    for (const Json* file : files)
        visit(*file);
    return sources;
}

/// Each of a town's buildings has a worker of the town's own, with texts, portrait, figure and chests that hold its
/// cards, and the building's automation names it.
template <class ExpectText, class ExpectSprite>
void ExpectOwnWorkers(const UserEventTemplateConfig& town, const ExpectText& expectText,
                      const ExpectSprite& expectSprite) {
    const ShippedContent& shipped = ShippedContent::Get();
    // A fatal failure here ends this helper alone, and the caller carries on with the town's other
    // checks.
    ASSERT_FALSE(town.workers.empty());
    const Json& config = shipped.Config("user_events/" + town.workers);
    // From a worker's name to its rarity, gathered from the lists that the town's file names. It
    // gives the names whose texts and pictures are looked for, and later tells whether a
    // building's worker belongs to the town.
    std::map<std::string, std::string> rarities;
    for (const auto& [list, bundled] : config["workerFileNames"].members())
        for (const Json& worker : ItemsOf(shipped.Config("workers/" + list)))
            rarities[worker["name"].AsString()] = worker["rarity"].AsString();
    const std::set<std::string> sources = CardSources(town);
    for (const auto& [name, rarity] : rarities) {
        SCOPED_TRACE(name);
        for (const char* prefix : {"WorkerName_", "WorkerDescription_"})
            expectText(prefix + name);
        for (const char* prefix : {"WorkerIcon_", "WorkerFigure_"})
            expectSprite(prefix + name);
        EXPECT_TRUE(shipped.templateKeys.contains("Worker_" + name + "_" + town.name));
        // A worker can be found through cards made out to it by name or through cards of its
        // rarity, so one of the two is enough.
        EXPECT_TRUE(sources.contains(name) || sources.contains(rarity)) << "no chest holds its cards";
    }
    const Json& prestige = shipped.Config("user_events/" + town.prestige);
    // From a building to the worker levels of its automation, collected over the levels of the
    // town's prestige. If a building is listed in more than one level, the last one read stands.
    std::map<std::string, Json> automations;
    for (const Json& level : ItemsOf(shipped.Config("prestige/" + prestige["prestigeLevelConfigsFilename"].AsString())))
        for (const Json& investment : ItemsOf(level["investments"]))
            automations[investment["name"].AsString()] = investment["automation"]["workerLevels"];
    for (const Json& investment : ItemsOf(shipped.Config("user_events/" + town.investments)["investments"])) {
        const std::string building = investment["name"].AsString();
        // Decorative plots have no workers, so neither a worker nor an automation is asked of
        // them.
        if (investment["type"].AsString() == "Decorative")
            continue;
        SCOPED_TRACE(building);
        const auto& workers = ItemsOf(investment["workers"]);
        ASSERT_FALSE(workers.empty()) << "no worker comes to it";
        // A building that the prestige file does not list gives an empty value here, which is not
        // an object, so the check below fails with its message and nothing is looked up in it.
        const Json& levels = automations[building];
        for (const Json& worker : workers) {
            EXPECT_TRUE(rarities.contains(worker.AsString())) << worker.AsString() << " is not the town's own";
            EXPECT_TRUE(levels.isObject() && !levels[worker.AsString()].isNull())
                << worker.AsString() << " is not named by the automation";
        }
    }
}

TEST(ShippedEventFilesTest, EveryTownHasItsTextsInEveryLanguageAndItsPictures) {
    const ShippedContent& shipped = ShippedContent::Get();
    // The assertions end just this lambda, so one missing key does not hide the others. The order
    // matters: the row has to exist before its size is read, and its size has to match the number
    // of languages before the loop uses one index for both.
    const auto expectText = [&](const std::string& key) {
        const auto row = shipped.texts.find(key);
        ASSERT_NE(row, shipped.texts.end()) << key;
        ASSERT_EQ(row->second.size(), shipped.languages.size()) << key;
        for (size_t language = 0; language < row->second.size(); ++language)
            EXPECT_FALSE(row->second[language].empty()) << key << " in " << shipped.languages[language];
    };
    const auto expectSprite = [&](const std::string& key) { EXPECT_TRUE(shipped.spriteKeys.contains(key)) << key; };

    for (const auto& eventTemplate : ShippedCalendar().templates) {
        const std::string& town = eventTemplate->name;
        SCOPED_TRACE(town);
        for (const char* prefix : {"EventName_", "EventDescription_"})
            expectText(prefix + town);
        for (const char* prefix : {"UserEventIcon_", "UserEventBanner_"})
            expectSprite(prefix + town);
        EXPECT_TRUE(shipped.templateKeys.contains("UserEventPromo_" + town));

        const Json& investments = shipped.Config("user_events/" + eventTemplate->investments);
        for (const Json& investment : ItemsOf(investments["investments"])) {
            const std::string name = investment["name"].AsString();
            if (investment["type"].AsString() == "Decorative")
                continue;
            expectText("InvestmentName_" + name);
            for (const char* prefix : {"Building_", "InvestmentIcon_"})
                expectSprite(prefix + name);
        }
        for (const Json& resource : ItemsOf(shipped.Config("user_events/" + eventTemplate->resources)["resources"])) {
            // Texts and pictures of a resource are kept per town: CraftingToken in a town x is
            // looked for as "ResourceName_CraftingToken_x". The icon's key is needed twice, as a
            // text for use inside a line and as a picture.
            const std::string name = resource["name"].AsString() + "_" + town;
            for (const char* prefix : {"ResourceName_", "ResourceIcon_"})
                expectText(prefix + name);
            expectSprite("ResourceIcon_" + name);
        }
        ExpectOwnWorkers(*eventTemplate, expectText, expectSprite);
        const Json& tutorials = shipped.Config("user_events/" + eventTemplate->tutorials);
        // The steps are counted from 1 up to and including the number given, so two steps ask for
        // the texts that end in _1 and _2, and a tutorial with none asks for nothing.
        for (const Json& tutorial : ItemsOf(tutorials["tutorials"]))
            for (int step = 1; step <= tutorial["narratorSteps"].AsInt(); ++step)
                expectText(fmt::format("TutorialMessage_{}_{}_{}", tutorial["name"].AsString(), town, step));
    }
}

// The introduction is begun, left halfway, begun again and heard to its end, and its flag is read
// at each turn. It may be set at the end and not before, and then has to hold in the town, at home
// and after a new start.
TEST_F(ShippedEventsTest, TheIntroductionThatHoldsBackThePayoutCanBeHeardToItsEndAfterLeavingHalfway) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    options.skipTutorials = false;
    Launch();
    const auto schedule = FirstOfEachTemplate().front();
    MoveInto(*schedule);
    // The first-time tutorials are behind the player; the event's is not.
    TutorialManager::instance().SkipAllTutorials();
    ViewManager::instance().CloseAllDialogs();
    // Skipping marked the event's introduction as finished along with the rest, so its flag alone
    // is taken back. The dialogs are closed first, so that no earlier narrator is mistaken for the
    // event's.
    UserManager::instance().SetFlag(TutorialManager::FLAG_PREFIX + std::string(TutorialName::EventIntro), false);
    const auto finished = [] { return TutorialManager::instance().IsTutorialFinished(TutorialName::EventIntro); };
    const auto speaking = [] {
        const BaseDialog* dialog = ViewManager::instance().activeDialog();
        return dialog && dialog->As<NarratorDialog>();
    };
    ASSERT_FALSE(finished());

    // Away before the end of it: it is still owed, in the main game as in the event.
    Enter(schedule->name);
    ASSERT_TRUE(game().WaitUntil(speaking));
    Leave();
    EXPECT_FALSE(finished());

    Enter(schedule->name);
    ASSERT_TRUE(game().WaitUntil(speaking));
    // The narrator is compared with the one the town's template names, as a main game speaker on
    // the same dialog would otherwise pass for the event's.
    const auto* narrator = dynamic_cast<NarratorDialog*>(ViewManager::instance().activeDialog());
    EXPECT_EQ(narrator->options()->narratorOptions->narratorName,
              events().GetTemplateConfig(schedule->templateName)->narratorName);
    // Taps until the narrator falls silent, and ten times at the most, so that an introduction
    // which does not move on fails below and does not hang the test. The waits leave time for a
    // line to be set and for the next one to come.
    for (int tap = 0; tap < 10 && speaking(); ++tap) {
        game().Wait(2);
        game().Tap("NarratorDialog");
        game().Wait(1);
    }
    EXPECT_FALSE(speaking());
    EXPECT_TRUE(finished());
    Leave();
    EXPECT_TRUE(finished()) << "the main game knows it is over";
    // A second launch shows that the end of the introduction was saved and not just remembered
    // while the game ran.
    Launch();
    EXPECT_TRUE(finished());
}

TEST_F(ShippedEventsTest, AMainGameTutorialCutShortByTheSwitchIsNotHeardInTheEventAndResumesAfterIt) {
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    options.skipTutorials = false;
    // The save is written inside Launch, before the game reads it. Three first-time tutorials are
    // marked as done and the prestige level is raised, which leaves the map's tutorial as the one
    // to start.
    Launch([] {
        StoredSave::Write(R"({"prestigeModel": {"prestigeLevel": 4},
            "flags": {"tutorial_FTUETutorialIntroduction": true, "tutorial_FTUETutorialAutomation": true,
                      "tutorial_FTUETutorialWorker": true}})");
    });
    // A dialog that is on its way out is still in the scene for a while and would count as a
    // speaker, so those that are closing are left out.
    const auto speakers = [] {
        std::vector<std::string> names;
        for (const NarratorDialog* dialog : Scene::Current().root().GetComponentsInChildren<NarratorDialog>())
            if (!dialog->closing())
                names.push_back(dialog->options()->narratorOptions->narratorName);
        return names;
    };
    const TutorialManager& tutorials = TutorialManager::instance();
    ASSERT_TRUE(game().WaitUntil([&] { return tutorials.IsTutorialActive(TutorialName::FTUEMap); }, 30));
    ASSERT_TRUE(game().WaitUntil([&] { return !speakers().empty(); }, 30));
    // The name is noted while the main game's narrator is speaking, so the test does not depend on
    // who that is.
    const std::string steward = speakers().front();

    const auto schedule = FirstOfEachTemplate().front();
    MoveInto(*schedule);
    Enter(schedule->name);
    // A few seconds give a late narrator the time to turn up; looking at once would prove little.
    game().Wait(5);
    EXPECT_FALSE(tutorials.IsTutorialActive(TutorialName::FTUEMap));
    EXPECT_THAT(speakers(), Not(Contains(steward))) << "the main game's narrator stays in the main game";

    Leave();
    EXPECT_TRUE(game().WaitUntil([&] { return tutorials.IsTutorialActive(TutorialName::FTUEMap); }, 30));
    // Exactly one speaker is expected, so a second dialog left over from before the switch would
    // fail here as well.
    EXPECT_TRUE(game().WaitUntil([&] { return speakers() == std::vector{steward}; }, 30));
    EXPECT_FALSE(tutorials.IsTutorialFinished(TutorialName::FTUEMap));
}

TEST_F(ShippedEventsTest, TheExpeditionsFindOfTheDayWaitsForTheMainGame) {
    OfferTheExpeditionAsShipped();
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    // Past the first-time tutorials, which open the expedition.
    options.skipTutorials = false;
    // With these three tutorials done from the start, the test reaches the expedition without
    // playing through them.
    Launch([] {
        StoredSave::Write(R"({"flags": {"tutorial_FTUETutorialIntroduction": true,
            "tutorial_FTUETutorialAutomation": true, "tutorial_FTUETutorialWorker": true}})");
    });
    const ExpeditionManager& expedition = ExpeditionManager::instance();
    // The class names of the dialogs that stand in the scene, whether or not they are on top, so
    // that one waiting under another is found too. Those already closing are left out.
    const auto shown = [] {
        std::vector<std::string> names;
        for (const BaseDialog* dialog : Scene::Current().root().GetComponentsInChildren<BaseDialog>())
            if (!dialog->closing())
                names.push_back(dialog->className());
        return names;
    };
    // Whatever the start offers, the player leaves the day's find for later.
    game().WaitUntil([&] { return ViewManager::instance().IsActiveDialog("ExpeditionDialog"); }, 10);
    // Closing is not claiming, so the find stays open. The assertion that follows makes sure of
    // that, since the rest of the test means nothing if there is no find left to hold back.
    ViewManager::instance().CloseAllDialogs();
    ASSERT_TRUE(expedition.ShouldShowPopup());

    const auto schedule = FirstOfEachTemplate().front();
    MoveInto(*schedule);
    // The event's introduction is behind the player too.
    TutorialManager::instance().SkipAllTutorials();
    Enter(schedule->name);
    // Skipped a second time, because the town brings its own tutorials with it and these are known
    // only after it has been entered.
    TutorialManager::instance().SkipAllTutorials();
    ViewManager::instance().CloseAllDialogs();
    EXPECT_FALSE(expedition.ShouldShowPopup());
    // The end of a welcome back, where the main game offers its find.
    IdleManager::instance().OnProcessOfflineComplete();
    game().Wait(2);
    // The daily reward's dialog is named too, so the end of a welcome back may bring up neither of
    // the two inside a town.
    EXPECT_THAT(shown(), AllOf(Not(Contains("ExpeditionDialog")), Not(Contains("ClaimDailyRewardDialog"))));

    Leave();
    EXPECT_TRUE(expedition.ShouldShowPopup()) << "still waiting for the player in the main game";
}

} // namespace
