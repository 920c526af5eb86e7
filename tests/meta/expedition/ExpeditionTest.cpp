/*
 * Drives the expedition, a calendar of daily rewards grouped into courses, from its JSON
 * configuration through claims and buy-backs to the save, the dialogs and the analytics events.
 * Fixture builds the configuration, which has to be set before StartExpedition or Relaunch loads
 * it; the test class sets a default that a test may replace first. Most steps act through
 * ExpeditionClaims, whose display hooks are replaced so that a claim is accepted at once and its
 * total recorded. Outcomes are then read back from the ExpeditionManager singleton, the resource
 * amounts and the course_actions events.
 */
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Codec.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "meta/expedition/ExpeditionBoostReward.h"
#include "meta/expedition/ExpeditionClaims.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/expedition/ExpeditionPrerequisites.h"
#include "progression/ProgressionTest.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "services/analytics/PellavanceCommonPropsHelper.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/ConfirmDialog.h"

using namespace testing;

namespace {

// In seconds, the unit in which Away and the festival's schedule are given their times.
constexpr int DAY = 86400;

// `rewards` is spliced in as the raw inside of a JSON array: an empty string gives an item that
// grants nothing, and several rewards must arrive already joined by commas.
std::string Item(const std::string& name, const std::string& rewards, int price = 0) {
    std::string item = R"({"$type": "ExpeditionShopItemConfig", "category": "Hidden", "name": ")" + name + "\"";
    // A price of 0 writes no cost fields at all, so the item carries no price rather than a price
    // of zero.
    if (price > 0)
        item += R"(, "resourceCostName": "Premium", "resourceCostAmount": )" + std::to_string(price);
    return item + R"(, "rewards": [)" + rewards + "]}";
}

std::string Points(int amount) {
    return R"({"$type": "ResourceReward", "resourceName": "Points", "amount": )" + std::to_string(amount) + "}";
}

// The same id goes into the schedule and into the mode switch, so the two have to match exactly.
constexpr const char* FAIR = "001;fair_event";
// The festival's window is laid one day to each side of this moment, from 1,799,913,600 to
// 1,800,086,400, and the game's clock has to stand inside it for the festival to run.
constexpr double NOW = 1'800'000'000;

/// Two courses of four days. Day d of a course pays d + 1 Points and, boosted, 10 times that more; with `emptyDay`, day
/// 2 of the first course pays nothing at all. A missed day is bought back for 5 Premium. The milestone pays 100 Points,
/// boosted 1000 more.
std::string Fixture(const std::string& prereqs = "[]", bool emptyDay = false) {
    std::string courses;
    for (int course = 0; course < 2; ++course) {
        std::string days;
        for (int day = 0; day < 4; ++day) {
            // The emptied day keeps its two reward items, each with an empty rewards list, and its
            // price of 5, so it differs from its neighbours only in what it grants.
            const bool empty = emptyDay && course == 0 && day == 2;
            // Day 2, for example, pays Points(3) and, boosted, Points(30) on top, which makes 33.
            days += std::string(day ? "," : "") + R"({"reward": )" + Item("Day", empty ? "" : Points(day + 1)) +
                    R"(, "premiumReward": )" + Item("DayPremium", empty ? "" : Points(10 * (day + 1))) +
                    R"(, "buyShopItem": )" + Item("BuyBack", "", 5) + "}";
        }
        courses += std::string(course ? "," : "") + R"({"milestoneReward": )" + Item("Milestone", Points(100)) +
                   R"(, "premiumMilestoneReward": )" + Item("MilestonePremium", Points(1000)) + R"(, "days": [)" +
                   days + "]}";
    }
    // `prereqs` must be a whole JSON array, brackets included, unlike the bare list that Item
    // takes.
    return R"({"saves": 2, "prereqs": )" + prereqs + R"(, "courses": [)" + courses + "]}";
}

// Holds the claims object and the records of its hooks for the length of one test. The constructor
// only stores the default configuration; nothing is loaded until StartExpedition, which leaves a
// test room to set another.
class ExpeditionTest : public ProgressionTest {
protected:
    ExpeditionTest() { SetConfig("ExpeditionConfig", Fixture()); }

