// The expedition's dialog and cells over a small expedition of their own.
#include <fmt/core.h>

#include "content/text/LocalizationManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteEffects.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/expedition/ExpeditionShopItemConfig.h"
#include "meta/expedition/views/ClaimDailyRewardDialog.h"
#include "meta/expedition/views/DailyRewardInfoDialogs.h"
#include "meta/expedition/views/ExpeditionDialog.h"
#include "playtest/StoredSave.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/views/ShopScreen.h"
#include "support/GameTest.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "ui/progress/ProgressBarBehaviour.h"

namespace {

// In seconds, the same length as the `away 86400` that some tests run.
constexpr int DAY = 86'400;
// Start dates are counted back from this moment, so the day indices hold only while the launched
// game's clock begins here.
constexpr int NOW = 1'800'000'000;
// Both courses have six days, so the last day has index 5.
constexpr int DAYS = 6;

/// A day of the course as saved: "" is not yet reached, "C" claimed, "M" missed.
std::string SavedDay(char state) {
    // A claimed day needs the flag as well as the state. Any other character gives an empty
    // object, which leaves it to the game to work out on launch whether the day is missed,
    // claimable or blocked.
    switch (state) {
    case 'C':
        return R"({"claimedReward": true, "state": "Claimed"})";
    case 'M':
        return R"({"state": "Missed"})";
    default:
        return "{}";
    }
}

// Builds a configuration and a save for a chosen day, launches the game with them and gives short
// ways to the dialog, its first course and its day cells.
class ExpeditionDialogTest : public GameTest {
protected:
    // The configuration is set here, ahead of any launch, so a test can still change options or
    // patch more of it before it calls StartOnDay.
    ExpeditionDialogTest() {
        std::string days;
        // Doubled braces come out of fmt as single ones, and the first placeholder puts a comma
        // before each day but the first. Buying a day back costs 5 Premium and its reward set adds
        // 0, so that purchase brings no currency of its own.
        for (int day = 0; day < DAYS; ++day)
            days += fmt::format(R"({}{{"reward": {{"$type": "RewardShopItemConfig", "name": "ExpeditionTestDay"}},
                "buyShopItem": {{"$type": "RewardShopItemConfig", "name": "ExpeditionTestBuy",
                                 "resourceCostName": "Premium", "resourceCostAmount": 5}}}})",
                                day ? "," : "");
        const std::string course = fmt::format(
            R"({{"milestoneReward": {{"$type": "RewardShopItemConfig", "name": "ExpeditionTestMilestone"}},
                 "days": [{}]}})",
            days);
        // The same text serves for both courses. Two saves allow two missed days to be bought
        // back.
        SetConfig("ExpeditionConfig", fmt::format(R"({{"saves": 2, "courses": [{}, {}]}})", course, course));
        PatchConfig("RewardsConfig", R"({"rewardSets": {
            "ExpeditionTestDay": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 3}],
            "ExpeditionTestBuy": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 0}],
            "ExpeditionTestMilestone": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 20}]}})");
    }

    /// Launches with the first course started `dayIndex` days ago, its days as `days` says, and the milestone as given.
    void StartOnDay(int dayIndex, const std::string& days, bool milestoneClaimed = false) {
        std::string saved;
        // `days` may be shorter than the course: the days after its end get a blank, which
        // SavedDay turns into an empty object. "C" therefore means day 0 claimed and five days
        // left open.
        for (int day = 0; day < DAYS; ++day)
            saved += (day ? "," : "") + SavedDay(day < int(days.size()) ? days[size_t(day)] : ' ');
        // The second course has neither a start date nor day states, so it is one that has not
        // begun.
        std::string blocked;
        for (int day = 0; day < DAYS; ++day)
            blocked += day ? ",{}" : "{}";
        // The extra 600 seconds put the clock ten minutes into the day, clear of its edge. For day
        // 4 the course is 346,200 seconds old, which is four whole days and 600 seconds.
        const std::string save = fmt::format(
            R"({{"expeditionModel": {{"currentCourse": 0, "courses": [
                {{"startDate": {}, "saves": 2, "claimedMilestoneReward": {}, "days": [{}]}},
                {{"saves": 2, "days": [{}]}}]}}}})",
            NOW - dayIndex * DAY - 600, milestoneClaimed ? "true" : "false", saved, blocked);
        Launch([save] { StoredSave::Write(save); });
    }

    // The helper returns null when it opens nothing, for instance while the expedition is already
    // open. Throwing ends the test there with a clear message. The dialog returned need not be on
    // top, since the claim of a waiting day opens above it.
    static ExpeditionDialog& Open() {
        ExpeditionDialog* dialog = DialogHelper::DisplayExpeditionDialog(false);
        if (!dialog)
            throw std::runtime_error("the expedition did not open");
        return *dialog;
    }
    // `at` throws on an empty list, so a dialog without cells fails the test instead of crashing
    // it.
    static CourseCell& FirstCourse(ExpeditionDialog& dialog) { return *dialog.GetCells().at(0); }
    static std::vector<DayCell*> Days(ExpeditionDialog& dialog) { return FirstCourse(dialog).GetDayCells(); }
    static BaseDialog* Top() { return ViewManager::instance().activeDialog(); }
    // A node that is not there counts as not shown.
    static bool Shown(const Ref<Node>& node) { return node && node->activeSelf(); }
};

