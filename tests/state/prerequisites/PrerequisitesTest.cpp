/*
 * Builds conditions from short JSON fragments, much as a config would supply them, and asks each
 * whether it holds for one prepared player at one fixed moment. The fixture writes the configs,
 * launches the game and then sets clock, timers and levels, so that the tables can sit exactly on
 * a limit and one step past it. On that state the tests check plain answers, the warnings for
 * faulty fragments, forcing an answer to its opposite, exact number comparison, searches through
 * lists and the sentences shown to players. The tables lean on the fixture's numbers, so changing
 * one there can shift several expectations.
 */
#include "framework/config/JsonUtil.h"
#include "framework/time/TimeManager.h"
#include "production/investments/InvestmentManager.h"
#include "services/session/SessionManager.h"
#include "state/prerequisites/BuildPrerequisites.h"
#include "state/prerequisites/DatePrerequisites.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/prerequisites/StatePrerequisites.h"
#include "state/prerequisites/TimerPrerequisites.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "support/Kinds.h"

using namespace testing;
using namespace PrerequisiteHelper;

namespace {

/// Friday, 2027-01-15 08:00:00, which the studio's clock shows as 03:00:00.
constexpr int NOW = 1'800'000'000;

// One row of a table: a condition and the answer expected of it. The forcing test leaves the
// answer out, because it reads the starting answer from the condition itself.
struct Case {
    /// Without its "Prerequisite".
    std::string kind;
    // JSON members as they would stand inside the object, without braces or a leading comma. Empty
    // text leaves the condition with its defaults.
    std::string members;
    bool passes = false;
};

// Goes through JSON text instead of constructors, so that choosing the class by "$type" and
// reading its fields are exercised too. In the format string doubled braces stand for single ones,
// and the comma is written only when there are members, since a trailing comma is not valid JSON.
// Kind Flag with the member "key": "on" becomes {"$type": "FlagPrerequisite", "key": "on"}, and
// Disabled without members becomes {"$type": "DisabledPrerequisite"}.
std::shared_ptr<IPrerequisite> Make(const std::string& kind, const std::string& members = {}) {
    const std::string text =
        fmt::format(R"({{"$type": "{}Prerequisite"{}{}}})", kind, members.empty() ? "" : ", ", members);
    return FromJson<std::shared_ptr<IPrerequisite>>(Json::Parse(text), {.rejectUnknown = true});
}

// GoogleTest constructs a new fixture for each test, so the set-up below runs again before each
// one. Within a test nothing is reset between the rows of a table.
class PrerequisitesTest : public GameTest {
protected:
    // The order matters: configs are written before Launch so that the game comes up with them,
    // while clock, timers, experiment and levels are set afterwards through the managers, on the
    // player that the launch has loaded.
    PrerequisitesTest() {
        // Date strings in configs and rows are read with this offset. Without it the Start row for
        // 03:00:01 would already hold at 08:00:00, and the event below, which ends at 06:00:00,
        // would be over.
        SetConfig("TimeConfig", R"({"studioTimeOffset": "-05:00:00"})");
        // The player owns 2 Rings of the 3 allowed. One more fits, so the plain RewardLimit row
        // passes; two applications, or a single reward of 2, would make 4 and break the limit.
        SetConfig("ItemsConfig", R"({"items": [{"name": "Ring", "limit": 3}]})");
        // LootTableValid needs one table with something to draw and one without: Full has a single
        // entry, Bare has no odds at all.
        PatchConfig("LootsConfig", R"({"lootTables": [{"name": "Bare"},
            {"name": "Full", "lootOdds": [{"odds": 1, "loot": {"$type": "ResourceLoot", "resourceName": "Points", "amount": 1}}]}]})");
        // The event lasts six hours and NOW is three hours into it, so its progress is 0.5.
        // EventPercent passes for 0.4 to 0.5 and fails for 0.5 to 1: the upper bound belongs to
        // the range, the lower one does not.
        SetConfig("UserEventsConfig",
                  R"({"templates": [{"name": "Fair"}], "schedules": [{"name": "fair", "templateName": "Fair",
            "prereqs": [{"$type": "StartPrerequisite", "date": "2027-01-15 00:00:00"},
                        {"$type": "EndPrerequisite", "date": "2027-01-15 06:00:00"}]}]})");
        SetConfig("ExperimentsConfig", R"({})");
        // A course of a week, started at the launch.
        SetConfig("ExpeditionConfig", R"({"saves": 2, "courses": [{"days": [{}, {}, {}, {}, {}, {}, {}]}]})");
        SetConfig("ShopConfig", R"({"includedFileNames": {"Lamps": false}})");
        // The item's own condition gives no value, and a Flag condition then wants the flag to be
        // false. An absent flag counts as false, so Lantern starts out active.
        SetConfig("shop_categories/Lamps", R"({"shopCategoryConfig": {"name": "Lamps"}, "shopItemsConfig": {"items": [
            {"$type": "TimeWarpShopItemConfig", "name": "Lantern", "period": 60,
             "prereqs": [{"$type": "FlagPrerequisite", "key": "lit"}]}]}})");
        SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
        SetConfig("IAPConfig", R"({"bundlesFileNames": {"Test": false}})");
        SetConfig("SubscriptionsConfig", R"({"subscriptions": []})"); // the shipped ones name other bundles
        // Nothing has been pulled from the two Coins, so Urn has pulls left and is not completed.
        // As it is the only box, index 0 in the rows means Urn, while index 1 points past the list
        // and fails even when asked for a box that is not completed.
        SetConfig("GachaBoxesConfig", R"({"gachaBoxes": [{"name": "Urn", "boxItems": [{"name": "Coin", "count": 2,
            "reward": {"$type": "ResourceReward", "resourceName": "Points", "amount": 1}}]}]})");
        SetConfig("iap_bundles/Test",
                  R"({"bundles": [{"name": "Pouch", "type": "Consumable", "androidProductId": "pouch"}]})");
        // Relics holds 10.7 but counts as 10: the rows find it equal to 10 and short of 10.5. The
        // purchases lie 10, 20 and 1000 seconds before NOW, so a period of 20 adds up 199 + 299 =
        // 498 and a period of 9 finds none. IAPPurchase_Pouch is the counter that IAPPurchaseCount
        // reads for Pouch. The counter "uses" gets a timer of the same name below, because
        // IntervalCounter needs both under one key.
        PatchConfig(
            "SessionConfig",
            R"({"defaultUser": {"counters": {"five": 5, "uses": 3, "IAPPurchase_Pouch": 2}, "flags": {"on": true},
            "resources": {"Relics": 10.7}, "items": {"Ring": 2}, "workers": {"Bram": {"level": 2, "cards": 9000}},
            "statistics": {"Steps": {"career": 9, "contexts": {"Walk": 4}}},
            "realMoneyCacheData": [{"timestamp": 1799999990, "realMoneyCost": 199},
                {"timestamp": 1799999980, "realMoneyCost": 299}, {"timestamp": 1799999000, "realMoneyCost": 100}]}})");
        Launch();
        TimeManager::instance().SetServerTime(NOW);
        // Exactly 60 seconds old at NOW. A Timer with period 61 is still running and one with
        // period 60 has expired, so it ends as soon as its age reaches the period. TimerDate looks
        // at the start instead: it was 02:59:00, which meets that date but not 02:59:01.
        UserManager::instance().SetTimer("recent", NOW - 60);
        // Opens the interval in which the 3 stored uses count. Unlike a Timer, an interval of 60
        // is still in force at an age of 60, so a limit of 3 is used up and a limit of 4 is not.
        // With 59 the interval has passed and the old uses no longer matter.
        UserManager::instance().SetTimer("uses", NOW - 60);
        UserManager::instance().GetUser()->experiments["Prices"] = "Low";
        SessionManager::instance().SetSessionCounter("two", 2);
        // Windmill is given no level, so the rows about it fail, even the InvestmentAutomation row
        // whose default Sawmill satisfies.
        InvestmentManager::instance().SetInvestmentLevel("Sawmill", 4);
        // Drops what the set-up has logged, so that a test which inspects the warnings sees only
        // those of its own calls.
        log.TakeWarnings();
    }
};

