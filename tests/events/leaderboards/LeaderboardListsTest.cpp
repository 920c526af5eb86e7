// The rows of a leaderboard list, the bands of the global tiers and the rank-up's swap, each on data of its own.
#include <climits>

#include "engine/text/RichText.h"
#include "events/leaderboards/GlobalTierServerDataConfig.h"
#include "events/leaderboards/LeaderboardModel.h"
#include "events/leaderboards/views/LeaderboardRows.h"
#include "events/leaderboards/views/TieredLeaderboardTierCell.h"
#include "events/leaderboards/views/TieredRewardsPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr const char* PLAYER = "PLAYER";

/// Entries at these positions; the player's id at `player`.
LeaderboardEntries Entries(int first, int last, int player = -1) {
    // The default of -1 for `player` matches none of the positions used here, so such a list holds
    // rivals only.
    LeaderboardEntries entries;
    for (int position = first; position <= last; ++position) {
        auto entry = std::make_shared<LeaderboardEntryModel>();
        entry->playFabId = position == player ? PLAYER : "RIVAL" + std::to_string(position);
        entry->displayName = "Rival " + std::to_string(position);
        entry->position = position;
        entries.push_back(entry);
    }
    return entries;
}

// The player's entry is shared with aroundPlayerEntries, not copied. With playerHasRow false the
// PLAYER row stays in that list but currentUserEntry is left unset, so the rows must be decided by
// currentUserEntry and not by finding the id.
LeaderboardModel Model(LeaderboardEntries global, LeaderboardEntries around, bool playerHasRow = true) {
    LeaderboardModel model;
    model.globalEntries = std::move(global);
    model.aroundPlayerEntries = std::move(around);
    if (playerHasRow)
        for (const auto& entry : model.aroundPlayerEntries)
            if (entry->playFabId == PLAYER)
                model.currentUserEntry = entry;
    return model;
}