    // `members` is a fragment of the save's JSON object, such as "resources": {"Points": 0},
    // without outer braces.
    void StartExpedition(const std::string& members = {}) {
        Start(members);
        // Accepting inside the hook completes the claim before ClaimTodaysRewards returns, so
        // tests can check amounts straight after it without waiting.
        claims.display.claimDialog = [this](const std::shared_ptr<Day>&, std::function<void()> accept) {
            ++claimDialogs;
            accept();
        };
        // One entry is added per grant shown, in the order of the claims and not of the days.
        claims.display.rewards = [this](const Rewards& granted) { shown.push_back(Total(granted)); };
    }

    static ExpeditionManager& expedition() { return ExpeditionManager::instance(); }
    // Asked for anew on each call, so that it follows the current course after OnNextCourse and
    // the reloaded model after Relaunch.
    static std::shared_ptr<CourseModel> Course() { return expedition().GetCurrentCourse(); }
    static std::vector<DayState> States() {
        std::vector<DayState> states;
        for (const auto& day : Course()->days)
            states.push_back(day->state);
        return states;
    }
    // Adds up resource rewards whatever their resource and passes over other kinds. The sum is an
    // amount of Points only because the fixture pays nothing else.
    static double Total(const Rewards& rewards) {
        double total = 0;
        for (const auto& reward : rewards)
            if (const auto* resource = reward->As<ResourceReward>())
                total += resource->amount;
        return total;
    }
    // The clock moves first and the model is brought up to date once afterwards, so several days
    // pass in a single update and the unclaimed ones between become Missed.
    void NextDay(int days = 1) {
        game().Away(days * DAY);
        expedition().UpdateModel();
    }
    std::vector<std::string> CourseActions() {
        std::vector<std::string> actions;
        for (const Json& event : AnalyticsEvents("course_actions"))
            actions.push_back(event["course_action"].AsString());
        return actions;
    }
    /// Buys back a missed day as its cell does, and accepts the shop's confirmation.
    void BuyBack(int dayIndex) {
        const auto config = expedition().GetConfig();
        claims.OnDayBought(config->GetCourse(expedition().GetCurrentCourseIndex())->GetDay(dayIndex),
                           Course()->GetDay(dayIndex));
        // The first wait lets the confirmation open before the tap, the second lets the purchase
        // finish before the caller checks anything.
        game().Wait(0.5);
        game().Tap("AcceptButton");
        game().Wait(0.5);
    }

    /// A festival running now, which plays the shipped town from a save of its own.
    void SetFestival() {
        // Each domain of the template points at a configuration stored under user_events, for
        // example "abilities" at "FairAbilities".
        Json fair = Json::MakeObject({{"name", "Fair"}});
        for (const std::string name : {"Abilities", "Idle", "Investments", "Items", "Loots", "Prestige", "Resources",
                                       "Rewards", "Session", "Shop", "Traits", "Trophies", "Tutorials", "Workers"}) {
            // A shipped file that can't be read is replaced by an empty object.
            const auto text = ReadWholeFile(ProgramFolder() / "assets/data/config" / (name + "Config.json"));
            SetConfig("user_events/Fair" + name, text.value_or("{}"));
            // The template's key is the name with a small first letter, except that Loots becomes
            // the singular "loot" while its value stays "FairLoots".
            std::string domain = name == "Loots" ? "loot" : name;
            domain[0] = char(std::tolower(domain[0]));
            fair.Set(domain, "Fair" + name);
        }
        SetConfig("UserEventsConfig", fmt::format(R"({{"templates": [{}], "schedules": [{}]}})", fair.Dump(),
                                                  EventSchedule(FAIR, NOW - DAY, NOW + DAY)));
    }
    static int CardsOf(const std::string& worker, GameMode mode) {
        // GetWorkerCards takes no mode, so the scope sets the one it reads under. It has to be a
        // named object to last through the lookup.
        const GameModeScope scope(mode);
        return ProgressionTest::workers().GetWorkerCards(worker);
    }

    // Belongs to the test and not to the game, so the hooks set by StartExpedition stay in place
    // across a Relaunch.
    ExpeditionClaims claims;
    int claimDialogs = 0;
    std::vector<double> shown;
};

using enum DayState;

