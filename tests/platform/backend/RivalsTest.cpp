/*
 * Checks the made-up competitors that fill the local backend's leaderboards: who they are, how
 * their scores grow and which tier a place earns. The first tests build Rivals directly from a
 * seed and the tier table, and read them through AddTo and ScoreOf, so time is a plain argument
 * there. The fixture tests go through the cloud scripts instead, where the time comes from a clock
 * that the test moves and the answers arrive when frames are stepped. The last test covers the
 * calendar of closing times, which stops a festival's board from moving after its end.
 */
#include "platform/backend/Rivals.h"

#include <cfloat>
#include <set>

#include "engine/core/DateTime.h"
#include "platform/backend/CloudScripts.h"
#include "platform/backend/LeaderboardCalendar.h"
#include "support/PlatformTest.h"

using namespace testing;

namespace {

// The instant at which the leaderboards of these tests begin, in Unix seconds. Other instants are
// written as offsets from it, so an elapsed time can be read off the expression.
constexpr std::int64_t START = 1'800'000'000;
constexpr std::int64_t HOUR = 3600;
// Five tiers, numbered from 0 at the bottom to 4 at the top. A tier is bounded either by a share
// of the group or, as the last one is, by a fixed number of players.
const Json TIERS = Json::Parse(
    R"({"tiers": [{"percent": 1.0}, {"percent": 0.6}, {"percent": 0.3}, {"percent": 0.1}, {"players": 3}]})");

// Renders a board of rivals as text lines, starting from an empty list so that no real player is
// among them. Position, id, name and score are all in the line, so comparing two results compares
// the whole board.
std::vector<std::string> Rows(const Rivals& rivals, const std::string& statistic, std::optional<int> tier,
                              std::int64_t now) {
    std::vector<std::string> rows;
    for (const LeaderboardEntry& row : rivals.AddTo({}, statistic, tier, START, now))
        rows.push_back(fmt::format("{} {} {} {}", row.Position, row.PlayFabId, row.DisplayName, row.StatValue));
    return rows;
}

TEST(RivalsTest, TheSameSeedGivesTheSamePlayersAndScores) {
    // Two objects with one seed and a third with another: equality alone would also hold if the
    // seed were ignored.
    const Rivals one(7, TIERS), again(7, TIERS), other(8, TIERS);
    EXPECT_EQ(one.tierCount(), 5);
    ASSERT_EQ(one.players().size(), 5u * Rivals::PER_TIER);
    EXPECT_EQ(Rows(one, "gold", {}, START + 5 * HOUR), Rows(again, "gold", {}, START + 5 * HOUR));
    EXPECT_NE(Rows(one, "gold", {}, START + 5 * HOUR), Rows(other, "gold", {}, START + 5 * HOUR));
    EXPECT_NE(one.players()[0].playFabId, other.players()[0].playFabId);
    // Without a seed there are no rivals, which leaves a leaderboard to its real players.
    EXPECT_TRUE(Rivals(std::nullopt, TIERS).players().empty());
    // A null tier table still yields one tier, so code that indexes by tier has a tier 0 to use.
    EXPECT_EQ(Rivals(7, Json()).tierCount(), 1);

    // Names of every sort: none, plain, in Chinese, and a few with signs that markup reads, as players type them.
    const auto count = [&](auto predicate) { return std::ranges::count_if(one.players(), predicate); };
    // Characters that rich text or markup could take for syntax; the ampersand is counted apart
    // below.
    const auto marked = [](const auto& p) { return p.displayName.find_first_of("<>[]{}") != std::string::npos; };
    EXPECT_GT(count([](const auto& p) { return p.displayName.empty(); }), 0);
    EXPECT_GT(count(marked), 0);
    // Multiplying the count keeps the bound in whole numbers: at most one name in ten may carry
    // such a sign.
    EXPECT_LE(count(marked) * 10, std::ssize(one.players())) << "a few, not a fifth";
    EXPECT_GT(count([](const auto& p) { return p.displayName.find('&') != std::string::npos; }), 0);
    EXPECT_GT(count([](const auto& p) { return p.displayName.find("小") != std::string::npos; }), 0);
    // A Chinese name is written whole, family and given name with no space between, as the others are.
    for (const Rivals::Player& player : one.players())
        if (!player.displayName.empty() && static_cast<unsigned char>(player.displayName[0]) >= 0xE0)
            EXPECT_EQ(player.displayName.find(' '), std::string::npos) << player.displayName;
    // Some names must have two parts with a space between them and begin with a byte no greater
    // than 'Z', as a capital letter does. An empty name drops out at the first condition.
    EXPECT_GT(
        count([](const auto& p) { return p.displayName.find(' ') != std::string::npos && p.displayName[0] <= 'Z'; }),
        0);
}

TEST(RivalsTest, NoTwoRivalsGoByTheSameNameAsALeaderboardShortensIt) {
    const Rivals rivals(7, TIERS);
    // Holds the names in their shortened form, since two full names that differ may still look
    // alike on a board.
    std::set<std::string> shown;
    int named = 0;
    for (const Rivals::Player& player : rivals.players()) {
        std::string name = player.displayName;
        // Names that differ only in their spaces count as the same one here.
        std::erase(name, ' ');
        // "Mara Quill" shows as "Mara Q."; a Chinese name shows whole.
        const std::size_t space = player.displayName.find(' ');
        // For "Mara Quill" the space is at index 4, so six characters are kept: "Mara Q". A space
        // at the very end is harmless, because the index after it reads the string's terminating
        // null. The cast matters because isupper is undefined for a negative char, which a byte of
        // a Chinese name can be.
        if (space != std::string::npos && std::isupper(static_cast<unsigned char>(player.displayName[space + 1])))
            name = player.displayName.substr(0, space + 2);
        // Rivals without a name would all collide with each other, so they are left out of the
        // comparison.
        if (name.empty())
            continue;
        ++named;
        EXPECT_TRUE(shown.insert(name).second) << player.displayName;
    }
    // Guards the loop above: with few named rivals it would pass without having compared much.
    EXPECT_GT(named, 200);
}

// A score holds two numbers: the primary score times PACK, plus a tie-break below PACK. Dividing
// by PACK and rounding down gives the first, and fmod gives the second.
TEST(RivalsTest, ScoresGrowWithTheClockPackedAsProgressionScoresWithTies) {
    const Rivals rivals(3, TIERS);
    int grew = 0;
    for (const Rivals::Player& player : rivals.players()) {
        const double early = rivals.ScoreOf(player, "gold", START, START + HOUR);
        const double late = rivals.ScoreOf(player, "gold", START, START + 20 * HOUR);
        EXPECT_GE(early, Rivals::PACK) << "every rival has a score from the start";
        // The primary may stand still but must not fall. The packed values are not compared
        // directly, since the tie-break has its own movement.
        EXPECT_GE(std::floor(late / Rivals::PACK), std::floor(early / Rivals::PACK));
        grew += std::floor(late / Rivals::PACK) > std::floor(early / Rivals::PACK);
        // Below the primary, the seconds left of thirty days when it was reached.
        const double tieBreak = std::fmod(late, Rivals::PACK);
        // A score reached at the very start has the full TIE_BREAK_SECONDS left. One reached at
        // the latest moment read here, 20 hours in, has 72,000 fewer. The earlier of two equal
        // primaries therefore gets the larger packed score.
        EXPECT_LE(tieBreak, Rivals::TIE_BREAK_SECONDS);
        EXPECT_GE(tieBreak, Rivals::TIE_BREAK_SECONDS - 20 * HOUR);
        // A time before the start counts as the start itself, so a clock that is behind gives no
        // negative growth.
        EXPECT_EQ(rivals.ScoreOf(player, "gold", START, START), rivals.ScoreOf(player, "gold", START, START - HOUR));
    }
    EXPECT_GT(grew, 200);

    const std::vector<LeaderboardEntry> ranking = rivals.AddTo({}, "gold", {}, START, START + 9 * HOUR);
    int ties = 0;
    for (std::size_t i = 1; i < ranking.size(); ++i) {
        EXPECT_GE(ranking[i - 1].StatValue, ranking[i].StatValue);
        EXPECT_EQ(ranking[i].Position, static_cast<int>(i));
        // Positions count from 0 and are not shared: rows with equal scores still get successive
        // positions. The id decides between them, which keeps the order the same at each reading.
        if (ranking[i - 1].StatValue == ranking[i].StatValue) {
            ++ties;
            EXPECT_LT(ranking[i - 1].PlayFabId, ranking[i].PlayFabId) << "a tie is broken by the id";
        }
    }
    // Without at least one tie in this ranking, the check of the id order would never have run.
    EXPECT_GT(ties, 0);
    // The statistic's name takes part in the result, so two boards read at the same moment do not
    // show the same ranking.
    EXPECT_NE(Rows(rivals, "gold", {}, START + 9 * HOUR), Rows(rivals, "silver", {}, START + 9 * HOUR));
}

TEST(RivalsTest, AHigherTiersRivalsScoreAboveEveryOneOfALowerTier) {
    const Rivals rivals(11, TIERS);
    // The tiers must stay apart at the start as well as after thirty days, so the growth may not
    // let a lower tier catch up.
    for (const std::int64_t after : {std::int64_t{0}, HOUR, 9 * HOUR, 30 * 24 * HOUR}) {
        // The extremes start at the far ends, so the first rival of each tier replaces both.
        std::vector<double> lowest(rivals.tierCount(), DBL_MAX), highest(rivals.tierCount(), 0);
        for (const Rivals::Player& player : rivals.players()) {
            const double score = rivals.ScoreOf(player, "spring", START, START + after);
            lowest[player.tier] = std::min(lowest[player.tier], score);
            highest[player.tier] = std::max(highest[player.tier], score);
        }
        // Comparing neighbours is enough: if tier 0 ends below tier 1 and tier 1 below tier 2,
        // then tier 0 is below tier 2 as well.
        for (int tier = 1; tier < rivals.tierCount(); ++tier)
            EXPECT_LT(highest[tier - 1], lowest[tier]) << "tier " << tier << " after " << after << " s";
    }
}

TEST(RivalsTest, GroupsFollowTheTiersAndATiersOwnStatistic) {
    const Rivals rivals(3, TIERS);
    const auto size = [&](const std::string& statistic, std::optional<int> tier) {
        return rivals.AddTo({}, statistic, tier, START, START + HOUR).size();
    };
    // A group can be chosen by the tier argument or by the statistic's own name; the next two
    // lines use the name alone.
    EXPECT_EQ(size("gold", 2), static_cast<std::size_t>(Rivals::PER_TIER));
    EXPECT_EQ(size("weekly_Tier2", {}), static_cast<std::size_t>(Rivals::PER_TIER));
    EXPECT_EQ(size("_TopTierweekly_Tier4_1", {}), static_cast<std::size_t>(Rivals::PER_TIER));
    // The name says tier 2 and the argument tier 3. No rival is in both, so the board gets none.
    EXPECT_EQ(size("weekly_Tier2", 3), 0u);
    // A tier that the table does not have gives an empty group, not the whole board.
    EXPECT_EQ(size("weekly_Tier9", {}), 0u);
    // Without a number after "_Tier" the name is that of an ordinary leaderboard, and all five
    // tiers are on it.
    EXPECT_EQ(size("weekly_Tiers", {}), 5u * Rivals::PER_TIER);

    // The parser looks at the name alone and knows no tier table, so 12 comes back although these
    // tests have five tiers. With the top-tier prefix, the number after "_Tier" counts and not the
    // last one in the name.
    const std::tuple<const char*, std::optional<int>> names[] = {
        {"weekly_Tier2", 2}, {"_TopTierweekly_Tier4_1", 4}, {"weekly_Tier12", 12}, {"weekly", {}}, {"a_Tierx", {}}};
    for (const auto& [name, tier] : names)
        EXPECT_EQ(Rivals::TierOfStatistic(name), tier) << name;
    // The leaderboard is what remains without the prefix and the tier's suffix. A name that does
    // not parse as a tier's is returned whole.
    const std::pair<const char*, const char*> leaderboards[] = {
        {"weekly_Tier2", "weekly"}, {"_TopTierweekly_Tier4_1", "weekly"}, {"weekly", "weekly"}, {"a_Tierx", "a_Tierx"}};
    for (const auto& [name, leaderboard] : leaderboards)
        EXPECT_EQ(Rivals::LeaderboardOfStatistic(name), leaderboard) << name;

    // In a group of 50 the top 3 players earn tier 4. A tenth is 5 players, so ranks 3 and 4 earn
    // tier 3. Then 30 percent is 15 and 60 percent is 30, which puts ranks 5 to 14 in tier 2 and
    // 15 to 29 in tier 1. The last two cases are the edges: rank 0 of an empty group earns the top
    // tier, and a rank of -1 the lowest.
    const std::tuple<int, int, int> ranks[] = {{0, 50, 4},  {2, 50, 4},  {3, 50, 3},  {4, 50, 3},
                                               {5, 50, 2},  {14, 50, 2}, {15, 50, 1}, {29, 50, 1},
                                               {30, 50, 0}, {49, 50, 0}, {0, 0, 4},   {-1, 50, 0}};
    for (const auto& [rank, groupSize, tier] : ranks)
        EXPECT_EQ(rivals.TierForRank(rank, groupSize), tier) << rank << " of " << groupSize;
}

// Runs the cloud scripts against the local backend, with the seed, the tier table and the clock
// set before each test so that the rivals are the same in each run.
class RivalsBackendTest : public PlatformTest {
protected:
    RivalsBackendTest() {
        backend.SetTitleId("test");
        backend.rivalSeed = 5;
        // Title data is stored as text, so the tier table is written out as JSON.
        backend.titleData[LocalBackend::TIER_DATA_KEY] = TIERS.Dump();
        clock->SetUnixTime(START);
    }