/// Each row as its position, and a spacer as 0.
std::vector<int> Positions(const LeaderboardRows::Rows& rows) {
    std::vector<int> positions;
    for (const auto& row : rows)
        positions.push_back(IsLeaderboardPlayerRow(*row) ? row->leaderboardEntry->position : 0);
    return positions;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> range;
    for (int position = first; position <= last; ++position)
        range.push_back(position);
    return range;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(LeaderboardRowsTest, TopRowsThenASpacerWherePositionsAreSkippedThenTheRowsAroundThePlayer) {
    // playerRow is an index into the finished rows, so a spacer counts. Far below the top there
    // are 50 rows, one spacer, then 118 and 119, which puts position 120 at index 53. In the
    // overlapping case 47 to 50 occur in both lists but appear once. With no top rows a spacer
    // leads only if the rows around the player start after position 1: 3 to 7 get one, 1 to 4 do
    // not.
    const struct {
        const char* what;
        LeaderboardModel model;
        std::vector<int> positions;
        int playerRow;
    } cases[] = {
        {"among the top rows", Model(Entries(1, 50, 7), Entries(5, 9, 7)), Range(1, 50), 6},
        {"far below them", Model(Entries(1, 50), Entries(118, 122, 120)),
         Join(Join(Range(1, 50), {0}), Range(118, 122)), 53},
        {"right after them", Model(Entries(1, 50), Entries(51, 55, 53)), Range(1, 55), 52},
        {"overlapping them", Model(Entries(1, 50), Entries(47, 56, 53)), Range(1, 56), 52},
        {"without a score", Model(Entries(1, 50), Entries(118, 122, 120), false), Range(1, 50), -1},
        {"with no top rows", Model({}, Entries(3, 7, 5)), Join({0}, Range(3, 7)), 3},
        {"first with no top rows", Model({}, Entries(1, 4, 1)), Range(1, 4), 0},
    };
    for (const auto& [what, model, positions, playerRow] : cases) {
        const LeaderboardRows::Rows rows = LeaderboardRows::BuildGlobalRows(model, PLAYER);
        EXPECT_EQ(Positions(rows), positions) << what;
        EXPECT_EQ(LeaderboardRows::PlayerRowIndex(rows, PLAYER), playerRow) << what;
        // A spacer has an empty id, a player row the id of its entry.
        for (const auto& row : rows)
            EXPECT_EQ(row->GetId(), IsLeaderboardPlayerRow(*row) ? row->leaderboardEntry->playFabId : "") << what;
    }
}

// Tiers go in lowest first, so index 0 is the lowest tier, while the cells come back with the
// highest tier first. Each text is the tier's index followed by its described range.
std::vector<std::string> Bands(const std::vector<GlobalTierEntryServerDataConfig>& lowestFirst) {
    GlobalTierServerDataConfig tiers;
    for (const auto& tier : lowestFirst)
        tiers.tiers.push_back(std::make_shared<GlobalTierEntryServerDataConfig>(tier));
    std::vector<std::string> bands;
    for (const auto& cell : TieredRewardsPage::GetTierRanges(tiers))
        bands.push_back(std::to_string(cell->tierIndex) + " " + TieredLeaderboardTierCell::DescribeRange(*cell));
    return bands;
}

TEST(TieredRewardsPageTest, EachTierStartsWhereTheOneAboveEndedInItsOwnUnit) {
    using testing::ElementsAre;
    // A band starts one past the end of the band above, in that band's unit. Tier 2 ends at player
    // 100, so tier 1 starts at #101 although it ends at a percentage; tier 1 ends at 10%, so tier
    // 0 starts at 11%.
    EXPECT_THAT(Bands({{.percent = 1}, {.percent = 0.1f}, {.players = 100}, {.players = 10}}),
                ElementsAre("3 #1 - #10", "2 #11 - #100", "1 #101 - Top 10%", "0 Top 11% - Top 100%"));
    // INT_MAX as the number of players leaves the band open, written "#501+". A band of a single
    // place is written without a range.
    EXPECT_THAT(Bands({{.players = INT_MAX}, {.players = 500}, {.players = 1}}),
                ElementsAre("2 #1", "1 #2 - #500", "0 #501+"));
    // The highest tier has no band above it and starts at #1 even when its own limit is a
    // percentage.
    EXPECT_THAT(Bands({{.percent = 1}, {.percent = 0.5f}, {.percent = 0.02f}}),
                ElementsAre("2 #1 - Top 2%", "1 Top 3% - Top 50%", "0 Top 51% - Top 100%"));
    // A band that the one above has already passed shrinks to its own end.
    EXPECT_THAT(Bands({{.players = 5}, {.players = 10}}), ElementsAre("1 #1 - #10", "0 #5"));
    // The player's language words the percentages.
    TieredLeaderboardTierCellData band;
    band.rangeMin = 11;
    band.rangeMax = 30;
    band.rangeMinIsPercentage = band.rangeMaxIsPercentage = true;
    EXPECT_EQ(TieredLeaderboardTierCell::DescribeRange(band, "German", "Beste {{percent}}"),
              "Beste 11\u00a0% - Beste 30\u00a0%");
}

// The first argument is the current tier and the second the next one; -1 stands for none. Each
// absent tier adds its own suffix to the key, the current one's first.
TEST(TieredRewardsPageTest, TheTierTextSaysWhatIsMissing) {
    EXPECT_EQ(TieredRewardsPage::GetTierDataTextKey(2, 3), "TieredLeaderboardPercentileText");
    EXPECT_EQ(TieredRewardsPage::GetTierDataTextKey(-1, 3), "TieredLeaderboardPercentileText_NoCurrentTier");
    EXPECT_EQ(TieredRewardsPage::GetTierDataTextKey(2, -1), "TieredLeaderboardPercentileText_NoNextTier");
    EXPECT_EQ(TieredRewardsPage::GetTierDataTextKey(-1, -1),
              "TieredLeaderboardPercentileText_NoCurrentTier_NoNextTier");
}

} // namespace
