// The player who uses everything, by taps alone: what it did is read back from the save, the store and the
// analytics, and the main towns keep their pace beside it.
#include <regex>

#include "ads/platform/AdPlatformManager.h"
#include "events/UserEventManager.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "platform/LocalServices.h"
#include "reliability/PlayTest.h"
#include "state/user/UserManager.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

constexpr double MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
/// A day before the end of the shipped calendar's third event, which has run for nine.
constexpr double LATE_IN_AN_EVENT = 1'801'051'200;
/// Inside the shipped calendar's second event, six days before its end and ten before the next one starts.
constexpr double INSIDE_THE_SECOND_EVENT = 1'799'395'200;

class EverythingPlayTest : public PlayTest {
protected:
    EverythingPlayTest() { OfferTheEventsAsShipped(); }

    /// What each level took, played and away, in seconds, as the command printed it.
    std::map<int, double> LevelLengths() const {
        std::map<int, double> lengths;
        const std::regex line(R"(level +(\d+): played (\d+d )?(\d+):(\d+):(\d+), away (\d+d )?(\d+):(\d+):(\d+))");
        const std::string text = output.str();
        for (auto match = std::sregex_iterator(text.begin(), text.end(), line); match != std::sregex_iterator();
             ++match) {
            const auto span = [&](int at) {
                const std::string days = (*match)[at].str();
                return (days.empty() ? 0 : std::stod(days) * DAY) + std::stod((*match)[at + 1]) * HOUR +
                       std::stod((*match)[at + 2]) * MINUTE + std::stod((*match)[at + 3]);
            };
            lengths[std::stoi((*match)[1])] += span(2) + span(6);
        }
        return lengths;
    }

    static int CountIf(const std::vector<Json>& events, const std::function<bool(const Json&)>& holds) {
        return int(std::ranges::count_if(events, holds));
    }

    /// What the player counted of what leaves no trace of its own: each figure of its last "used:" line by the word
    /// that follows it.
    std::map<std::string, int> Used() const {
        const std::string text = output.str();
        const size_t line = text.rfind("used: ");
        std::map<std::string, int> counts;
        if (line == std::string::npos)
            return counts;
        const std::string used = text.substr(line, text.find('\n', line) - line);
        const std::regex figure(R"((\d+) (\w+))");
        for (auto match = std::sregex_iterator(used.begin(), used.end(), figure); match != std::sregex_iterator();
             ++match)
            counts[(*match)[2]] += std::stoi((*match)[1]);
        return counts;
    }

    static int DaysMissed() {
        int days = 0;
        for (const auto& course : ExpeditionManager::instance().GetCourseModels())
            for (const auto& day : course->days)
                days += day->state == DayModel::State::Missed;
        return days;
    }

    static int DaysClaimed() {
        int days = 0;
        for (const auto& course : ExpeditionManager::instance().GetCourseModels())
            for (const auto& day : course->days)
                days += day->state == DayModel::State::Claimed;
        return days;
    }