TEST_F(ExpeditionTest, AWeekOfVisitsClaimsEachDayOnceAndAMissedDayIsBoughtBack) {
    StartExpedition(R"("resources": {"Points": 0, "Premium": 12})");
    ASSERT_TRUE(expedition().IsEnabled());
    ASSERT_TRUE(expedition().ShouldShowPopup());
    claims.ClaimTodaysRewards();
    // The second call finds nothing claimable, so neither the dialog count nor the Points may
    // move.
    claims.ClaimTodaysRewards();
    EXPECT_EQ(claimDialogs, 1) << "a claimed day opens no claim dialog";
    EXPECT_EQ(Amount("Points"), 1);
    EXPECT_FALSE(expedition().ShouldShowPopup());

    // Three days on from day 0 is day 3: days 1 and 2 went by unclaimed, and day 3 pays 4 Points,
    // taking the total from 1 to 5.
    NextDay(3);
    EXPECT_THAT(States(), ElementsAre(Claimed, Missed, Missed, Claimable));
    claims.ClaimTodaysRewards();
    EXPECT_EQ(Amount("Points"), 5);

    // Day 1 pays its own 2 Points (5 + 2 = 7), costs 5 of the 12 Premium and uses one of the two
    // saves.
    BuyBack(1);
    EXPECT_THAT(States(), ElementsAre(Claimed, Claimed, Missed, Claimed));
    EXPECT_EQ(Amount("Points"), 7);
    EXPECT_EQ(Amount("Premium"), 7);
    EXPECT_EQ(Course()->saves, 1);
    EXPECT_THAT(shown, ElementsAre(1, 4, 2)) << "each claim shows what it granted";
    EXPECT_THAT(CourseActions(), ElementsAre("CurrentDayClaimed", "CurrentDayClaimed", "MissedDayClaimed"));
    EXPECT_EQ(AnalyticsEvents("course_actions").back()["daily_rewards"].AsString().empty(), false);

    // Relaunched, the claims are still there.
    Relaunch();
    EXPECT_THAT(States(), ElementsAre(Claimed, Claimed, Missed, Claimed));
    EXPECT_EQ(Course()->saves, 1);
}

TEST_F(ExpeditionTest, ADayBoughtBackIsNeverForSaleAgain) {
    StartExpedition(R"("resources": {"Points": 0, "Premium": 20})");
    claims.ClaimTodaysRewards();
    NextDay(2);
    claims.ClaimTodaysRewards();
    ASSERT_THAT(States(), ElementsAre(Claimed, Missed, Claimed, Blocked));

    // Two confirmations open at once: the second is refused before it pays, and says why.
    const auto day = expedition().GetConfig()->GetCourse(0)->GetDay(1);
    // Both calls are made while the day is still Missed, so both get as far as a confirmation; the
    // state has to be checked again on accepting.
    claims.OnDayBought(day, Course()->GetDay(1));
    claims.OnDayBought(day, Course()->GetDay(1));
    game().Wait(0.5);
    game().Tap("AcceptButton");
    game().Wait(0.5);
    game().Tap("AcceptButton");
    game().Wait(0.5);
    ASSERT_EQ(Course()->GetDay(1)->state, Claimed);
    // The cast gives null when no dialog is open or another kind is on top, and the assertion then
    // stops the test before the text is read.
    const auto* alert = dynamic_cast<const ConfirmDialog*>(ViewManager::instance().activeDialog());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->messageText->text, LocalizationManager::instance().GetText("AlertMessage_ExpeditionClaimed"));
    EXPECT_EQ(claims.BuyBack(day, Course()->GetDay(1)).Query()->key, "ExpeditionClaimed");
    // The alert has to be gone first, or the check for no active dialog further down would find
    // it.
    ViewManager::instance().CloseAllDialogs();
    game().Wait(0.5);
    // Once bought, the day is not for sale: no confirmation opens.
    claims.OnDayBought(day, Course()->GetDay(1));
    game().Wait(0.5);
    EXPECT_EQ(ViewManager::instance().activeDialog(), nullptr);
    // One price of 5 has left the 20, although two confirmations were accepted.
    EXPECT_EQ(Amount("Premium"), 15);
    EXPECT_EQ(Amount("Points"), 1 + 3 + 2);
    EXPECT_EQ(Course()->saves, 1);
    EXPECT_THAT(States(), ElementsAre(Claimed, Claimed, Claimed, Blocked));
    EXPECT_THAT(CourseActions(), ElementsAre("CurrentDayClaimed", "CurrentDayClaimed", "MissedDayClaimed"));
}