// Checks one course that holds the four states side by side, so the look of each can be compared
// within a single dialog.
TEST_F(ExpeditionDialogTest, DaysShowTheirStatesAndOnlyTheFirstMissedDaysCanBeBoughtBack) {
    // Claimed on day 0, away for three days: days 1 to 3 missed, today claimable, the last two still ahead.
    StartOnDay(4, "C");
    ExpeditionDialog& dialog = Open();
    const std::vector<DayCell*> days = Days(dialog);
    ASSERT_EQ(days.size(), size_t(DAYS));

    // The expected colours are read from a cell's own fields, so a change of palette does not
    // break the test, while a mix-up between states does.
    const DayCell& sample = *days[0];
    const std::pair<DayState, Color> expected[] = {
        {DayState::Claimed, sample.dayButtonColorClaimed},   {DayState::Missed, sample.dayButtonColorMissed},
        {DayState::Missed, sample.dayButtonColorMissed},     {DayState::Missed, sample.dayButtonColorMissed},
        {DayState::Claimable, sample.dayButtonColorCurrent}, {DayState::Blocked, sample.dayButtonColorBlocked},
    };
    for (int day = 0; day < DAYS; ++day) {
        SCOPED_TRACE(day);
        const DayCell& cell = *days[size_t(day)];
        EXPECT_EQ(cell.data->dayModel->state, expected[day].first);
        EXPECT_EQ(cell.containerImage->color, expected[day].second);
        // Two saves: the first two missed days, and not the third.
        EXPECT_EQ(Shown(cell.buyWithHardCurrency), day == 1 || day == 2);
        // Day 4 is today and the one reward that can be taken. Missed days go through their
        // purchase button instead.
        EXPECT_EQ(cell.rewardButton->interactable, day == 4);
        EXPECT_EQ(cell.checkMark->node().activeSelf(), day == 0);
    }
    // Labels count from 1, so index 1 reads "Day 2", and today's number gives way to the word.
    EXPECT_EQ(days[1]->day->text, "Day 2");
    EXPECT_EQ(days[4]->day->text, "Today");
    EXPECT_EQ(days[4]->node().size(), days[4]->currentDaySize);
    EXPECT_EQ(days[3]->node().size(), days[3]->normalSize);
    EXPECT_EQ(days[4]->dayBannerImage->color, days[4]->dayBannerColorCurrent);
    // Without a boost the premium rewards are locked, and offer the boost.
    EXPECT_TRUE(Shown(days[5]->premiumRewardLockImage));
    EXPECT_TRUE(days[5]->premiumRewardButton->interactable);
    // The handler is called directly. With the lock on, it must ask about the boost and give no
    // reward.
    days[5]->OnPremiumRewardClick();
    const auto* upsell = dynamic_cast<ConfirmDialog*>(Top());
    ASSERT_NE(upsell, nullptr);
    EXPECT_EQ(upsell->messageText->text, LocalizationManager::instance().GetText("Expedition_Boost_Upsell"));
}

