// The tiered leaderboard as it ships, inside the running event and from the main game: which pages it shows in which
// order, its title and arrows, and the player's tier marked on the rewards page.
#include "events/leaderboards/views/TieredLeaderboardDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "events/UserEventManager.h"
#include "events/crafting/views/CraftingDialog.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/LeaderboardModel.h"
#include "events/leaderboards/ProgressionLeaderboardHelper.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/LeaderboardPage.h"
#include "events/leaderboards/views/ProgressionLeaderboardEntryCell.h"
#include "events/leaderboards/views/TieredLeaderboardTierCell.h"
#include "events/leaderboards/views/TieredRewardsPage.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "services/backend/PlayFabManager.h"
#include "support/GameTest.h"
#include "support/ListRows.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialogFrame.h"

using namespace testing;

namespace {

// Each test launches the game first and then opens the dialog through Open(), entering the running
// event in between unless it is about the main game. The options and config patches have to stand
// before Launch().
class TieredLeaderboardDialogTest : public GameTest {
protected:
    TieredLeaderboardDialogTest() {
        options.skipTutorials = true;
        OfferTheEventsAsShipped();
        MeetRivalsAsShipped();
        // The fixed start date keeps the choice among the shipped schedules the same on whatever
        // day the tests run.
        options.now = static_cast<double>(DateTime::Parse("2026-12-23T12:00:00Z")->unixSeconds);
        PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    }

    // The ASSERT macros return from the function they stand in, so this helper has to be void, and
    // a failed step here ends the helper but not the test that called it.
    void EnterTheRunningEvent() {
        UserEventManager& events = UserEventManager::instance();
        const auto schedule = events.GetEligibleScheduleConfig();
        ASSERT_TRUE(schedule);
        // The clock moves to a day (86400 seconds) after the event's start, and max keeps it from
        // ever being turned back when the game is already later than that.
        TimeManager::instance().SetServerTime(
            std::max<int>(TimeManager::instance().GetServerTime(), schedule->GetStartTimestamp() + 86400));
        ASSERT_TRUE(game().WaitUntil([&] { return events.CanActivateEvent(schedule->name); }));
        const RoutineHandle run =
            GameManager::instance().StartRoutine(GameManager::instance().SwitchModeToUserEvent(schedule->name));
        // The routine's end alone is not enough: the game also has to report itself ready before
        // the mode is checked and dialogs are touched.
        ASSERT_TRUE(game().WaitUntil([&] { return !run.running() && GameManager::IsReady(); }));
        ASSERT_EQ(GameModeRecord::current().gameMode, GameMode::UserEvent);
        // Dialogs that come up on entering would otherwise lie over the leaderboard the test is
        // about to open.
        ViewManager::instance().CloseAllDialogs();
        game().Wait(1);
    }

    /// The dialog on a model of the player in `tier`.
    TieredLeaderboardDialog& Open(int tier) {
        std::shared_ptr<LeaderboardModel> model;
        // The helper's result is judged by the pointer alone. Where it fills in no model, a blank
        // one takes its place, so the dialog can be opened with the same tier, rank and size in
        // either mode.
        ProgressionLeaderboardHelper::TryGetTieredLeaderboardModel(model);
        if (!model)
            model = std::make_shared<LeaderboardModel>();
        model->SetPlayerLeaderboardTier(tier);
        // Ranks count from 0, so this is the fifth place of 200, a player who does have a place to
        // show.
        model->SetPlayerLeaderboardRank(4);
        model->SetPlayerLeaderboardSize(200);
        auto* dialog = ViewManager::instance().StackDialog<TieredLeaderboardDialog>(false);
        // The method returns a reference and so cannot use ASSERT, which needs a void function;
        // the exception ends the test instead.
        if (!dialog)
            throw std::runtime_error("the tiered leaderboard did not open");
        dialog->Populate({model});
        game().Wait(1);
        return *dialog;
    }

    static std::string Title(const TieredLeaderboardDialog& dialog) {
        // A dialog with a frame shows its title there, and one without uses its own label. With
        // neither label the title reads as empty, which fails a comparison instead of crashing.
        const Label* title = dialog.frame() ? dialog.frame()->titleText.get() : dialog.titleText.get();
        return title ? title->plainText() : std::string();
    }