TEST_F(ExpeditionTest, ABuyBackWhoseRewardsGrantNothingIsNotForSaleAndNothingIsPaid) {
    // Set before StartExpedition, so that the game loads the configuration with the empty day 2.
    SetConfig("ExpeditionConfig", Fixture("[]", true));
    StartExpedition(R"("resources": {"Points": 0, "Premium": 12})");
    claims.ClaimTodaysRewards();
    NextDay(3);
    ASSERT_EQ(Course()->days[2]->state, Missed);
    // Not a gem moves: no price is taken to be given back.
    std::vector<double> premiumChanges;
    // The balance alone can't tell the difference: -5 followed by +5 would end at 12 as well.
    // Recording each change shows that none was made.
    listener.Listen(ResourceManager::resourceAmountModifiedEvent, [&](const std::string& name, double delta) {
        if (name == "Premium")
            premiumChanges.push_back(delta);
    });
    const auto empty = expedition().GetConfig()->GetCourse(0)->GetDay(2);
    EXPECT_FALSE(ExpeditionClaims::IsForSale(empty, Course()->days[2]));
    EXPECT_EQ(claims.BuyBack(empty, Course()->days[2]).Query()->key, "ExpeditionNothingToClaim");
    claims.OnDayBought(empty, Course()->days[2]);
    game().Wait(0.5);
    EXPECT_NE(TopDialog(), "PurchaseStartConfirmDialog") << "nothing is offered for sale";
    EXPECT_EQ(Course()->days[2]->state, Missed);
    EXPECT_EQ(Amount("Premium"), 12);
    EXPECT_EQ(Course()->saves, 2);
    EXPECT_THAT(CourseActions(), Not(Contains("MissedDayClaimed")));
    EXPECT_THAT(premiumChanges, IsEmpty());

    // A purchase that fails for want of gems changes nothing either.
    Give("Premium", -12);
    // Emptying the purse is itself a change of Premium, so it is dropped from the record before
    // the purchase is tried.
    premiumChanges.clear();
    // Day 1 does pay something, 2 Points, so here it is the balance of 0 against a price of 5 that
    // stops the purchase.
    BuyBack(1);
    EXPECT_EQ(Course()->days[1]->state, Missed);
    EXPECT_EQ(Course()->saves, 2);
    EXPECT_THAT(premiumChanges, IsEmpty());
    log.TakeWarnings();
}

TEST_F(ExpeditionTest, ADayClaimedFromTheFestivalsBoardLandsInTheMainGamesSave) {
    const std::string cards = R"({"$type": "WorkerCardReward", "workerName": "Bram", "count": 2})";
    // Day 0 grants a resource and worker cards together, since both kinds have to land in the
    // right save. The second day is left without rewards.
    SetConfig("ExpeditionConfig",
              R"({"saves": 2, "courses": [{"days": [{"reward": )" + Item("Day", Points(1) + "," + cards) + "}, {}]}]}");
    // The festival's configurations have to be in place before the game starts and the mode is
    // switched.
    SetFestival();
    StartExpedition();
    Await(GameManager::instance().SwitchModeToUserEvent(FAIR));
    ASSERT_EQ(GameManager::CurrentMode(), GameMode::UserEvent);
    ViewManager::instance().CloseAllDialogs();
    game().Wait(0.5);
    ResourceManager& resources = ResourceManager::instance();
    // Taken before the claim, because the festival's town may start with amounts of its own; the
    // claim must leave them as they were.
    const double festivalPoints = resources.GetResourceAmount("Points", GameMode::UserEvent);
    const int festivalCards = CardsOf("Bram", GameMode::UserEvent);

    // The button on the festival's board opens the expedition, and its claim is accepted.
    game().Tap("ExpeditionButton");
    // This claim goes through the game's own button and not through the test's claims object, so
    // the real dialog opens and has to be tapped.
    ASSERT_TRUE(game().WaitUntil([] { return TopDialog() == "ClaimDailyRewardDialog"; }));
    game().Wait(1);
    game().Tap("AcceptButton");
    game().Wait(1);
    ASSERT_EQ(Course()->days[0]->state, Claimed);
    EXPECT_EQ(resources.GetResourceAmount("Points", GameMode::Default), 1);
    EXPECT_EQ(CardsOf("Bram", GameMode::Default), 2);
    EXPECT_EQ(resources.GetResourceAmount("Points", GameMode::UserEvent), festivalPoints);
    EXPECT_EQ(CardsOf("Bram", GameMode::UserEvent), festivalCards);

    // Back home and after a relaunch, the main game still holds them.
    ViewManager::instance().CloseAllDialogs();
    Await(GameManager::instance().SwitchModeToDefault());
    Relaunch();
    EXPECT_EQ(Amount("Points"), 1);
    EXPECT_EQ(CardsOf("Bram", GameMode::Default), 2);
    EXPECT_EQ(Course()->days[0]->state, Claimed);
    log.TakeWarnings();
}

