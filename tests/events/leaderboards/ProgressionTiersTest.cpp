// Tiers from positions and global tiers from ranks: the rules that decide what a player is granted.
#include "events/leaderboards/GlobalTierServerDataConfig.h"
#include "events/leaderboards/ProgressionLeaderboardConfig.h"
#include "framework/config/JsonUtil.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

std::shared_ptr<ProgressionLeaderboardConfig> Config(const std::string& json) {
    return JsonUtil::DeserializeObject<ProgressionLeaderboardConfig>(json);
}

} // namespace

TEST(ProgressionTiersTest, APositionFallsInTheFirstTierThatHoldsIt) {
    // The second tier overlaps the third on purpose: the first that holds a position wins.
    const auto config =
        Config(R"({"tiers": [{"minPosition": 1, "maxPosition": 1}, {"minPosition": 2, "maxPosition": 10},
                                            null, {"minPosition": 11}, {"minPosition": 5, "maxPosition": 20}]})");
    ASSERT_TRUE(config);
    // The null entry keeps its slot, so the list counts five tiers and the one after the null is
    // still number 4. Tier numbers start at 1, and -1 means that no tier holds the position.
    EXPECT_EQ(config->GetMaxTier(), 5);
    // A tier without maxPosition has no upper bound, which is why position 2'000'000'000 still
    // lands in tier 4 below.
    EXPECT_EQ(config->tiers[3]->maxPosition, ProgressionLeaderboardTierConfig::OPEN_END);
    // Position 10 lies in both 2 to 10 and 5 to 20 and takes tier 2; position 11 lies in both the
    // open tier and 5 to 20 and takes tier 4. Zero and negative positions lie under the first
    // minPosition.
    const std::vector<std::pair<int, int>> cases = {{-5, -1}, {0, -1},           {1, 1}, {2, 2}, {10, 2},
                                                    {11, 4},  {2'000'000'000, 4}};
    for (const auto& [position, tier] : cases)
        EXPECT_EQ(config->GetTier(position), tier) << position;

    EXPECT_EQ(ProgressionLeaderboardConfig::GetTier({}, 1), -1);
    // One position below and one above a single closed range: being past the last tier does not
    // grant that last tier.
    const auto bounded = Config(R"({"tiers": [{"minPosition": 3, "maxPosition": 4}]})");
    EXPECT_EQ(bounded->GetTier(2), -1);
    EXPECT_EQ(bounded->GetTier(5), -1);

    // The argument is a tier number, not an index, so 2 reads tiers[1]. The numbers 0 and 6 lie
    // just outside 1 to 5 and give null instead of reading past the list.
    EXPECT_EQ(config->GetTierConfig(2), config->tiers[1]);
    EXPECT_EQ(ProgressionLeaderboardConfig::GetTierConfigFromTiersConfigs(config->tiers, 1), config->tiers[0]);
    for (const int outside : {-1, 0, 6})
        EXPECT_EQ(config->GetTierConfig(outside), nullptr) << outside;
}

TEST(ProgressionTiersTest, AConfigurationLeftOutReadsAsTheDefaults) {
    const auto config = Config(R"({"leaderboardName": "softwall", "globalTiers": [{"subTierConfigs": [{}]}]})");
    EXPECT_EQ(config->GetGlobalResultsCount(), ProgressionLeaderboardConfig::DEFAULT_GLOBAL_RESULTS_COUNT);
    EXPECT_EQ(config->topTierLeaderboardResultsCount, 250);
    EXPECT_EQ(config->topTierBucketId, "1");
    EXPECT_FALSE(config->hasTierRewards);
    EXPECT_EQ(Config(R"({"globalResultsCount": 20})")->GetGlobalResultsCount(), 20);
    // A negative count is not taken as written: -3 reads as the default of 50, while the 20 above
    // stands.
    EXPECT_EQ(Config(R"({"globalResultsCount": -3})")->GetGlobalResultsCount(), 50);

    // Global tiers are addressed by index from 0, unlike the numbered tiers of the test above, so
    // with one entry the index 1 is already past the end.
    ASSERT_TRUE(config->GetGlobalTierConfig(0));
    EXPECT_THAT(config->GetGlobalTierConfig(0)->subTierConfigs, SizeIs(1));
    EXPECT_EQ(config->GetGlobalTierConfig(-1), nullptr);
    EXPECT_EQ(config->GetGlobalTierConfig(1), nullptr);
}

TEST(ProgressionTiersTest, ARankTakesTheHighestGlobalTierThatHoldsIt) {
    const std::string text = R"({"tiers": [{"percent": 1.0}, {"percent": 0.5}, null, {"players": 10}]})";
    const auto tiers = GlobalTierServerDataConfig::Parse(&text);
    ASSERT_TRUE(tiers);
    EXPECT_EQ(tiers->GetTopTierIndex(), 3);
    // With 1000 players the 0.5 tier holds ranks 0 to 499, so rank 500 drops to tier 0. A size of
    // 0 leaves a share nothing to hold, yet rank 3 still fits the tier of ten players, which needs
    // no size. A negative rank or size gives tier 0, even for rank 3.
    struct Case {
        int rank, size, tier;
    };
    // Ranks count from 0: the tenth player is the last of the best ten, the eleventh falls to the half.
    for (const Case& c : std::vector<Case>{{0, 1000, 3},
                                           {9, 1000, 3},
                                           {10, 1000, 1},
                                           {499, 1000, 1},
                                           {500, 1000, 0},
                                           {700, 1000, 0},
                                           {700, 0, 0},
                                           {3, 0, 3},
                                           {-1, 1000, 0},
                                           {3, -1, 0}})
        EXPECT_EQ(tiers->GetTierIndex(c.rank, c.size), c.tier) << c.rank << " of " << c.size;

    EXPECT_FALSE(tiers->GetTierConfig(3)->RangeMaxIsPercentage());
    EXPECT_TRUE(tiers->GetTierConfig(1)->RangeMaxIsPercentage());
    // Three ways to get null: the entry that is null in the data, the index after the last one,
    // and a negative index.
    EXPECT_EQ(tiers->GetTierConfig(2), nullptr);
    EXPECT_EQ(tiers->GetTierConfig(4), nullptr);
    EXPECT_EQ(tiers->GetTierConfig(-1), nullptr);
}

TEST(ProgressionTiersTest, AnEmptyTierHoldsNobodyAndNoTiersGiveTheLowest) {
    const GlobalTierEntryServerDataConfig blank;
    EXPECT_FALSE(blank.IsInTier(0, 10));
    // Half of 10 players is 5, so ranks 0 to 4 are in and rank 5 is out. Half of an empty group is
    // nobody, so not even rank 0 is in.
    const GlobalTierEntryServerDataConfig half{0, 0.5f};
    EXPECT_FALSE(half.IsInTier(0, 0));
    EXPECT_TRUE(half.IsInTier(4, 10));
    EXPECT_FALSE(half.IsInTier(5, 10));

    const GlobalTierServerDataConfig none;
    // With no tiers the top index is -1 while the tier index is still 0, so a 0 from GetTierIndex
    // does not prove that such a tier exists.
    EXPECT_EQ(none.GetTopTierIndex(), -1);
    EXPECT_EQ(none.GetTierIndex(0, 10), 0);
}

TEST(ProgressionTiersTest, TitleDataThatIsMissingOrUnreadableGivesNoTiers) {
    LogCapture log;
    EXPECT_EQ(GlobalTierServerDataConfig::Parse(nullptr), nullptr);
    const std::string empty;
    EXPECT_EQ(GlobalTierServerDataConfig::Parse(&empty), nullptr);
    // Missing and empty text count as no data and log nothing. Checking this before the broken
    // text also makes the single error below belong to that text alone.
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    const std::string broken = R"({"tiers": [{"players": )";
    EXPECT_EQ(GlobalTierServerDataConfig::Parse(&broken), nullptr);
    const auto errors = log.TakeErrors();
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], HasSubstr("Failed to deserialize GlobalTierServerDataConfig!"));
}