// The lantern is sold in the shop: the expedition comes back when the player leaves it, by the bar or the back key.
TEST_F(ExpeditionDialogTest, TheShopOpenedForTheLanternLeadsBackToTheExpedition) {
    // Today is already claimed, so no claim dialog covers the expedition.
    StartOnDay(0, "C");
    // Checks both ends of a visit: the shop is the active screen before `leave`, and afterwards no
    // screen is left and the expedition is on top again. The waits give the change of views time
    // to finish. An ASSERT that fails in here leaves only the lambda, not the test.
    const auto leaveShopBy = [this](const std::function<void()>& leave) {
        game().Wait(0.5);
        ASSERT_NE(dynamic_cast<ShopScreen*>(ViewManager::instance().activeScreen()), nullptr);
        leave();
        game().Wait(0.5);
        EXPECT_EQ(ViewManager::instance().activeScreen(), nullptr);
        EXPECT_NE(dynamic_cast<ExpeditionDialog*>(Top()), nullptr);
    };
    Open().OnPremiumButtonClicked();
    leaveShopBy([this] { game().Tap("MenuButton"); });
    // A locked treasure's question leads there too.
    auto* dialog = dynamic_cast<ExpeditionDialog*>(Top());
    ASSERT_NE(dialog, nullptr);
    // Taken from the dialog that is on top now, not from the one opened before the visit to the
    // shop.
    Days(*dialog)[3]->OnPremiumRewardClick();
    auto* upsell = dynamic_cast<ConfirmDialog*>(Top());
    ASSERT_NE(upsell, nullptr);
    upsell->OnAcceptButtonClick();
    leaveShopBy([this] { game().Run("key escape"); });
}

// Progress toward the chest depends on claimed days, so with two claims the bar stays at 2
// although today is already the sixth day.
TEST_F(ExpeditionDialogTest, TheChestsBarCountsTheDaysClaimedNotThoseGoneBy) {
    // Claimed, missed, claimed, missed, missed, and today waits: two of six toward the chest.
    StartOnDay(5, "CMCMM");
    CourseCell& course = FirstCourse(Open());
    ASSERT_TRUE(course.milestoneProgressBar && course.currentValueProgressBar);
    EXPECT_EQ(course.milestoneProgressBar->currentValue(), 2);
    EXPECT_EQ(course.milestoneProgressBar->maxValue(), DAYS);
    // This label ends after the slash, so the total is not part of its text.
    EXPECT_EQ(course.currentValueProgressBar->text, "2 / ");
}

TEST_F(ExpeditionDialogTest, TodayOnceClaimedIsDrawnAtNormalSizeInTheClaimedColours) {
    StartOnDay(2, "CMC");
    ExpeditionDialog& dialog = Open();
    // Nothing waits, so no claim dialog opens.
    EXPECT_EQ(Top(), &dialog);
    // Index 2 is today. It keeps the word "Today", but the larger size and the current colours are
    // for a day that still waits.
    const DayCell& today = *Days(dialog).at(2);
    EXPECT_EQ(today.day->text, "Today");
    EXPECT_EQ(today.node().size(), today.normalSize);
    EXPECT_EQ(today.containerImage->color, today.dayButtonColorClaimed);
    EXPECT_EQ(today.dayBannerImage->color, today.dayBannerColorClaimed);
}