TEST_F(ExpeditionTest, TheBoostPaysOncePerDayAcrossARestartAndAddsToTheMilestone) {
    StartExpedition();
    expedition().ActivatePremium(4);
    ViewManager::instance().CloseAllDialogs();
    EXPECT_TRUE(expedition().IsPremium());
    claims.ClaimTodaysRewards();
    // Day 0 pays 1 and its boosted part 10.
    EXPECT_EQ(Amount("Points"), 11);
    EXPECT_TRUE(Course()->days[0]->claimedPremiumReward);

    // The restart claims the reopened first day by itself. Only the plain 1 Point is added, 11 to
    // 12, because the premium part was already marked as claimed.
    claims.OnCourseRestart();
    EXPECT_EQ(Course()->restarts, 1);
    EXPECT_EQ(Amount("Points"), 12) << "the restarted day pays its reward, not its premium reward again";

    // A perfect course: every day claimed, then the milestone with its premium part.
    for (int day = 1; day < 4; ++day) {
        // One day at a time, so that none is missed; the Perfect score asserted below depends on
        // it.
        NextDay();
        claims.ClaimTodaysRewards();
    }
    ASSERT_EQ(Course()->GetScore(), CourseScore::Perfect);
    const double before = Amount("Points");
    claims.OnMilestoneRewardClaimed(expedition().GetConfig()->GetCourse(0), Course());
    EXPECT_EQ(Amount("Points"), before + 1100);
    EXPECT_TRUE(Course()->claimedMilestoneReward);
    EXPECT_TRUE(Course()->claimedMilestonePremiumReward);
    // The milestone's 100 and its premium 1000 are shown as one grant, not as two.
    EXPECT_EQ(shown.back(), 1100);
    const Json milestone = AnalyticsEvents("course_actions").back();
    EXPECT_EQ(milestone["course_action"].AsString(), "MilestoneRewardClaimed");
    // The event lists the plain milestone reward only; the premium part shows just through
    // boost_active.
    EXPECT_THAT(milestone["course_rewards"].AsString(), AllOf(HasSubstr("100"), Not(HasSubstr("1,000"))));
    EXPECT_EQ(milestone["boost_active"].AsBool(), true);
    EXPECT_EQ(milestone["course_restarted_count"].AsInt(), 1);

    // The next course counts one course of the boost and offers its first day at once.
    claims.OnNextCourse();
    // No day passes between the milestone and this check: the next course opens on the same day,
    // and the hook accepts its first claim.
    EXPECT_EQ(expedition().GetCurrentCourseIndex(), 1);
    EXPECT_EQ(expedition().GetExpeditionModel()->boostElapsedCourses, 1);
    EXPECT_EQ(Course()->days[0]->state, Claimed);
}

TEST_F(ExpeditionTest, ADayOrMilestoneThatGrantsNothingStaysOpen) {
    SetConfig("ExpeditionConfig", Fixture("[]", true));
    StartExpedition();
    claims.ClaimTodaysRewards();
    // Lands on day 2, the one whose rewards are empty. The claim grants nothing, so the day is not
    // used up and no second total is shown.
    NextDay(2);
    claims.ClaimTodaysRewards();
    EXPECT_EQ(Course()->days[2]->state, Claimable);
    EXPECT_THAT(shown, ElementsAre(1));

    SetConfig("ExpeditionConfig", R"({"courses": [{"days": [{}], "milestoneReward": )" + Item("None", "") + "}]}");
    Relaunch();
    claims.OnMilestoneRewardClaimed(expedition().GetConfig()->GetCourse(0), Course());
    EXPECT_FALSE(Course()->claimedMilestoneReward);
    // The single entry is the claim of day 0, made before the relaunch; neither empty claim sent
    // an event.
    EXPECT_THAT(CourseActions(), ElementsAre("CurrentDayClaimed"));
}