    // Runs one cloud script and returns its value. The callbacks write into a local variable, so
    // the frame must be stepped before the method returns. An error fails the test and leaves the
    // value null.
    Json Script(const std::string& name, const Json& parameters) {
        Json value;
        backend.ExecuteCloudScript(name, parameters,
                                   {[&](const CloudScriptResult& result) { value = result.functionResult["value"]; },
                                    [&](const BackendError&) { ADD_FAILURE() << name; }});
        Step();
        return value;
    }
    void Post(const std::string& statistic, double value) {
        Script("updatePlayerStatistics",
               Json::MakeObject({{"statistics", Json::MakeArray({Json::MakeObject(
                                                    {{"StatisticName", statistic}, {"Value", value}})})}}));
    }
    Json Board(const std::string& statistic) { return Json::MakeObject({{"leaderboardName", statistic}}); }

    LocalBackend& backend = local.backend;
};

TEST_F(RivalsBackendTest, ThePlayerMeetsItsTiersGroupAndMovesUpOrDown) {
    backend.LoginWithCustomID("ann", true, {});
    Step();
    Post("spring", 1e15);
    Json standing = Script("getPlayerTierAndRank", Board("spring"));
    // A new player begins in tier 0, in a group of that tier's rivals plus the player. The doubled
    // braces are literal ones to fmt.
    EXPECT_EQ(standing, Json::Parse(fmt::format(R"({{"tier": 0, "rank": 0, "size": {}}})", Rivals::PER_TIER + 1)));
    // The best of a group goes to the top tier, once for each leaderboard.
    EXPECT_EQ(Script("updatePlayerLeaderboardTier", Board("spring"))["tier"], Json(4));
    EXPECT_EQ(Script("updatePlayerLeaderboardTier", Board("spring"))["tier"], Json(4));

    // Among the best, the last of the next leaderboard falls to the lowest tier.
    Post("summer", 1);
    standing = Script("getPlayerTierAndRank", Board("summer"));
    // Ranks count from 0, so behind PER_TIER rivals the player's rank is PER_TIER itself.
    EXPECT_EQ(standing["rank"], Json(Rivals::PER_TIER));
    EXPECT_EQ(Script("updatePlayerLeaderboardTier", Board("summer"))["tier"], Json(0));

    // The rivals' scores moved on with the clock, as read through the scripts.
    const auto best = [&] {
        // The answer is a flat array in which each row takes two items, with the score as text in
        // the second. Item 1 is thus the best score.
        return Script("getLeaderboardByName", Json::Parse(R"({"leaderboardName": "autumn", "start": 0, "limit": 1})"));
    };
    const Json before = best();
    clock->SetUnixTime(START + 30 * HOUR);
    const Json after = best();
    ASSERT_TRUE(before.isArray() && after.isArray());
    EXPECT_GT(std::stod(after.items()[1].AsString()), std::stod(before.items()[1].AsString()));
}

// A tier's own statistic, first read long after its leaderboard began, ranks rivals who played it from the start:
// every league above the player's scores above the player's group.
TEST_F(RivalsBackendTest, ALeagueReadLateScoresAsPlayedFromItsLeaderboardsStart) {
    backend.LoginWithCustomID("ann", true, {});
    Step();
    Post("spring", 1);
    clock->SetUnixTime(START + 30 * HOUR);
    // Picks the scores out of the flat array: items 1, 3, 5 and so on. An answer that is no array
    // gives an empty list, which the assertions below catch.
    const auto scores = [&](const Json& rows) {
        std::vector<double> values;
        if (rows.isArray())
            for (std::size_t index = 1; index < rows.items().size(); index += 2)
                values.push_back(std::stod(rows.items()[index].AsString()));
        return values;
    };
    const std::vector<double> own = scores(Script("getPlayerLeaderboard", Board("spring")));
    ASSERT_FALSE(own.empty());
    for (const char* league : {"spring_Tier1", "spring_Tier3", "_TopTierspring_Tier4_1"}) {
        const std::vector<double> above = scores(Script(
            "getLeaderboardByName", Json::MakeObject({{"leaderboardName", league}, {"start", 0}, {"limit", 100}})));
        ASSERT_FALSE(above.empty()) << league;
        // The league's lowest against the group's highest covers each pair of scores. Rivals who
        // only began to score at this first reading would lack thirty hours of growth and could
        // fall below.
        EXPECT_GT(*std::ranges::min_element(above), *std::ranges::max_element(own)) << league;
    }
}

// The operators close a festival's leaderboard at its end: the rivals stop scoring, and its final board, the
// player's place and the tier that the place earns are the same whenever the player comes back to read them.
TEST_F(RivalsBackendTest, AFestivalsFinalBoardStandsWhenTheBoardIsReadDaysAfterItsEnd) {
    constexpr std::int64_t END = START + 60 * HOUR, DAY = 24 * HOUR;
    // The end is entered under the leaderboard's name alone, yet it must also hold for the tier
    // statistic read below.
    backend.leaderboardCalendar.ends["fair3"] = END;
    backend.LoginWithCustomID("ann", true, {});
    Step();
    Post("fair3", 1);
    // This board has no end in the calendar and serves as the counterpart that keeps moving.
    Post("gold", 1);
    // The player's last score comes at the end, in the middle of its group.
    clock->SetUnixTime(END);
    const Json group = Script("getPlayerLeaderboard", Board("fair3"));
    ASSERT_TRUE(group.isArray());
    // The index has to be odd to meet a score. An answer of 50 rows has 100 items, and 100 / 2 + 1
    // = 51 is the score of row 25. One point more than that puts the player among the rivals.
    Post("fair3", std::stod(group.items()[group.items().size() / 2 + 1].AsString()) + 1);

    const auto board = [&] {
        return std::vector<Json>{
            Script("getPlayerLeaderboard", Board("fair3")), Script("getPlayerTierAndRank", Board("fair3")),
            Script("getLeaderboardByName", Json::Parse(R"({"leaderboardName": "fair3", "start": 0, "limit": 300})")),
            Script("getLeaderboardByName",
                   Json::Parse(R"({"leaderboardName": "_TopTierfair3_Tier4_1", "start": 0, "limit": 100})"))};
    };
    const std::vector<Json> atTheEnd = board();
    const int rank = atTheEnd[1]["rank"].AsInt();
    // Neither first nor last: at an edge of the group the player's place could stay the same even
    // if the rivals went on scoring.
    EXPECT_GT(rank, 0);
    EXPECT_LT(rank, atTheEnd[1]["size"].AsInt() - 1);
    for (const std::int64_t away : {5 * DAY, 10 * DAY}) {
        clock->SetUnixTime(END + away);
        EXPECT_EQ(board(), atTheEnd) << "read " << away / DAY << " days after the end";
    }
    // The league that the place earns, asked for long after the end, is the one that the place at the end earns.
    EXPECT_EQ(Script("updatePlayerLeaderboardTier", Board("fair3"))["tier"],
              Json(backend.MakeRivals().TierForRank(rank, atTheEnd[1]["size"].AsInt())));

    // Before its end the festival's rivals were still scoring, and a leaderboard that never closes goes on.
    const auto best = [&](const char* statistic) {
        const Json rows = Script("getLeaderboardByName",
                                 Json::MakeObject({{"leaderboardName", statistic}, {"start", 0}, {"limit", 1}}));
        return rows.isArray() ? std::stod(rows.items()[1].AsString()) : 0.0;
    };
    const double goldLate = best("gold");
    // The clock goes back to a day before the end. The rivals' scores follow from the time asked
    // for, so the earlier and lower scores can be read again.
    clock->SetUnixTime(END - DAY);
    EXPECT_LT(best("fair3"), std::stod(atTheEnd[2].items()[1].AsString()));
    EXPECT_LT(best("gold"), goldLate);
}

TEST(LeaderboardCalendarTest, EachFestivalClosesItsTemplatesLeaderboardAtItsEnd) {
    // Each schedule is one case. The index is added to the leaderboard's name and counts as 0 when
    // absent. An end given with an offset is turned into UTC, and one that cannot be read, or is
    // not there, gives no entry. The three ends for index 4 are out of order, so that neither the
    // first nor the last wins by its place. The others fail on the template or its leaderboard, or
    // are no object at all.
    const Json festivals = Json::Parse(R"({
        "templates": [{"name": "Fair", "progressionLeaderboard": "FairBoard"}, {"name": "Lost", "progressionLeaderboard": "Missing"},
                      {"name": "Torn", "progressionLeaderboard": "Broken"}, {"name": "Plain"}],
        "schedules": [
            {"templateName": "Fair", "prereqs": [{"$type": "StartPrerequisite", "date": "2027-01-01T12:00:00Z"},
                                                 {"$type": "EndPrerequisite", "date": "2027-01-11T12:00:00Z"}]},
            {"templateName": "Fair", "progressionLeaderboardIndex": 1,
             "prereqs": [{"$type": "EndPrerequisite", "date": "2027-02-11T14:00:00+02:00"}]},
            {"templateName": "Fair", "progressionLeaderboardIndex": 2, "prereqs": [{"$type": "EndPrerequisite", "date": "soon"}]},
            {"templateName": "Fair", "progressionLeaderboardIndex": 3, "prereqs": [{"$type": "StartPrerequisite", "date": "2027-03-01"}]},
            {"templateName": "Fair", "progressionLeaderboardIndex": 4, "prereqs": [{"$type": "EndPrerequisite", "date": "2027-05-01"}]},
            {"templateName": "Fair", "progressionLeaderboardIndex": 4, "prereqs": [{"$type": "EndPrerequisite", "date": "2027-06-01"}]},
            {"templateName": "Fair", "progressionLeaderboardIndex": 4, "prereqs": [{"$type": "EndPrerequisite", "date": "2027-04-01"}]},
            {"templateName": "Lost", "prereqs": [{"$type": "EndPrerequisite", "date": "2027-01-11"}]},
            {"templateName": "Torn", "prereqs": [{"$type": "EndPrerequisite", "date": "2027-01-11"}]},
            {"templateName": "Plain", "prereqs": [{"$type": "EndPrerequisite", "date": "2027-01-11"}]},
            {"templateName": "Nobody", "prereqs": [{"$type": "EndPrerequisite", "date": "2027-01-11"}]},
            "a schedule that is no object"]})");
    // Stands in for reading a leaderboard's file: one is there, one cannot be parsed and any other
    // does not exist. The exception must not leave OfFestivals, or one broken file would cost the
    // other festivals their ends.
    const auto file = [](const std::string& name) -> std::optional<Json> {
        if (name == "Broken")
            throw JsonError("not a document");
        if (name == "FairBoard")
            return Json::Parse(R"({"leaderboardName": "fair_progression"})");
        return std::nullopt;
    };
    const auto at = [](const char* date) { return static_cast<std::int64_t>(DateTime::Parse(date)->unixSeconds); };
    const LeaderboardCalendar calendar = LeaderboardCalendar::OfFestivals(festivals, file);
    // A leaderboard that two festivals share closes with the later one.
    const StringMap<std::int64_t> ends = {{"fair_progression0", at("2027-01-11T12:00:00Z")},
                                          {"fair_progression1", at("2027-02-11T12:00:00Z")},
                                          {"fair_progression4", at("2027-06-01")}};
    // Comparing the whole map also shows that none of the faulty schedules left an entry.
    EXPECT_EQ(calendar.ends, ends);
    EXPECT_TRUE(LeaderboardCalendar::OfFestivals(Json(), file).ends.empty());
    EXPECT_TRUE(
        LeaderboardCalendar::OfFestivals(Json::Parse(R"({"templates": 3, "schedules": {}})"), file).ends.empty());

    const std::int64_t end = at("2027-01-11T12:00:00Z");
    EXPECT_EQ(calendar.ReadAt("fair_progression0", end - 1), end - 1);
    // After the end the reading time stays at the end; before it, and for a board without an end,
    // the time passes through unchanged.
    EXPECT_EQ(calendar.ReadAt("fair_progression0", end + 5 * 86400), end);
    EXPECT_EQ(calendar.ReadAt("gold", end + 5 * 86400), end + 5 * 86400);
}

} // namespace