    /// All but the live event's results, which need its end; the animals come only on some levels.
    void ExpectEverythingUsed(bool withAnimals) {
        SCOPED_TRACE(output.str());
        // Gems were spent in the shop, and one pack of them was bought through the store's sheet.
        for (const char* item : {"GemsSack", "Iron", "TimeWarp1h"})
            EXPECT_EQ(UserManager::instance().GetCounter(fmt::format("Purchase_{}", item)), 1) << item;
        const std::vector<StoreTransaction> ledger = local().store.Ledger();
        ASSERT_EQ(ledger.size(), 1);
        EXPECT_EQ(ledger[0].state, LedgerState::Consumed);

        // From the save: the analytics of a long play keep only its last events.
        EXPECT_GT(AdPlatformManager::instance().GetWatchedAds(), 0) << "videos";
        EXPECT_GT(PlayerEvents("player_claimed_inbox_item").size(), 0U) << "the inbox";
        // The player comes back within hours, so it claims the expedition's every day and misses none.
        EXPECT_GT(DaysClaimed(), 1) << "the expedition, on more than one day";
        EXPECT_EQ(DaysMissed(), 0) << "the expedition, every day";
        EXPECT_GT(UserManager::instance().GetCounter(WorldMapScreen::LEVEL_COUNTER), 1) << "the map";
        const HomebaseManager& homebase = HomebaseManager::instance();
        const auto* slots = homebase.GetSlotsOwned();
        ASSERT_TRUE(slots);
        EXPECT_TRUE(std::ranges::any_of(*slots, [&](const auto& slot) {
            return !slot->itemId.empty() && slot->itemId != "null" &&
                   slot->itemId != homebase.GetFreeItemOnSlot(slot->slotId);
        })) << "the homebase decorated";

        const std::map<std::string, int> used = Used();
        std::smatch expedition;
        const std::string text = output.str();
        ASSERT_TRUE(std::regex_search(text, expedition, std::regex(R"(expedition (\d+) days, (\d+) bought back)")));
        EXPECT_EQ(std::stoi(expedition[1]) + std::stoi(expedition[2]), DaysClaimed()) << "the days claimed, as counted";
        for (const char* done : {"pigeons", "districts", "visits", "buildings", "crafts", "pulls"})
            EXPECT_GT(used.contains(done) ? used.at(done) : 0, 0) << done;
        if (withAnimals)
            EXPECT_GT(used.contains("animals") ? used.at("animals") : 0, 0) << "animals";
        EXPECT_THAT(output.str(), testing::HasSubstr("pass bought"));
        EXPECT_TRUE(log.errors.empty()) << testing::PrintToString(log.errors);
    }

    static int EventsPaid() {
        const auto* logs = UserManager::instance().GetGameLogsByType(GameLogType::EVENT, GameMode::Default);
        return logs ? int(logs->size()) : 0;
    }
};

// A fresh game late in a live event: the player reaches the event's level, plays it a visit at a time between visits
// to the main game, and sees its results once it ends.
TEST_F(EverythingPlayTest, AFreshPlayerUsesEveryFeatureAndSeesTheEventsResults) {
    options.now = LATE_IN_AN_EVENT;
    Launch();
    // The operators' part: a gift in the inbox, which the game reads again during the first sitting.
    ASSERT_TRUE(game().Run("operators gift Premium 35"));
    // The eighth town is a day's play away, past the event's end and the expedition's second day.
    ASSERT_TRUE(game().Run("autoplay level 8")) << testing::PrintToString(game().errors());
    ExpectEverythingUsed(false);
    EXPECT_THAT(output.str(), testing::HasSubstr("entered 003;lantern_event by taps"));
    EXPECT_EQ(EventsPaid(), 1) << "the results, once";
    EXPECT_FALSE(UserEventManager::instance().HasNotSeenEndOfEventDialog("003;lantern_event"));

    const std::map<int, double> lengths = LevelLengths();
    ASSERT_TRUE(lengths.contains(1));
    EXPECT_LE(lengths.at(1), 5 * MINUTE) << "the first prestige";
}

TEST_F(EverythingPlayTest, TheLastTownIsOneToTwoWeeksAwayForAPlayerWhoUsesEverything) {
    if (!IsLongRun())
        GTEST_SKIP() << "set THORNKEEP_LONG=1";
    options.now = INSIDE_THE_SECOND_EVENT;
    Launch();
    ASSERT_TRUE(game().Run("operators gift Premium 35"));
    ASSERT_TRUE(game().Run("autoplay level 12")) << testing::PrintToString(game().errors());
    ExpectEverythingUsed(true);
    EXPECT_GE(EventsPaid(), 1) << "the second event's results";
    const std::map<int, double> lengths = LevelLengths();
    ASSERT_TRUE(lengths.contains(1));
    EXPECT_LE(lengths.at(1), 5 * MINUTE) << "the first prestige";
    EXPECT_THAT(game().clock().UnixTime() - options.now, AllOf(Ge(7 * DAY), Le(14 * DAY)));
}

} // namespace
