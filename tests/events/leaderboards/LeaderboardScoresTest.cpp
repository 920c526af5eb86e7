/*
 * Checks how a leaderboard score is packed into the single number that a ranking sorts by, and
 * what can be read back from it. Encrypt turns decryptedValues into encryptedValue and Decrypt
 * does the reverse. The event and soft wall scores add a tie-break taken from the server clock, so
 * the tests set the clock before they pack. Plain scores carry the amount alone.
 */
#include "events/leaderboards/LeaderboardScores.h"

#include "engine/reflect/Serializer.h"
#include "events/UserEventScheduleConfig.h"
#include "framework/time/TimeManager.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

constexpr int NOW = 1'800'000'000;
constexpr int DAY = 86400;

class LeaderboardScoresTest : public GameTest {
protected:
    // The game is launched before each test body, so the clock can be set from the first line on.
    LeaderboardScoresTest() { Launch(); }

    static void SetClock(int time) { TimeManager::instance().SetServerTime(time); }

    /// A schedule that started at that time.
    static std::shared_ptr<UserEventScheduleConfig> ScheduleFrom(int start) {
        auto schedule = std::make_shared<UserEventScheduleConfig>();
        // The schedule is read from JSON, where "$type" selects the kind of prerequisite. Doubled
        // braces are how fmt writes a single one.
        const Json json = Json::Parse(fmt::format(R"({{"prereqs": [{{"$type": "StartPrerequisite", "date": "{}"}}]}})",
                                                  DateTime{static_cast<double>(start)}.ToString()));
        JsonReader().ReadRecord(json, TypeOf<UserEventScheduleConfig>(), schedule.get());
        return schedule;
    }

    // Takes the score by value, so the caller's object keeps its values and can be packed again at
    // another time. The template keeps its concrete class.
    template <class Score>
    static double Pack(Score score, double primary) {
        score.decryptedValues = {primary};
        score.Encrypt();
        return score.encryptedValue;
    }
};

TEST_F(LeaderboardScoresTest, AnEventScoreRanksAnEarlierResultHigherAndReadsBackItsTime) {
    EventProgressionLeaderboardScore score;
    score.scheduleConfig = ScheduleFrom(NOW);
    // Twelve points after one day pack to 12 * 1e7 + 2,505,600 = 122,505,600. Thirty days are
    // 2,592,000 seconds, less than 1e7, so the tie-break never reaches the points. The case with
    // 900,719,924 stays just below 2^53, up to which a double holds every integer.
    const std::tuple<double, int> cases[] = {
        {12, DAY}, {0, 0}, {1, 30 * DAY - 1}, {900'719'924, 3 * DAY + 17}, {3, 31 * DAY}};
    for (const auto& [primary, elapsed] : cases) {
        SetClock(NOW + elapsed);
        const double packed = Pack(score, primary);
        // The tie-break is the time left of thirty days, and nothing once they are over.
        const int secondary = std::max(30 * DAY - elapsed, 0);
        EXPECT_EQ(packed, primary * 1e7 + secondary) << primary;
        EventProgressionLeaderboardScore read;
        read.scheduleConfig = score.scheduleConfig;
        read.encryptedValue = packed;
        read.Decrypt();
        if (packed <= 0)
            continue;
        // The first value still has the tie-break as its fraction, 12.25056 in the first case, so
        // it takes a floor to get the points. The second value is the elapsed time, which stops at
        // thirty days.
        EXPECT_EQ(std::floor(read.GetDecryptedValue(0)), primary) << primary;
        EXPECT_EQ(read.GetDecryptedValue(0), packed / 1e7);
        EXPECT_EQ(read.GetDecryptedValue(1), 30 * DAY - secondary) << primary;
    }
    SetClock(NOW + DAY);
    // Twelve points after one day beat twelve after two, 122,505,600 to 122,419,200, but thirteen
    // points win at either time.
    const double sooner = Pack(score, 12);
    SetClock(NOW + 2 * DAY);
    EXPECT_LT(Pack(score, 12), sooner);
    EXPECT_GT(Pack(score, 13), sooner);

    EventProgressionLeaderboardScore unscheduled;
    EXPECT_EQ(Pack(unscheduled, 12), 0) << "without its schedule it does not pack";
}

TEST_F(LeaderboardScoresTest, ASoftWallScoreCountsMinutesToItsEndDate) {
    SoftWallProgressionLeaderboardScore score;
    const int end = SoftWallProgressionLeaderboardScore::END_TIME;
    const int start = SoftWallProgressionLeaderboardScore::START_TIME;
    // Whole minutes are counted and the rest is dropped: 90 seconds before the end give 1, 59 give
    // 0. From the end date on it stays 0.
    const std::tuple<int, double> cases[] = {{end - 3600, 60}, {end - 90, 1}, {end - 59, 0},
                                             {end, 0},         {NOW, 0},      {start, (end - start) / 60}};
    for (const auto& [time, minutes] : cases) {
        SetClock(time);
        const double packed = Pack(score, 40);
        EXPECT_EQ(packed, 40 * 1e7 + minutes) << time;
        SoftWallProgressionLeaderboardScore read;
        read.encryptedValue = packed;
        read.Decrypt();
        EXPECT_EQ(std::floor(read.GetDecryptedValue(0)), 40);
        // The time from the start date, less the part of a minute that packing dropped.
        const double completion = read.GetDecryptedValue(1);
        // At 90 seconds before the end one minute is packed, so the time read back is 30 seconds
        // too long, within the 60 allowed. After the end the packed time no longer follows the
        // clock, so these bounds do not apply.
        if (time < end) {
            EXPECT_LE(completion, time - start + 60) << time;
            EXPECT_GE(completion, time - start) << time;
        }
    }
}

TEST_F(LeaderboardScoresTest, PlainScoresSendTheAmountAndANonPositiveOneReadsAsNothing) {
    // Fractions and 2^53 pass through unchanged, as nothing is scaled or rounded.
    for (double amount : {250.0, 1.0, 0.5, 9007199254740992.0}) {
        EXPECT_EQ(Pack(BaseLeaderboardScore(), amount), amount);
        EXPECT_EQ(Pack(EventResourceLeaderboardScore(), amount), amount);
        EventResourceLeaderboardScore read;
        read.encryptedValue = amount;
        read.Decrypt();
        EXPECT_THAT(read.decryptedValues, ElementsAre(amount));
    }
    EXPECT_EQ(Pack(BaseLeaderboardScore(), 0), 0);
    // Packing without any value gives 0 and does not read from the empty list.
    BaseLeaderboardScore empty;
    empty.Encrypt();
    EXPECT_EQ(empty.encryptedValue, 0);

    SoftWallProgressionLeaderboardScore softWall;
    EventProgressionLeaderboardScore event;
    BaseLeaderboardScore plain;
    // Called through the base class, each kind applies its own Decrypt. The list stays empty for 0
    // and -5, and asking for a value that is not there gives 0.
    for (BaseLeaderboardScore* score : std::initializer_list<BaseLeaderboardScore*>{&softWall, &event, &plain})
        for (double value : {0.0, -5.0}) {
            score->encryptedValue = value;
            score->Decrypt();
            EXPECT_TRUE(score->decryptedValues.empty());
            EXPECT_EQ(score->GetDecryptedValue(0), 0);
            EXPECT_EQ(score->GetDecryptedValue(1), 0);
        }
}

} // namespace