// Many rows come in pairs on either side of a limit. A timer that was never set satisfies both the
// default evaluation and Expired, but not StartedAndExpired, which also demands a start. The Timer
// row with period 2147483647 must pass although start plus period, 1799999940 + 2147483647, does
// not fit in an int. A date without a time means midnight, so StartEnd from the 15th to the 16th
// holds at 03:00, while the 14th to the 15th ended three hours earlier.
TEST_F(PrerequisitesTest, EachKindReadsItsState) {
    // Asking for the negative is not always the plain opposite. A shop item, bundle or
    // subscription that is not configured fails even with active set to false, whereas the unknown
    // gacha box Vase does count as having no pulls left. PrestigeLevel weighs quests only at the
    // same level: the player, at level 1 with no quest done, fails level 1 with one quest but
    // passes level 0 with one quest. A gameMode of UserEvent does not fall back to the counter of
    // the main save.
    const Case cases[] = {
        {"Counter", R"("key": "five", "value": 5)", true},
        {"Counter", R"("key": "five", "value": 6)", false},
        {"Counter", R"("key": "absent", "value": 0, "comparisonType": "eq")", true},
        {"Counter", R"("key": "five", "value": 5, "gameMode": "UserEvent")", false},
        {"Flag", R"("key": "on", "value": true)", true},
        {"Flag", R"("key": "on")", false},
        {"Flag", R"("key": "absent")", true},
        {"ResourceAmount", R"("resourceName": "Relics", "amount": 10, "comparisonType": "eq")", true},
        {"ResourceAmount", R"("resourceName": "Relics", "amount": 10.5)", false},
        {"ItemCount", R"("name": "Ring", "count": 2)", true},
        {"ItemCount", R"("name": "Ring", "count": 3)", false},
        {"SessionCounter", R"("key": "two", "value": 2)", true},
        {"SessionCounter", R"("key": "five", "value": 1)", false},
        {"RealMoneySpentInTimePeriod", R"("value": 199, "comparisonType": "eq")", true},
        {"RealMoneySpentInTimePeriod",
         R"("value": 498, "comparisonType": "eq", "period": 20, "evaluationType": "Accumulative")", true},
        {"RealMoneySpentInTimePeriod", R"("value": 1, "period": 9)", false},

        {"Timer", R"("key": "recent", "period": 61)", true},
        {"Timer", R"("key": "recent", "period": 60)", false},
        {"Timer", R"("key": "recent", "period": 2147483647)", true},
        {"Timer", R"("key": "absent", "period": 60)", true},
        {"Timer", R"("key": "absent", "period": 60, "evaluationType": "Expired")", true},
        {"Timer", R"("key": "absent", "period": 60, "evaluationType": "StartedAndExpired")", false},
        {"Timer", R"("key": "recent", "period": 60, "evaluationType": "StartedAndExpired")", true},
        {"TimerDate", R"("key": "recent", "date": "2027-01-15 02:59:00")", true},
        {"TimerDate", R"("key": "recent", "date": "2027-01-15 02:59:01")", false},
        {"IntervalCounter", R"("key": "uses", "interval": 60, "count": 3)", false},
        {"IntervalCounter", R"("key": "uses", "interval": 59, "count": 3)", true},
        {"IntervalCounter", R"("key": "uses", "interval": 60, "count": 4)", true},
        {"Start", R"("date": "2027-01-15 03:00:00")", true},
        {"Start", R"("date": "2027-01-15 03:00:01")", false},
        {"End", R"("date": "2027-01-15 03:00:00")", true},
        {"End", R"("date": "2027-01-15 02:59:59")", false},
        {"StartEnd", R"("start": "2027-01-15", "end": "2027-01-16")", true},
        {"StartEnd", R"("start": "2027-01-14", "end": "2027-01-15")", false},
        {"DaysOfWeek", R"("daysOfWeek": ["Monday", "Friday"])", true},
        {"DaysOfWeek", R"("daysOfWeek": ["Sunday"])", false},
        {"SessionTime", R"("sessionTime": 60)", false},
        {"SessionTime", R"("sessionTime": 60, "comparisonType": "lt")", true},

        {"Disabled", "", false},
        {"Disabled", R"("disabled": false)", true},
        {"DevelopmentMode", "", false},
        {"DevelopmentMode", R"("developmentMode": false)", true},
        {"GameMode", R"("gameMode": "Default")", true},
        {"GameMode", "", false},
        {"AssetBundlesLoaded", "", true},
        {"AssetBundlesLoaded", R"("loaded": false)", false},
        {"Platform", R"("platforms": ["WebGLPlayer", "Android"])", true},
        {"Platform", R"("platforms": [])", false},
        {"Geolocation", R"("countries": ["DE", "US"])", true},
        {"Geolocation", R"("countries": ["us"])", false},
        {"IsFirstSession", "", true},
        {"IsFirstSession", R"("comparisonType": "ne")", false},
        {"Experiment", R"("experimentName": "Prices", "variantName": "Low")", true},
        {"Experiment", R"("experimentName": "Prices", "variantName": "High")", false},
        {"ExperimentParticipant", R"("experimentName": "Prices")", true},
        {"ExperimentParticipant", R"("experimentName": "Colors")", false},

        {"InvestmentLevel", R"("name": "Sawmill", "level": 4)", true},
        {"InvestmentLevel", R"("name": "Sawmill", "level": 5)", false},
        {"InvestmentActive", R"("name": "Sawmill")", true},
        {"InvestmentActive", R"("name": "Windmill")", false},
        {"InvestmentAutomation", R"("name": "Sawmill")", true},
        {"InvestmentAutomation", R"("name": "Sawmill", "automated": true)", false},
        {"InvestmentAutomation", R"("name": "Windmill")", false},
        {"InvestmentTypeAutomation", R"("type": "Generator")", true},
        {"InvestmentTypeAutomation", R"("type": "Generator", "automated": true)", false},
        {"Statistic", R"("name": "Steps", "value": 9)", true},
        {"Statistic", R"("name": "Steps", "type": "Context", "context": "Walk", "value": 5)", false},
        {"WorkerLevel", R"("name": "Bram", "level": 2)", true},
        {"WorkerLevel", R"("name": "Bram", "level": 3)", false},
        {"AnyWorkerLevel", R"("level": 2)", true},
        {"AnyWorkerLevel", R"("level": 3)", false},
        {"WorkerCardSurplus", R"("minimumSurplus": 1)", true},
        {"WorkerCardSurplus", R"("minimumSurplus": 9000)", false},
        {"RewardLimit", R"("limitedReward": {"$type": "ItemReward", "name": "Ring"})", true},
        {"RewardLimit", R"("limitedReward": {"$type": "ItemReward", "name": "Ring"}, "applicationCount": 2)", false},
        {"RewardLimit", R"("limitedReward": {"$type": "ItemReward", "name": "Ring", "count": 2}, "withinLimit": false)",
         true},
        {"LootTableValid", R"("name": "Full")", true},
        {"LootTableValid", R"("name": "Bare")", false},
        {"LootTableValid", R"("name": "Bare", "valid": false)", true},
        {"EventPercent", R"("minPercent": "0.4", "maxPercent": "0.5")", true},
        {"EventPercent", R"("minPercent": "0.5", "maxPercent": "1")", false},
        {"HasEligibleEvent", "", true},
        {"HasEligibleEvent", R"("has": false)", false},
        {"HasEligibleScheduledEvent", "", false},
        {"HasEligibleScheduledEvent", R"("has": false)", true},
        {"ActivatedTemplate", R"("name": "Fair")", false},
        {"ActivatedTemplate", R"("name": "Fair", "activated": false)", true},
        {"TutorialFinished", R"("name": "FTUETutorialIntroduction")", true},
        {"TutorialFinished", R"("name": "FTUETutorialIntroduction", "finished": false)", false},
        {"PrestigeLevel", R"("prestigeLevel": 1)", true},
        {"PrestigeLevel", R"("prestigeLevel": 2)", false},
        {"PrestigeLevel", R"("prestigeLevel": 1, "questsCompleted": 1)", false},
        {"PrestigeLevel", R"("prestigeLevel": 0, "questsCompleted": 1)", true},
        {"SoftWall", "", false},
        {"SoftWall", R"("value": false)", true},
        {"TrophyClaimed", R"("name": "Builder", "tier": 1)", false},
        {"TrophyClaimed", R"("name": "Builder", "tier": 1, "comparisonType": "lt")", true},
        {"TrophiesClaimed", R"("trophyType": "Quest", "count": 0)", true},
        {"TrophiesClaimed", R"("trophyType": "Quest", "count": 99)", false},
        {"ShopItemActive", R"("name": "Lantern")", true},
        {"ShopItemActive", R"("name": "Lantern", "active": false)", false},
        {"ShopItemActive", R"("name": "Unsold", "active": false)", false},
        {"AdHocOffer", R"("name": "Unoffered")", true},
        {"AdHocOffer", R"("name": "Unoffered", "state": "Active")", false},
        {"IAPPurchaseCount", R"("name": "Pouch", "count": 2, "comparisonType": "ge")", true},
        {"IAPPurchaseCount", R"("name": "Pouch", "count": 3, "comparisonType": "ge")", false},
        {"IAPPurchaseCount", R"("name": "Absent", "count": 0, "comparisonType": "eq")", true},
        // The store sells no product of the test's bundles.
        {"IAPBundleActive", R"("name": "Pouch")", false},
        {"IAPBundleActive", R"("name": "Pouch", "active": false)", true},
        {"IAPBundleActive", R"("name": "Absent", "active": false)", false},
        {"GachaBoxHasPullsLeft", R"("gachaBoxName": "Urn")", true},
        {"GachaBoxHasPullsLeft", R"("gachaBoxName": "Urn", "hasPullsLeft": false)", false},
        {"GachaBoxHasPullsLeft", R"("gachaBoxName": "Vase", "hasPullsLeft": false)", true},
        {"IsGachaBoxCompleted", R"("index": 0)", false},
        {"IsGachaBoxCompleted", R"("index": 0, "completed": false)", true},
        {"IsGachaBoxCompleted", R"("index": 1, "completed": false)", false},
        {"SubscriptionActive", R"("name": "Club", "active": false)", false},
        {"SubscriptionGroupActive", R"("subscriptionGroup": "SkipAds")", true},
        {"SubscriptionGroupActive", R"("subscriptionGroup": "SkipAds", "active": true)", false},
        // The fixture's expedition is open, on the first day of its course, and its boost was not bought.
        {"ExpeditionBoostActive", "", false},
        {"ExpeditionBoostActive", R"("comparisonType": "ne")", true},
        {"ExpeditionCourseDay", R"("courseDays": [0])", true},
        {"ExpeditionCourseDay", R"("courseDays": [-1, 1, 2, 3, 4, 5, 6])", false},

        {"Complex", R"("operatorType": "and", "prereqs": [null])", true},
        {"Complex", R"("operatorType": "or", "prereqs": [null])", false},
        {"Complex",
         R"("operatorType": "and", "prereqs": [{"$type": "FlagPrerequisite", "key": "off"}, {"$type": "DisabledPrerequisite"}])",
         false},
        {"Complex",
         R"("operatorType": "or", "prereqs": [{"$type": "DisabledPrerequisite"}, {"$type": "FlagPrerequisite", "key": "off"}])",
         true},
    };
    // Starts with the names of the known condition classes and loses one with each kind that is
    // tried; erasing a name a second time does nothing. A class added without a row here stays in
    // the set and fails the test by name.
    auto untried = KindsOf<IPrerequisite>();
    for (const Case& test : cases) {
        EXPECT_EQ(Make(test.kind, test.members)->Check(), test.passes) << test.kind << " " << test.members;
        untried.erase(test.kind + "Prerequisite");
    }
    EXPECT_THAT(untried, IsEmpty());
    // A badly configured condition answers false as well, so a row expecting false could pass
    // through a mistake in its own members. This rules that out while letting other warnings
    // through.
    EXPECT_THAT(log.TakeWarnings(), Each(Not(StartsWith("Cannot check"))));
}

