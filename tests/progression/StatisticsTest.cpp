/*
 * Checks how statistics are split by name, counted per scope, reset with the day and measured by
 * objectives. Most tests raise an invented statistic, Laps, and read it back under scopes such as
 * Day, Prestige or Career. Tests on the fixture call Start before they touch a manager, while the
 * two on names and keys need no running game. Expected errors and warnings are taken from the log
 * as part of the result.
 */
#include "framework/config/JsonUtil.h"
#include "framework/time/TimeManager.h"
#include "progression/ProgressionTest.h"
#include "progression/objectives/BaseObjective.h"
#include "state/models/StatisticModel.h"
#include "state/user/UserManager.h"

using namespace testing;
using StatisticsTest = ProgressionTest;

TEST(StatisticName, IsTakenApart) {
    // Prefix, subject and suffix joined give the name back, except for "Resource_Spent", where
    // prefix and suffix share the one underscore and the subject is empty. "InvestmentRank_Type_"
    // wins over the shorter "InvestmentRank_", and "_Spent" is a suffix after "Resource_" but part
    // of the subject after "InvestmentRank_".
    const std::array<std::string, 4> cases[] = {
        {"InvestmentRank_Type_Seller", "InvestmentRank_Type_", "Seller", ""},
        {"InvestmentRank_Mill_Spent", "InvestmentRank_", "Mill_Spent", ""},
        {"Resource_WorkerCard_Ann_Earned", "Resource_", "WorkerCard_Ann", "_Earned"},
        {"Resource_Spent", "Resource_", "", "_Spent"},
        {"GameTime", "", "GameTime", ""},
    };
    for (const auto& [name, prefix, subject, suffix] : cases) {
        EXPECT_EQ(StatisticName::GetPrefix(name), prefix);
        EXPECT_EQ(StatisticName::GetSubject(name), subject);
        EXPECT_EQ(StatisticName::GetSuffix(name), suffix);
    }
}