// The lantern lit after today's claim brings the extras of the days ahead; those of the days claimed read as gone by.
TEST_F(ExpeditionDialogTest, AfterTheLanternIsLitTheExtrasOfDaysAlreadyClaimedReadAsGoneBy) {
    StartOnDay(2, "CMC");
    // The boost starts after days 0 and 2 were claimed without it. The dialogs are closed and
    // opened again so that the cells are drawn with the boost active.
    ExpeditionManager::instance().ActivatePremium(4);
    ViewManager::instance().CloseAllDialogs();
    game().Wait(0.5);
    const std::vector<DayCell*> days = Days(Open());
    for (const int claimed : {0, 2}) {
        EXPECT_LT(days[size_t(claimed)]->premiumRewardIcon->color.a, 1.0f) << claimed;
        EXPECT_LT(days[size_t(claimed)]->premiumRewardText->color.a, 1.0f) << claimed;
        EXPECT_FALSE(days[size_t(claimed)]->premiumRewardButton->interactable) << claimed;
    }
    // Day 1 was missed but can still be bought back, and day 3 is ahead, so their extras stay at
    // full strength.
    for (const int open : {1, 3}) {
        EXPECT_EQ(days[size_t(open)]->premiumRewardIcon->color.a, 1.0f) << open;
        EXPECT_EQ(days[size_t(open)]->premiumRewardText->color.a, 1.0f) << open;
    }
}

// The three offers exclude one another in these cases. Restart needs a miss and the last day, the
// shine a perfect course with its chest waiting, and the next course a chest already taken.
TEST_F(ExpeditionDialogTest, TheCourseOffersRestartNextCourseOrTheMilestoneAsItStands) {
    struct Case {
        const char* name;
        int dayIndex;
        const char* days;
        bool milestoneClaimed;
        bool restart;
        bool next;
        bool shine;
    };
    // The booleans are, in order, the saved milestone claim and then the expected restart, next
    // and shine. The first two cases differ in the day: the same miss offers a restart on index 5
    // and not yet on index 4.
    const Case cases[] = {
        {"a miss, before the last day", 4, "CMCC", false, false, false, false},
        {"a miss, on the last day", 5, "CMCCC", false, true, false, false},
        {"perfect, the milestone waiting", 5, "CCCCCC", false, false, false, true},
        {"perfect, the milestone claimed", 5, "CCCCCC", true, false, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Launches again for each case, so nothing that one case opened reaches the next.
        StartOnDay(test.dayIndex, test.days, test.milestoneClaimed);
        ExpeditionDialog& dialog = Open();
        const CourseCell& course = FirstCourse(dialog);
        EXPECT_EQ(Shown(course.restartCourse), test.restart);
        EXPECT_EQ(Shown(course.nextCourse), test.next);
        EXPECT_EQ(course.shinyReflect->enabled(), test.shine);
        EXPECT_EQ(Shown(course.overlay), test.milestoneClaimed);
        // Only the current course is offered anything.
        const CourseCell& later = *dialog.GetCells().at(1);
        EXPECT_FALSE(Shown(later.restartCourse) || Shown(later.nextCourse) || later.shinyReflect->enabled());
    }
}

// Day 3 is open, so opening the expedition brings up the claim on top of it. The back key must not
// dismiss that claim, and another opening must neither cover it nor build a second expedition.
TEST_F(ExpeditionDialogTest, TheClaimOfTodayStaysOnTopOfTheBackKeyAndOfAnotherOpening) {
    StartOnDay(3, "CMC");
    Open();
    ASSERT_NE(dynamic_cast<ClaimDailyRewardDialog*>(Top()), nullptr);
    game().Run("key escape");
    EXPECT_NE(dynamic_cast<ClaimDailyRewardDialog*>(Top()), nullptr);
    // Null says that nothing new was opened. The line after it checks that the claim is still the
    // top dialog.
    EXPECT_EQ(DialogHelper::DisplayExpeditionDialog(false), nullptr);
    EXPECT_NE(dynamic_cast<ClaimDailyRewardDialog*>(Top()), nullptr);
}

// With today claimed the expedition itself is on top, and a second opening is refused in this
// state as well.
TEST_F(ExpeditionDialogTest, TheMilestoneOfACourseThatIsNotPerfectIsExplainedAndNotClaimed) {
    StartOnDay(2, "CMC");
    ExpeditionDialog& dialog = Open();
    ASSERT_EQ(Top(), &dialog);
    EXPECT_EQ(DialogHelper::DisplayExpeditionDialog(false), nullptr);
    // The course has a missed day, so a click on the chest leads to an explanation and leaves the
    // claim flag unset.
    FirstCourse(dialog).OnMilestoneRewardClick();
    EXPECT_NE(dynamic_cast<DailyRewardMilestoneInfoDialog*>(Top()), nullptr);
    EXPECT_FALSE(FirstCourse(dialog).data->courseModel->claimedMilestoneReward);
}

TEST_F(ExpeditionDialogTest, ThePlayerWhoComesBackTheNextDayIsOfferedTheDaysReward) {
    StartOnDay(0, "C");
    // The course was 600 seconds old at launch. With 86,400 more it is 87,000, one whole day, so
    // day 1 is due.
    game().Run("away 86400");
    game().Wait(1);
    // An absence may bring up the welcome back dialog first. It is closed if it is there, and the
    // test goes on either way.
    if (auto* welcome = dynamic_cast<ConfirmDialog*>(Top()); welcome && welcome->className() == "WelcomeBackDialog") {
        welcome->OnCloseButtonClick();
        game().Wait(1);
    }
    ASSERT_NE(dynamic_cast<ClaimDailyRewardDialog*>(Top()), nullptr);
    dynamic_cast<ConfirmDialog*>(Top())->OnAcceptButtonClick();
    game().Wait(1);
    // The claim is checked in the manager's course, not in what the dialog shows.
    const auto course = ExpeditionManager::instance().GetCurrentCourse();
    EXPECT_EQ(course->days.at(1)->state, DayState::Claimed);
}

TEST_F(ExpeditionDialogTest, AChestOfTheExpeditionShowsItsCardAndAnAbsentItemNothing) {
    StartOnDay(1, "C");
    // SetRewardButtons is static and writes to the icon and text it is handed, so any cell can
    // lend its widgets.
    DayCell& cell = *Days(Open()).at(0);
    const auto chest = [](const char* name) {
        auto item = std::make_shared<PackRewardsShopItemConfig>();
        item->name = name;
        return item;
    };
    struct Case {
        std::shared_ptr<IShopItemConfig> item;
        const char* text;
        const char* sprite;
    };
    // Three outcomes: a card chest changes text and picture, an item with nothing to show clears
    // the text and keeps the picture, and a null item touches neither, so "before" remains.
    const Case cases[] = {
        {chest("Expedition_CommonCard"), "x 1", "Card_Common"},
        {chest("Expedition_LegendaryCard"), "x 1", "Card_Legendary"},
        // Another chest of the expedition keeps the picture it had.
        {chest("Expedition_Lantern"), "x 1", "Kept"},
        {std::make_shared<ExpeditionShopItemConfig>(), "", "Kept"},
        {nullptr, "before", "Kept"},
    };
    const Sprite kept = std::make_shared<SpriteAsset>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text + std::string(" ") + test.sprite);
        // Both widgets go back to known values for each case, so a leftover from the case before
        // cannot pass for a result.
        cell.rewardIcon->sprite = kept;
        cell.rewardText->SetText("before");
        DayCell::SetRewardButtons(test.item, cell.rewardIcon, cell.rewardText);
        EXPECT_EQ(cell.rewardText->text, test.text);
        // Sprites are compared by identity: the picture counts as kept when it is still the very
        // object set above, and as changed when it is any other.
        if (std::string_view(test.sprite) == "Kept")
            EXPECT_EQ(cell.rewardIcon->sprite, kept);
        else
            EXPECT_NE(cell.rewardIcon->sprite, kept);
    }
}