// A condition that cannot be evaluated counts as not met, whichever answer its fields ask for:
// LootTableValid with valid set to false passes for the empty table Bare but fails for a table
// that does not exist. Comparison names are case-sensitive, so GE is refused where ge is known. An
// empty list inside Complex is a fault, though CheckPrerequisites accepts an empty list.
TEST_F(PrerequisitesTest, ABadlyConfiguredConditionFailsAndSaysWhy) {
    // The third text is only a part of the warning, often just the field at fault.
    const std::array<const char*, 3> cases[] = {
        {"Counter", R"("key": "five")", R"(Cannot check CounterPrerequisite; "value" field is not set.)"},
        {"Counter", "", R"("key" field)"},
        {"Counter", R"("key": "five", "value": 1, "comparisonType": "GE")", "Unsupported comparison type GE"},
        {"Flag", "", R"("key" field)"},
        {"ResourceAmount", R"("resourceName": "Points")", R"("amount" field)"},
        {"Timer", R"("key": "recent")", R"("period" field)"},
        {"Start", "", R"("date" field is not set)"},
        {"End", R"("date": "soon")", R"(Cannot check EndPrerequisite; "date" field is not valid "soon")"},
        {"StartEnd", R"("start": "2020-01-01", "end": "soon")", R"(start or end date fields are not valid "soon")"},
        {"DaysOfWeek", R"("daysOfWeek": [])", R"("daysOfWeek" field)"},
        {"Platform", "", R"("platforms" field)"},
        {"EventPercent", R"("minPercent": "0")", R"("percents" field)"},
        {"InvestmentTypeAutomation", "", R"("type" field)"},
        {"WorkerLevel", R"("name": "Bram", "level": 0)", R"("level" field)"},
        {"LootTableValid", R"("name": "Unheard", "valid": false)", R"(loot table config not found "Unheard")"},
        {"RewardLimit", "", R"("limitedReward" field)"},
        {"ShopItemActive", "", R"("name" field)"},
        {"IAPPurchaseCount", R"("name": "Pouch", "count": 1)", "Comparison type is null or empty."},
        {"Complex", R"("operatorType": "and", "prereqs": [])", R"("prereqs" field)"},
        {"Complex", R"("operatorType": "xor", "prereqs": [null])", R"(unsupported operator type "xor")"},
    };
    for (const auto& [kind, members, warning] : cases) {
        EXPECT_FALSE(Make(kind, members)->Check()) << kind << " " << members;
        // A single matcher in ElementsAre demands exactly one warning: a second complaint about
        // the same condition, or one left over from the previous row, would fail here.
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(warning)));
    }
}