TEST_F(StatisticsTest, ScopesAndContextsFollowTheirOwnBeginnings) {
    Start();
    statistics().ModifyStatistic("Laps", 8);
    statistics().AddContextToStatistic("Laps", "Race");
    statistics().ResetPrestigeStatistics();
    statistics().ModifyStatistic("Laps", 4);
    // Adding a context that is already there must not start it again. Context is expected at 4,
    // the laps since the first call: the 8 before it do not count, and a fresh start here would
    // give 0.
    statistics().AddContextToStatistic("Laps", "Race");
    Relaunch();

    // The reset splits the laps into 8 and 4. Prestige holds the current 4, Ascend and Career the
    // sum of 12, and AscendMax and CareerMax the better part, 8. Reading after the relaunch shows
    // that the save keeps them all.
    for (const auto& [scope, value] : {std::pair("Prestige", 4),
                                       {"Ascend", 12},
                                       {"Career", 12},
                                       {"AscendMax", 8},
                                       {"CareerMax", 8},
                                       {"EventMax", 12},
                                       {"Context", 4}})
        EXPECT_EQ(statistics().GetStatisticValue(scope, "Laps", "Race"), value) << scope;
    // Scope names are case-sensitive: "career" is answered with 0 and an error instead of the 12
    // under "Career".
    EXPECT_EQ(statistics().GetStatisticValue("career", "Laps"), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Unsupported stat type career, unable to retrieve stat Laps"));
}

TEST_F(StatisticsTest, OnlyAPositiveDeltaCreatesOne) {
    Start();
    // NaN compares false with every number, so a guard written as `delta <= 0` would let it
    // through and spoil the sum for good. Each of the three refused deltas has to leave a warning.
    for (const double delta : {0.0, -1.0, std::nan("")})
        statistics().ModifyStatistic("Laps", delta);
    // Read before the check for nullptr, which thus also shows that asking for a value creates no
    // statistic.
    EXPECT_EQ(statistics().GetStatisticCareerValue("Laps"), 0);
    EXPECT_EQ(statistics().GetStatistic("Laps"), nullptr);
    EXPECT_THAT(log.TakeWarnings(), SizeIs(3));
}

TEST_F(StatisticsTest, TheDayEndsJustAfterTheResetTime) {
    Start();
    const int resetTime = statistics().GetDailyResetTimer();
    statistics().ModifyStatistic("Laps", 3);

    // At exactly the reset time the old day still counts, so the 3 laps stay even though the reset
    // is tried.
    TimeManager::instance().SetServerTime(resetTime);
    statistics().TryResetDailyStatistics();
    EXPECT_EQ(statistics().GetStatisticValue("Day", "Laps"), 3);

    game().Wait(3);
    EXPECT_EQ(statistics().GetStatisticValue("Day", "Laps"), 0);
    EXPECT_EQ(statistics().GetStatisticCareerValue("Laps"), 3);
    // The next reset is a day of 86400 seconds after the last due time, not after the moment at
    // which the reset ran; otherwise it would drift later every day.
    EXPECT_EQ(statistics().GetDailyResetTimer(), resetTime + 86400);
}

TEST_F(StatisticsTest, TheBestLeaderboardPositionIsTheLowest) {
    Start();
    // The last pair is the edge: position 0 is stored as the latest but is no place on a board, so
    // it must not replace 3 as the lowest.
    for (const auto& [position, best] : {std::pair(5, 5), {3, 3}, {7, 3}, {0, 3}}) {
        statistics().UpdatePlayerLeaderboardStatistics("event_progression_1", position);
        EXPECT_EQ(statistics().GetStatisticCareerValue("LatestEventLeaderboardPosition"), position);
        EXPECT_EQ(statistics().GetStatisticCareerValue("BestEventLeaderboardPosition_All"), best);
    }
    // The id belongs to an event, so the best position of the other kind is not even created.
    EXPECT_EQ(statistics().GetStatistic("BestSoftWallLeaderboardPosition_All"), nullptr);
}

TEST_F(StatisticsTest, ATierCountsEveryTierBelowItAndPullsCountOnlyInsideAnEvent) {
    Start();
    for (const int tier : {-1, 0, 2})
        statistics().UpdatePlayerTierStatistics(tier);
    // Reaching tier 2 also counts for tiers 1 and 0. The calls with 0 and 2 therefore give tier 0
    // two, tiers 1 and 2 one each and tier 3 none, while -1 adds nothing.
    for (const auto& [tier, times] : {std::pair(0, 2), {1, 1}, {2, 1}, {3, 0}})
        EXPECT_EQ(statistics().GetStatisticCareerValue("TimesAchievedLeaderboardTier_" + std::to_string(tier)), times)
            << tier;
    EXPECT_EQ(statistics().GetStatistic("TimesAchievedLeaderboardTier_-1"), nullptr);

    statistics().UpdateGachaBoxStatistics(5);
    // Goes through the names by their beginning, so a statistic for whatever template would be
    // found.
    for (const auto& [name, statistic] : UserManager::instance().GetUser()->statistics)
        EXPECT_THAT(name, Not(StartsWith("TemplateMaxTotalGachaBoxPulls_"))) << "no event is running";
}

TEST_F(StatisticsTest, ObjectivesMeasureAndOneThatIsLeftOpenNeverPasses) {
    Start();
    statistics().ModifyStatistic("Laps", 10);
    // `members` follows the last member directly, so it is either empty or starts with a comma.
    const auto laps = [](const std::string& members) {
        return R"({"$type": "StatisticObjective", "name": "Laps", "type": "Career")" + members + "}";
    };
    // Of the two children, the one that wants 10 laps passes and the one that wants 11 fails, so
    // "and" and "or" come out differently.
    const auto made = [&](const std::string& type, const std::string& members) {
        return fmt::format(R"({{"$type": "{}", {}, "objectives": [{}, {}]}})", type, members, laps(R"(, "value": 10)"),
                           laps(R"(, "value": 11)"));
    };
    // Complex objectives count children that pass: "and" wants 2 and has 1, "or" wants 1. The
    // cumulative one adds the children's amounts, 10 + 10 = 20. "lt" is strict, so 10 against 10
    // fails. The last six leave out a member or name an unknown operator; their required amount is
    // 0, which a plain comparison would take as reached.
    const struct {
        std::string json;
        double current, required;
        bool passes, warns;
    } cases[] = {
        {laps(R"(, "value": 10)"), 10, 10, true, false},
        {laps(R"(, "value": 10, "comparisonType": "lt")"), 10, 10, false, false},
        {made("ComplexObjective", R"("operatorType": "and")"), 1, 2, false, false},
        {made("ComplexObjective", R"("operatorType": "or")"), 1, 1, true, false},
        {made("CumulativeObjective", R"("requiredAmount": 20)"), 20, 20, true, false},
        {R"({"$type": "PrestigeLevelObjective", "prestigeLevel": 2})", 1, 2, false, false},
        {laps(""), 10, 0, false, true},
        {made("ComplexObjective", R"("operatorType": "xor")"), 0, 0, false, true},
        {made("CumulativeObjective", R"("localizationKey": "Sum")"), 20, 0, false, true},
        {R"({"$type": "TrophiesAchievedObjective", "trophyType": "Trophy"})", 0, 0, false, true},
        {R"({"$type": "TrophiesAllAchievedObjective"})", 0, 0, false, true},
        {R"({"$type": "PrestigeLevelObjective"})", 1, 0, false, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json);
        const auto objective = JsonUtil::DeserializeObject<IObjective>(expected.json);
        EXPECT_EQ(objective->GetCurrentAmount(), expected.current);
        EXPECT_EQ(objective->GetRequiredAmount(), expected.required);
        // Drops what building the objective and reading its amounts logged, so that the next check
        // sees the warnings of Check alone.
        log.TakeWarnings();
        EXPECT_EQ(objective->Check(), expected.passes);
        EXPECT_EQ(!log.TakeWarnings().empty(), expected.warns);
    }
}

// The key is made of the type, the scope and the statistic without its subject, so that Ore and
// any other resource share one text. "Laps" has neither prefix nor suffix and therefore stands for
// itself. A comparison is added at the end, and a key given in the configuration replaces the
// derived one.
TEST(Objective, DerivesItsKeyFromTheStatistic) {
    for (const auto& [members, key] :
         {std::pair(R"("name": "Resource_Ore_Earned")", "StatisticObjective_Day_Resource_Earned"),
          {R"("name": "InvestmentRank_Type_Seller")", "StatisticObjective_Day_InvestmentRank_Type"},
          {R"("name": "Laps", "comparisonType": "lt")", "StatisticObjective_Day_Laps_lt"},
          {R"("name": "Laps", "localizationKey": "Own")", "Own"}}) {
        const auto objective = JsonUtil::DeserializeObject<BaseObjective>(
            fmt::format(R"({{"$type": "StatisticObjective", "type": "Day", {}}})", members));
        EXPECT_EQ(objective->GetLocalizationKey(), key);
    }
}