TEST(ProgressionTiersTest, EachGlobalTierHasAStatisticOfItsOwn) {
    EXPECT_EQ(GlobalTierServerDataConfig::GetTierStatisticName("weekly", 2, 4, "1"), "weekly_Tier2");
    EXPECT_EQ(GlobalTierServerDataConfig::GetTierStatisticName("weekly", 0, 4, "1"), "weekly_Tier0");
    // Only the tier equal to the top index, the third argument, gets the prefix and the bucket id;
    // the others leave the bucket out.
    EXPECT_EQ(GlobalTierServerDataConfig::GetTierStatisticName("weekly", 4, 4, "1"), "_TopTierweekly_Tier4_1");
    EXPECT_EQ(GlobalTierServerDataConfig::GetTierStatisticName("weekly", 4, 4, "b7"), "_TopTierweekly_Tier4_b7");
    // A top index of -1 matches no real tier, so tier 4 keeps the ordinary name. Tier -1 does
    // equal it, but a negative tier has no statistic and gives an empty name.
    EXPECT_EQ(GlobalTierServerDataConfig::GetTierStatisticName("weekly", 4, -1, "1"), "weekly_Tier4");
    EXPECT_EQ(GlobalTierServerDataConfig::GetTierStatisticName("weekly", -1, -1, "1"), "");
}