// Drives each condition to the opposite answer and back, so that both directions are used
// whichever way it starts. The Flag row begins as false, because the flag is on and the condition
// wants it off: the first turn validates it and the second invalidates it again.
TEST_F(PrerequisitesTest, ForcingTurnsAConditionEitherWay) {
    // The rows share one launched game, and several use the same timer, counter or worker. A row
    // may therefore start from what an earlier one left behind, which is why no starting answer is
    // written down.
    std::vector<Case> cases = {
        {"Flag", R"("key": "on")"},
        {"ResourceAmount", R"("resourceName": "Relics", "amount": 500)"},
        {"ItemCount", R"("name": "Ring", "count": 1)"},
        {"SessionCounter", R"("key": "two", "value": 9)"},
        {"RealMoneySpentInTimePeriod", R"("value": 1000)"},
        {"Timer", R"("key": "recent", "period": 30)"},
        {"Timer", R"("key": "recent", "period": 600, "evaluationType": "StartedAndExpired")"},
        {"TimerDate", R"("key": "recent", "date": "2030-01-01")"},
        {"IntervalCounter", R"("key": "uses", "interval": 600, "count": 3)"},
        {"Start", R"("date": "2030-01-01")"},
        {"Start", R"("date": "2020-01-01")"},
        {"End", R"("date": "2030-01-01")"},
        {"End", R"("date": "2020-01-01")"},
        {"StartEnd", R"("start": "2030-01-01", "end": "2030-01-02")"},
        {"DaysOfWeek", R"("daysOfWeek": ["Thursday"])"},
        {"DaysOfWeek", R"("daysOfWeek": ["Friday", "Saturday"])"},
        {"IsFirstSession", R"("comparisonType": "ne")"},
        {"ExperimentParticipant", R"("experimentName": "Prices")"},
        {"RewardLimit", R"("limitedReward": {"$type": "ItemReward", "name": "Ring"})"},
        {"TrophyClaimed", R"("name": "Builder", "tier": 1)"},
        {"IAPPurchaseCount", R"("name": "Pouch", "count": 5, "comparisonType": "ge")"},
        {"InvestmentLevel", R"("name": "Windmill", "level": 10)"},
        {"InvestmentActive", R"("name": "Sawmill")"},
        {"Statistic", R"("name": "Jumps", "value": 3)"},
        {"WorkerLevel", R"("name": "Bram", "level": 1)"},
        {"AnyWorkerLevel", R"("level": 1)"},
        {"WorkerCardSurplus", R"("minimumSurplus": 5)"},
        {"ShopItemActive", R"("name": "Lantern")"},
        {"Complex", R"("operatorType": "and", "prereqs": [{"$type": "FlagPrerequisite", "key": "a", "value": true},
                                                         {"$type": "FlagPrerequisite", "key": "b", "value": true}])"},
        {"Complex",
         R"("operatorType": "or", "prereqs": [{"$type": "FlagPrerequisite", "key": "c"}, {"$type": "FlagPrerequisite", "key": "d"}])"},
    };
    // Each comparison is met by different numbers: eq by 10 alone, ne by anything else, gt only
    // above 10, le up to and including 10. Forcing must find a suitable one for each, in both
    // directions. Against the 5 in the save, ne, lt and le would hold and the other three would
    // not.
    for (const char* comparison : {"eq", "ne", "gt", "ge", "lt", "le"})
        cases.push_back({"Counter", fmt::format(R"("key": "five", "value": 10, "comparisonType": "{}")", comparison)});

    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind + " " + test.members);
        const auto condition = Make(test.kind, test.members);
        // A cast to a reference throws std::bad_cast when the class does not implement
        // IValidatable, so only kinds that can be forced belong in this table.
        IValidatable& forcible = dynamic_cast<IValidatable&>(*condition);
        for (int turn = 0; turn < 2; ++turn) {
            const bool passed = condition->Check();
            // Asking for the answer the condition already gives must return false and leave it as
            // it is. This call comes first, because the one after it relies on the old answer
            // still standing.
            EXPECT_FALSE(passed ? forcible.TryValidate() : forcible.TryInvalidate()) << "it is so already";
            EXPECT_TRUE(passed ? forcible.TryInvalidate() : forcible.TryValidate());
            // A returned true is not enough: the condition itself has to answer differently when
            // it is asked again.
            EXPECT_NE(condition->Check(), passed);
        }
    }
}