TEST_F(ExpeditionTest, TheConditionsAndCommonPropertiesFollowTheBoostAndTheDay) {
    StartExpedition();
    // "eq" passes while the boost is active and "ne" while it is not.
    const auto boost = [](const std::string& comparison) {
        ExpeditionBoostActivePrerequisite condition;
        condition.comparisonType = comparison;
        return condition.Check();
    };
    const auto onDays = [](std::optional<std::vector<int>> days) {
        ExpeditionCourseDayPrerequisite condition;
        condition.courseDays = std::move(days);
        return condition.Check();
    };
    EXPECT_FALSE(boost("eq"));
    EXPECT_TRUE(boost("ne"));
    EXPECT_TRUE(onDays(std::vector<int>{0, 2}));
    EXPECT_FALSE(onDays(std::vector<int>{1}));
    // A condition without a list of days matches no day, rather than every day.
    EXPECT_FALSE(onDays(std::nullopt));
    log.TakeWarnings();
    Json props = Vazorodo::PellavanceCommonPropsHelper::GetCommonProps();
    EXPECT_EQ(props["course_type"].AsString(), "Normal");
    EXPECT_EQ(props["course_name"].AsString(), "Course 0");
    // The fallback of -1 keeps a missing property apart from day 0, which is a valid value.
    EXPECT_EQ(props["course_day"].IntOr(-1), 0);

    // The boost reward starts the boost for its duration.
    ExpeditionBoostReward reward;
    reward.duration = 3;
    reward.Apply();
    ViewManager::instance().CloseAllDialogs();
    EXPECT_EQ(expedition().GetExpeditionModel()->boostDuration, 3);
    NextDay();
    EXPECT_TRUE(boost("eq"));
    EXPECT_FALSE(boost("ne"));
    // Days are counted from 0, so the second day of the course is 1.
    EXPECT_TRUE(onDays(std::vector<int>{1}));
    props = Vazorodo::PellavanceCommonPropsHelper::GetCommonProps();
    EXPECT_EQ(props["course_type"].AsString(), "Premium");
    EXPECT_EQ(props["course_day"].AsInt(), 1);
}

TEST_F(ExpeditionTest, TheExpeditionIsOffWhileItsConditionsFailOrItHasNoCourses) {
    SetConfig("ExpeditionConfig", Fixture(R"([{"$type": "DisabledPrerequisite"}])"));
    StartExpedition();
    EXPECT_FALSE(expedition().IsEnabled());
    EXPECT_FALSE(expedition().ShouldShowPopup());
    // A condition built without settings compares with "eq".
    EXPECT_TRUE(ExpeditionBoostActivePrerequisite().Check()) << "\"eq\" passes while the expedition is off";

    // Without courses or without a configuration the expedition is off too: its boost is not for sale and no day
    // of it is today.
    const auto boostOnSale = [] {
        // While the expedition is off, "ne" fails and "eq" passes, as if the boost were already
        // running; an offer guarded by "ne" therefore stays hidden.
        ExpeditionBoostActivePrerequisite condition;
        condition.comparisonType = "ne";
        return condition.Check();
    };
    ExpeditionCourseDayPrerequisite firstDay;
    // Day 0 would match on the first day of a running expedition, so a failure here comes from the
    // expedition being off.
    firstDay.courseDays = std::vector<int>{0};
    for (const std::string config : {R"({"saves": 2, "courses": []})", ""}) {
        SetConfig("ExpeditionConfig", config);
        // The relaunch makes the game load each configuration in turn.
        Relaunch();
        log.TakeErrors();
        EXPECT_FALSE(expedition().IsEnabled()) << config;
        EXPECT_FALSE(expedition().ShouldShowPopup()) << config;
        EXPECT_FALSE(boostOnSale()) << config;
        EXPECT_TRUE(ExpeditionBoostActivePrerequisite().Check()) << config;
        EXPECT_FALSE(firstDay.Check()) << config;
        log.TakeWarnings();
    }
}

} // namespace