TEST_F(ExpeditionDialogTest, AnOfferLeftOpenOvernightGivesWayToTheDayThatWaitsNow) {
    // Day 0 is left unclaimed, so its offer is open when the night passes.
    StartOnDay(0, "");
    Open();
    ASSERT_NE(dynamic_cast<ClaimDailyRewardDialog*>(Top()), nullptr);
    game().Run("away 86400");
    game().Wait(1);
    if (auto* welcome = dynamic_cast<ConfirmDialog*>(Top()); welcome && welcome->className() == "WelcomeBackDialog") {
        welcome->OnCloseButtonClick();
        game().Wait(1);
    }
    // Yesterday's offer is answered: it was missed, and today's is offered instead.
    game().Tap("ClaimDailyRewardDialog/AcceptButton");
    game().Wait(1);
    // The pointer leads to the live course, so reading it again after the second tap shows the new
    // state of day 1.
    const auto course = ExpeditionManager::instance().GetCurrentCourse();
    EXPECT_EQ(course->days.at(0)->state, DayState::Missed);
    ASSERT_NE(dynamic_cast<ClaimDailyRewardDialog*>(Top()), nullptr);
    game().Tap("ClaimDailyRewardDialog/AcceptButton");
    game().Wait(1);
    EXPECT_EQ(course->days.at(1)->state, DayState::Claimed);
}