TEST_F(PrerequisitesTest, ComparisonsAreExact) {
    // The three answers belong, in order, to a number below, equal to and above 0.3.
    const std::pair<const char*, std::array<bool, 3>> cases[] = {
        {"eq", {false, true, false}}, {"ne", {true, false, true}},  {"gt", {false, false, true}},
        {"ge", {false, true, true}},  {"lt", {true, false, false}}, {"le", {true, true, false}},
    };
    // In double arithmetic 0.1 + 0.2 gives 0.30000000000000004, slightly more than 0.3, so eq must
    // fail and gt must pass. A comparison with a tolerance would treat the two as equal and break
    // the third column.
    const double observed[] = {0.29, 0.3, 0.1 + 0.2};
    for (const auto& [type, expected] : cases)
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(ComparisonUtil::Compare(observed[i], 0.3, type), expected[i]) << type << i;
}

TEST_F(PrerequisitesTest, AListStopsAtItsFirstFailureAndCanBeSearchedByClass) {
    const auto past = Make("End", R"("date": "2020-01-01")");
    const auto future = Make("End", R"("date": "2030-01-01")");
    // The order carries the test. The null is skipped, the past date fails, and the Counter
    // without a key would log a warning if it were reached, so an empty log shows that the check
    // stopped before it.
    const Prerequisites list{nullptr, past, future, Make("Counter"), Make("Disabled", R"("disabled": false)")};
    EXPECT_TRUE(CheckPrerequisites({}));
    EXPECT_FALSE(CheckPrerequisites(list));
    // Given a list of classes, the check covers only conditions of exactly those classes. The two
    // dates are EndPrerequisite, which typeid distinguishes from its base BaseDatePrerequisite, so
    // they are left out along with the Counter. What remains is the Disabled condition with
    // disabled set to false, which passes.
    EXPECT_TRUE(CheckPrerequisites(list, {typeid(DisabledPrerequisite), typeid(BaseDatePrerequisite)}));
    // The second argument asks for the first match that also holds, so the past date is passed
    // over.
    EXPECT_EQ(GetFirstPrerequisite<EndPrerequisite>(list, true), future);
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());

    // Without that argument the first match is returned even though it fails, and a second one of
    // the same class brings a warning.
    EXPECT_EQ(GetPrerequisite<EndPrerequisite>(list), past);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("Multiple instances of EndPrerequisite detected; the first instance was considered."));

    const Prerequisites forced{Make("Disabled"), Make("Flag", R"("key": "on")"),
                               Make("Counter", R"("key": "five", "value": 6)")};
    // Disabled cannot be forced and leaves only a warning, so the Flag comes next and is forced,
    // which ends the search. The Counter, with 5 against 6, must still fail afterwards, since one
    // forced condition is enough.
    EXPECT_TRUE(TryValidateOnePrerequisite(forced));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Cannot validate DisabledPrerequisite"));
    EXPECT_TRUE(forced[1]->Check());
    EXPECT_FALSE(forced[2]->Check());
}