    static std::vector<const BaseDialogPage*> Pages(const TieredLeaderboardDialog& dialog) {
        // Plain pointers let ElementsAre compare the scroller's pages, order included, with what
        // the dialog's page accessors return.
        std::vector<const BaseDialogPage*> pages;
        for (const auto& page : dialog.pages())
            pages.push_back(page.get());
        return pages;
    }

    /// The tiers whose "your tier" mark is on.
    static std::vector<int> Marked(const TieredRewardsPage& page) {
        std::vector<int> marked;
        // A page without a list gives an empty result. The tiers are read from the cells' data, so
        // the answer does not depend on the order in which the cells stand.
        if (page.cellLayout)
            for (const auto* cell : page.cellLayout->GetCells())
                if (cell->playerIndicatorToggle && cell->playerIndicatorToggle->isOn && cell->data)
                    marked.push_back(cell->data->tierIndex);
        return marked;
    }
};

TEST_F(TieredLeaderboardDialogTest, InsideTheEventTheListComesFirstUnlessThePlayerIsInTheTopTier) {
    Launch();
    EnterTheRunningEvent();
    const int top = ProgressionLeaderboardManager::instance().GetLeaderboardTopTierIndex();
    // The first half opens the dialog in tier 1, which must lie below the top tier for the
    // three-page layout to apply.
    ASSERT_GE(top, 2) << "the shipped tiers";

    TieredLeaderboardDialog& dialog = Open(1);
    EXPECT_THAT(Pages(dialog),
                ElementsAre(dialog.eventLeaderboardPage(), dialog.rewardsPage(), dialog.topTierLeaderboardPage()));
    // The index counts from 0, so three pages end at 2 and the two pages of a top-tier player end
    // at 1.
    EXPECT_EQ(dialog.lastPageIndex(), 2);
    ASSERT_TRUE(dialog.eventLeaderboardPage() && dialog.rewardsPage() && dialog.topTierLeaderboardPage());
    EXPECT_EQ(dialog.pagination->childCount(), 3);
    EXPECT_EQ(Title(dialog), "COPPER LEAGUE");
    EXPECT_FALSE(dialog.prevButton->node().activeSelf()) << "on the first page";
    EXPECT_TRUE(dialog.nextButton->node().activeSelf());
    EXPECT_TRUE(dialog.refreshButton->node().activeSelf()) << "a list has one";
    EXPECT_FALSE(Marked(*dialog.rewardsPage()).empty()) << "the tiers are listed";

    dialog.pageScroller->GoToPage(1);
    // The wait lets the scroller come to rest, because the title, arrows and position are checked
    // for the page it arrives at.
    game().Wait(1.5);
    EXPECT_EQ(Title(dialog), "LEAGUE REWARDS");
    EXPECT_FALSE(dialog.refreshButton->node().activeSelf()) << "the rewards page has none";
    EXPECT_TRUE(dialog.positionText->node().activeInHierarchy()) << "the place in the player's own league";
    dialog.pageScroller->GoToPage(2);
    game().Wait(1.5);
    EXPECT_TRUE(dialog.prevButton->node().activeSelf());
    EXPECT_FALSE(dialog.nextButton->node().activeSelf()) << "on the last page";
    EXPECT_FALSE(dialog.positionText->node().activeInHierarchy()) << "the top league's list holds no place of theirs";
    // Coming back from the last page shows that the position text is switched on again and not
    // just hidden once.
    dialog.pageScroller->GoToPage(1);
    game().Wait(1.5);
    EXPECT_TRUE(dialog.positionText->node().activeInHierarchy());
    // The first dialog is closed before another is opened, so the second builds its pages afresh
    // for the new tier.
    dialog.Close(true);
    game().Wait(1);

    TieredLeaderboardDialog& best = Open(top);
    // For a player in the top tier their own list and the top tier's list are the same, so the
    // separate page is left out and the top tier's list comes first.
    EXPECT_EQ(best.eventLeaderboardPage(), nullptr);
    EXPECT_THAT(Pages(best), ElementsAre(best.topTierLeaderboardPage(), best.rewardsPage()));
    EXPECT_EQ(best.lastPageIndex(), 1);
    EXPECT_EQ(best.pagination->childCount(), 2) << "one dot fewer";
    EXPECT_TRUE(best.positionText->node().activeInHierarchy()) << "the top league is the player's own";
}

// The shield of the player's league turns to the leagues' rewards, and from there back to the player's own list.
TEST_F(TieredLeaderboardDialogTest, TheLeaguesShieldTurnsBetweenThePlayersListAndTheRewards) {
    Launch();
    EnterTheRunningEvent();
    const int top = ProgressionLeaderboardManager::instance().GetLeaderboardTopTierIndex();
    // Each list holds the page expected after each tap. In tier 1 the pages are own list 0,
    // rewards 1 and top list 2, so taps from page 0 lead to 1, 0 and 1. In the top tier the own
    // list is page 0 and the rewards page 1, so two taps go there and back.
    const std::pair<int, std::vector<int>> cases[] = {{1, {1, 0, 1}}, {top, {1, 0}}};
    for (const auto& [tier, pages] : cases) {
        TieredLeaderboardDialog& dialog = Open(tier);
        for (const int page : pages) {
            game().Tap("TierIcon");
            game().Wait(1.5);
            EXPECT_EQ(dialog.pageScroller->currentPage(), page) << "in tier " << tier;
        }
        // Only a player below the top tier has a page 2. The tap there leads to the rewards, not
        // back to the player's own list.
        if (tier != top) {
            dialog.pageScroller->GoToPage(2);
            game().Wait(1.5);
            game().Tap("TierIcon");
            game().Wait(1.5);
            EXPECT_EQ(dialog.pageScroller->currentPage(), 1) << "from the top league's list to the rewards";
        }
        // Closing the dialog leaves a single TierIcon for the next round's taps to find.
        dialog.Close(true);
        game().Wait(1);
    }
}

TEST_F(TieredLeaderboardDialogTest, TheRewardsPageMarksThePlayersTierAsTheTierDataSaysIt) {
    Launch();
    EnterTheRunningEvent();
    TieredLeaderboardDialog& dialog = Open(1);
    TieredRewardsPage* rewards = dialog.rewardsPage();
    ASSERT_TRUE(rewards);
    // The same name has to pick the model and go to the callback, since the page is told only the
    // name of the board whose data arrived.
    const std::string name = ProgressionLeaderboardManager::instance().GetLeaderboardName(true, true);
    const auto model = LeaderboardManager::instance().GetLeaderboardModel(name, true);
    // The order 2, 0, 1 moves the mark both down and up. ElementsAre with one value fails if the
    // former mark stays on as well as if the new one is missing.
    for (const int tier : {2, 0, 1}) {
        model->SetPlayerLeaderboardTier(tier);
        // The callback is called by hand in place of a backend answer; the page then reads the
        // tier just written to the model.
        rewards->OnGetPlayerTierDataSuccess(name);
        EXPECT_THAT(Marked(*rewards), ElementsAre(tier)) << "one mark at a time";
    }
}

// A share of the group is told only of a player who has a place in it; before the first mark the page says so.
TEST_F(TieredLeaderboardDialogTest, TheRewardsPageTellsTheShareOfTheGroupOnlyOnceThePlayerHasAPlace) {
    Launch();
    EnterTheRunningEvent();
    TieredLeaderboardDialog& dialog = Open(0);
    TieredRewardsPage* rewards = dialog.rewardsPage();
    ASSERT_TRUE(rewards && rewards->tierDataText);
    const std::string name = ProgressionLeaderboardManager::instance().GetLeaderboardName(true, true);
    const auto model = LeaderboardManager::instance().GetLeaderboardModel(name, true);
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string noPlace = texts.GetText("LeaderboardDescription_TieredLeaderboardNoPlace");
    // The backend ranks a player without a score past the group's last place, at its size.
    const std::vector<std::tuple<int, int, bool>> cases = {
        {4, 200, true}, {0, 50, true}, {49, 50, true}, {50, 50, false}, {-1, 50, false}};
    // A place exists when the rank is at least 0 and below the size: rank 49 of 50 is the last
    // place, rank 50 of 50 is none. Both checks compare two truths, so the no-place text must
    // appear without a place and must be gone with one.
    for (const auto& [rank, size, placed] : cases) {
        model->SetPlayerLeaderboardRank(rank);
        model->SetPlayerLeaderboardSize(size);
        rewards->OnGetPlayerTierDataSuccess(name);
        const std::string shown = rewards->tierDataText->plainText();
        EXPECT_EQ(shown == noPlace, !placed) << "rank " << rank << " of " << size << ": " << shown;
        EXPECT_EQ(shown.find('%') != std::string::npos, placed) << "rank " << rank << " of " << size;
    }
}

// A row far down is brought to the middle; one that shows with the list at its top leaves the first rows whole.
TEST_F(TieredLeaderboardDialogTest, TheEventsListScrollsToThePlayersRow) {
    Launch();
    EnterTheRunningEvent();
    const std::string player = PlayFabManager::instance().playFabId();
    const std::string name = ProgressionLeaderboardManager::instance().GetLeaderboardName(true, true);
    // Each case gives the player's place and the lowest and highest scroll position allowed, where
    // 1 is the list's top and 0 its foot. The middle of row 30 of 50 lies 29.5 rows down, about
    // 0.41 up from the foot, inside 0.2 to 0.6. Row 6 must leave the list exactly at 1.
    const std::tuple<int, float, float> cases[] = {{30, 0.2f, 0.6f}, {6, 1, 1}};
    for (const auto& [place, lowest, highest] : cases) {
        LeaderboardEntries entries;
        for (int position = 1; position <= 50; ++position) {
            auto entry = std::make_shared<LeaderboardEntryModel>();
            // The row is recognised as the player's by its id, so exactly one entry carries the
            // real id and the others get made-up ones.
            entry->playFabId = position == place ? player : "RIVAL" + std::to_string(position);
            entry->displayName = "Rival " + std::to_string(position);
            entry->position = position;
            entries.push_back(entry);
        }
        // The entries go into the model before the dialog opens, because the page fills its list
        // from what the client already holds and the scroll position is read after that.
        LeaderboardManager::instance().GetLeaderboardModel(name, true)->SetGlobalEntries(entries);

        TieredLeaderboardDialog& dialog = Open(1);
        LeaderboardPage* list = dialog.eventLeaderboardPage();
        ASSERT_TRUE(list && list->scrollRect && list->cellLayout);
        EXPECT_EQ(list->cellLayout->GetCellCount(), 50) << "from what the client holds";
        const float at = list->scrollRect->normalizedPosition().y;
        EXPECT_GE(at, lowest) << "the player's row is " << place << " of 50";
        EXPECT_LE(at, highest) << "the player's row is " << place << " of 50";
        ViewManager::instance().CloseAllDialogs();
        game().Wait(1);
    }
}

TEST_F(TieredLeaderboardDialogTest, AnEmptyListSendsThePlayerToCraftingInPlaceOfTheLeaderboard) {
    Launch();
    EnterTheRunningEvent();
    TieredLeaderboardDialog& dialog = Open(1);
    LeaderboardPage* list = dialog.eventLeaderboardPage();
    ASSERT_TRUE(list && list->leaderboardEmptyText && list->goToCraftingButton);
    const std::string name = ProgressionLeaderboardManager::instance().GetLeaderboardName(true, true);
    // The model is emptied after the dialog is open, so the page changes only once the success
    // callback below makes it read the model again.
    LeaderboardManager::instance().GetLeaderboardModel(name, true)->SetGlobalEntries(LeaderboardEntries());
    list->OnGetLeaderboardSuccess(name);
    EXPECT_TRUE(list->leaderboardEmptyText->node().activeSelf());
    EXPECT_EQ(list->leaderboardEmptyText->plainText(),
              "Nobody has scored yet. Craft to earn points and take the first place!");
    EXPECT_TRUE(list->goToCraftingButton->node().activeSelf());

    // The handle tests false once the dialog is gone, whereas the plain reference would dangle
    // after the click. The leading :: is needed because gmock has a testing::Ref of its own, which
    // the using directive brings in.
    const ::Ref<TieredLeaderboardDialog> leaderboard = &dialog;
    list->OnGoToCraftingButtonClicked();
    game().Wait(1);
    BaseDialog* top = ViewManager::instance().activeDialog();
    EXPECT_TRUE(top && top->As<EventCraftingDialog>());
    EXPECT_FALSE(leaderboard) << "the leaderboard closed first";
}

// EnterTheRunningEvent() is left out on purpose: the mode, not the tier, is what removes the
// player's own list here.
TEST_F(TieredLeaderboardDialogTest, FromTheMainGameTheRewardsComeBeforeTheTopTier) {
    Launch();
    TieredLeaderboardDialog& dialog = Open(1);
    EXPECT_EQ(dialog.eventLeaderboardPage(), nullptr);
    EXPECT_THAT(Pages(dialog), ElementsAre(dialog.rewardsPage(), dialog.topTierLeaderboardPage()));
    EXPECT_EQ(dialog.pagination->childCount(), 2);
    EXPECT_EQ(Title(dialog), "LEAGUE REWARDS");
    EXPECT_FALSE(dialog.tierIconButton->interactable) << "the main game holds no list of the player's league";
}

// The low landscape list opens on whole leagues, the foot falling between two headers; a league opened on it comes to
// the list's top with its header and shows its first places whole beneath it, the foot again between two rows,
// whichever league is opened.
TEST_F(TieredLeaderboardDialogTest, InLandscapeTheListShowsWholeLeaguesAndAnOpenedLeagueItsHeaderAndWholePlaces) {
    // The platform has to be chosen before Launch(), as the layout under test is the landscape
    // one.
    options.game.platform = Platform::Web;
    Launch();
    EnterTheRunningEvent();
    TieredRewardsPage* rewards = Open(2).rewardsPage();
    ASSERT_TRUE(rewards && rewards->scrollRect);
    const auto* leagues = dynamic_cast<TieredLeaderboardTierCellLayout*>(rewards->cellLayout.get());
    ASSERT_TRUE(leagues);
    // The list must be longer than its view; otherwise no row could be cut and the checks below
    // would prove nothing.
    ASSERT_GE(leagues->GetCells().size(), 4u) << "more leagues than the list holds";
    // The content moves as the list scrolls while its parent, the window it is seen through, stays
    // put, so these bounds can be read once and reused.
    const Rect shown = rewards->scrollRect->content->parent()->worldBounds();
    // The rows shown whole; a row that either edge of the list cuts fails.
    const auto wholeRows = [&](const std::string& state) {
        int whole = 0;
        for (const TieredLeaderboardTierCell* league : leagues->GetCells()) {
            // A league counts as its header, taken from the background, plus its places while
            // their list is showing. Places of a closed league are left out.
            std::vector<const Node*> rows{&league->background->node()};
            if (league->subTierCellLayout->node().activeInHierarchy())
                for (const auto* place : league->subTierCellLayout->GetCells())
                    rows.push_back(&place->node());
            for (const Node* row : rows) {
                const Rect bounds = row->worldBounds();
                // EdgeThrough gives a value only when an edge of the list runs through the row;
                // rows wholly inside or wholly outside pass. ShowsWhole then adds one for each row
                // that is inside.
                const std::optional<float> cut = EdgeThrough(bounds, shown);
                EXPECT_FALSE(cut) << state << ": a row of " << league->label->plainText() << " is cut at "
                                  << cut.value_or(0);
                whole += ShowsWhole(bounds, shown);
            }
        }
        return whole;
    };
    EXPECT_GE(wholeRows("none open"), 3) << "three leagues' headers";
    // Each league is opened in turn, down to the last, where the least content remains below to
    // bring its header up to the list's top.
    for (TieredLeaderboardTierCell* opened : leagues->GetCells()) {
        const std::string name = opened->label->plainText();
        opened->headerToggle->SetIsOn(true);
        game().Wait(0.5);
        // The header's upper edge has to meet the upper edge of the list, with half a unit allowed
        // for rounding.
        EXPECT_NEAR(opened->background->node().worldBounds().max().y, shown.max().y, 0.5) << name;
        EXPECT_GE(wholeRows(name + " open"), 3) << name << ": the header and two places";
    }
}

} // namespace