// Launches twice, first as an ordinary player who must not see the controls, then in development
// mode to use them.
TEST_F(ExpeditionDialogTest, TheDeveloperAloneCompletesTheCourseAndSeesItsLastDayClaimed) {
    StartOnDay(0, "");
    ExpeditionDialog& player = Open();
    EXPECT_FALSE(Shown(player.developerControls));

    // Patched ahead of the second launch, so that the new game starts with it.
    PatchConfig("environment", R"({"DevelopmentMode": true})");
    StartOnDay(0, "C");
    ExpeditionDialog& developer = Open();
    ASSERT_TRUE(Shown(developer.developerControls));
    developer.CompleteCurrentCourse();
    game().Wait(1);
    // The days passed by are missed, the last one is claimed, and no offer of the boost is stacked for any of them.
    const std::vector<DayCell*> days = Days(developer);
    // Index 4, the day before the last, stands for those passed over, and index 5 is the last.
    EXPECT_EQ(days.at(DAYS - 2)->data->dayModel->state, DayState::Missed);
    const DayCell& last = *days.at(DAYS - 1);
    EXPECT_EQ(last.data->dayModel->state, DayState::Claimed);
    EXPECT_EQ(last.containerImage->color, last.dayButtonColorClaimed);
    EXPECT_TRUE(last.checkMark->node().activeSelf());
    // Other dialogs may be on top, or none. The cast then gives null or the text differs, and the
    // check fails only for the offer of the boost.
    const auto* top = dynamic_cast<ConfirmDialog*>(Top());
    EXPECT_FALSE(top && top->messageText &&
                 top->messageText->text == LocalizationManager::instance().GetText("Expedition_Boost_Upsell"));
}

// A course is named by its number as each language joins a word and a number: Chinese sets them together.
class ExpeditionCourseTitleTest : public ExpeditionDialogTest,
                                  public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(ExpeditionCourseTitleTest, NamesTheCoursesByTheirNumbers) {
    const auto& [language, second] = GetParam();
    // Set before the launch, because the course titles come from the language the game starts
    // with.
    options.language = language;
    StartOnDay(0, "");
    ExpeditionDialog& dialog = Open();
    // The second course is the one compared, so the number in its title is the index plus one.
    ASSERT_EQ(dialog.GetCells().size(), size_t(2));
    EXPECT_EQ(dialog.GetCells()[1]->data->course->title, second);
}

// The language becomes the suffix of the test's name. GoogleTest accepts only letters, digits and
// underscores there, which these names keep to.
INSTANTIATE_TEST_SUITE_P(, ExpeditionCourseTitleTest,
                         testing::Values(std::tuple{"English", "Route 2"}, std::tuple{"German", "Route 2"},
                                         std::tuple{"ChineseSimplified", "路线2"}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

// Turns tutorials on before the game launches.
class ExpeditionTutorialsTest : public ExpeditionDialogTest {
protected:
    ExpeditionTutorialsTest() { options.skipTutorials = false; }
};

TEST_F(ExpeditionTutorialsTest, ANewPlayerWithADayToClaimStillGetsTheFirstTutorial) {
    // A new player has no absence to greet, so the welcome back opens no expedition: nothing is waited for.
    Launch();
    // These two make sure that the expedition really has something to show. Without them the
    // tutorial could start simply because nothing competed with it.
    ASSERT_TRUE(ExpeditionManager::instance().IsEnabled());
    ASSERT_TRUE(ExpeditionManager::instance().ShouldShowPopup());
    game().Wait(2);
    EXPECT_NE(TutorialManager::instance().GetActiveFTUE(), nullptr);
}

} // namespace