TEST_F(PrerequisitesTest, AListCanBeAskedWhatItHoldsAndCountersCompareByTheirFields) {
    const auto past = Make("End", R"("date": "2020-01-01")");
    const auto counter = Make("Counter", R"("key": "five", "value": 6)");
    const auto expired = Make("Timer", R"("key": "recent", "evaluationType": "Expired")");
    // Having all of a type takes at least one element, and a null counts as a mismatch. An empty
    // list is therefore refused here, although it passes CheckPrerequisites.
    EXPECT_FALSE(HasAllPrerequisitesOfType<EndPrerequisite>({}));
    EXPECT_FALSE(HasAllPrerequisitesOfType<EndPrerequisite>({nullptr}));
    EXPECT_FALSE(HasAllPrerequisitesOfType<EndPrerequisite>({past, nullptr}));
    EXPECT_FALSE(HasAllPrerequisitesOfType<EndPrerequisite>({past, counter}));
    // Here a base class does match the classes derived from it, in contrast to the class list of
    // CheckPrerequisites, which goes by the exact type.
    EXPECT_TRUE(HasAllPrerequisitesOfType<BaseDatePrerequisite>({past, Make("Start", R"("date": "2020-01-01")")}));

    EXPECT_FALSE(HasValidatablePrerequisites({}));
    EXPECT_FALSE(HasValidatablePrerequisites({nullptr}));
    EXPECT_TRUE(HasValidatablePrerequisites({past, counter}));

    // Neither timer has a period and so neither could pass Check, but the search looks only at the
    // evaluation type. The one that names no type is found as NotExpired, the default, and a type
    // that nobody has gives null.
    const Prerequisites timers{counter, Make("Timer", R"("key": "recent")"), expired};
    EXPECT_EQ(GetTimerPrerequisite(timers, TimerEvaluationType::Expired), expired);
    EXPECT_EQ(GetTimerPrerequisite(timers, TimerEvaluationType::NotExpired), timers[1]);
    EXPECT_EQ(GetTimerPrerequisite(timers, TimerEvaluationType::StartedAndExpired), nullptr);

    const auto& limit = dynamic_cast<const CounterPrerequisite&>(*counter);
    EXPECT_TRUE(limit.IsEquivalent(Make("Counter", R"("key": "five", "value": 6)").get()));
    // Each entry departs from the counter in one respect: value, comparison, key, game mode,
    // class, and finally no object at all. The entry with eq also shows that this is not the
    // default comparison.
    for (const auto& other : {Make("Counter", R"("key": "five", "value": 7)"),
                              Make("Counter", R"("key": "five", "value": 6, "comparisonType": "eq")"),
                              Make("Counter", R"("key": "six", "value": 6)"),
                              Make("Counter", R"("key": "five", "value": 6, "gameMode": "UserEvent")"),
                              Make("Flag", R"("key": "five")"), std::shared_ptr<IPrerequisite>()})
        EXPECT_FALSE(limit.IsEquivalent(other.get())) << (other ? ToJson(other).Dump() : "null");
}

TEST_F(PrerequisitesTest, SentencesNameWhatIsNeeded) {
    // The sentence uses display text, not config values: Points is called Gold, and 2500000 is
    // shortened to 2.5M. A count of 1200 further down is only grouped, as 1,200.
    EXPECT_EQ(Make("ResourceAmount", R"("resourceName": "Points", "amount": 2500000)")->Localize(), "Have 2.5M Gold");
    EXPECT_EQ(Make("AnyWorkerLevel", R"("level": 3)")->Localize(), "Raise any worker to level 3");
    EXPECT_EQ(Make("TrophiesClaimed", R"("count": 1200)")->Localize(), "Earn 1,200 trophies");
    // A localizationKey replaces the sentence of the condition's own kind, so this Flag shows the
    // text that belongs to PrestigeLevelPrerequisite.
    EXPECT_EQ(Make("Flag", R"("localizationKey": "PrestigeLevelPrerequisite")")->Localize(), "Opens in a later town");
}

} // namespace
