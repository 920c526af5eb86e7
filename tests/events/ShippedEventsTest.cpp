// The events as they ship: their calendar, and that each town loads and can be played.

#include <regex>

#include "events/UserEventManager.h"
#include "events/UserEventScheduleConfig.h"
#include "events/UserEventTemplateConfig.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "production/investments/InvestmentManager.h"
#include "state/resources/ResourceManager.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

constexpr int DAY = 86400;
constexpr int MAX_LENGTH = 30 * DAY;

class ShippedEventsTest : public GameTest {
protected:
    ShippedEventsTest() { options.skipTutorials = true; }

    static UserEventManager& events() { return UserEventManager::instance(); }

    void Switch(Routine routine) {
        const RoutineHandle run = GameManager::instance().StartRoutine(std::move(routine));
        ASSERT_TRUE(game().WaitUntil([&] { return !run.running() && GameManager::IsReady(); }));
    }
    void Enter(const std::string& name) { Switch(GameManager::instance().SwitchModeToUserEvent(name)); }
    void Leave() { Switch(GameManager::instance().SwitchModeToDefault()); }

    /// The first schedule of each template, in the order of the calendar.
    std::vector<UserEventManager::Schedule> FirstOfEachTemplate() const {
        std::vector<UserEventManager::Schedule> first;
        std::set<std::string> seen;
        for (const auto& schedule : events().GetScheduleConfigs())
            if (seen.insert(schedule->templateName).second)
                first.push_back(schedule);
        return first;
    }
};

TEST_F(ShippedEventsTest, TheCalendarRunsOrAnnouncesAnEventOnEveryDayToTheEndOf2037) {
    OfferTheEventsAsShipped();
    Launch();
    const auto schedules = events().GetScheduleConfigs();
    ASSERT_FALSE(schedules.empty());

    const std::regex pattern(R"(\d{3};.*_event$)");
    const int firstOfDecember = static_cast<int>(DateTime::Parse("2026-12-01T00:00:00Z")->unixSeconds);
    const int endOf2037 = static_cast<int>(DateTime::Parse("2038-01-01T00:00:00Z")->unixSeconds);
    std::set<std::string> names;
    std::string previousTemplate;
    int previousEnd = 0;
    for (const auto& schedule : schedules) {
        SCOPED_TRACE(schedule->name);
        EXPECT_TRUE(std::regex_match(schedule->name, pattern));
        EXPECT_TRUE(names.insert(schedule->name).second) << "names are keys of saves";
        EXPECT_TRUE(events().GetTemplateConfig(schedule->templateName));
        EXPECT_NE(schedule->templateName, previousTemplate) << "the two towns take turns";
        previousTemplate = schedule->templateName;

        const int start = schedule->GetStartTimestamp();
        const int end = schedule->GetEndTimestamp();
        EXPECT_GT(start, 0);
        EXPECT_GT(end, start);
        EXPECT_LE(end - start, MAX_LENGTH);
        if (previousEnd > 0) {
            EXPECT_GT(start, previousEnd) << "with a gap after the one before, in the order of the list";
            EXPECT_GE(schedule->previewTime, start - previousEnd) << "announced from the end of the one before";
        }
        previousEnd = end;

        EXPECT_FALSE(schedule->resourceConversionRates.empty());
        for (const auto& [resource, rate] : schedule->resourceConversionRates) {
            int exponent = 0;
            const float mantissa = std::frexp(rate, &exponent);
            EXPECT_EQ(mantissa, 0.5f) << resource << " is worth a power of two: " << rate;
            EXPECT_LE(rate, 1.0f);
        }
    }
    EXPECT_LE(schedules.front()->GetStartTimestamp(), firstOfDecember + 31 * DAY) << "from this month";
    EXPECT_GE(schedules.back()->GetEndTimestamp(), endOf2037);

    // The manager's own choice agrees, day by day: some event is eligible or coming.
    for (int now = firstOfDecember + 21 * DAY; now < endOf2037; now += DAY / 2) {
        TimeManager::instance().SetServerTime(now);
        ASSERT_TRUE(events().GetEligibleScheduleConfig() || events().GetNextEventScheduledToStart())
            << DateTime{static_cast<double>(now)}.ToString();
    }
}

TEST_F(ShippedEventsTest, EveryTownLoadsEveryFileItNamesAndStandsOnTheBoard) {
    OfferTheEventsAsShipped();
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 0})");
    Launch();
    const auto first = FirstOfEachTemplate();
    ASSERT_EQ(first.size(), 2u);
    for (const auto& schedule : first) {
        SCOPED_TRACE(schedule->templateName);
        const auto eventTemplate = events().GetTemplateConfig(schedule->templateName);
        for (const auto& [domain, file] : eventTemplate->GetConfigFileNames())
            if (domain != "name" && domain != "narratorName" && !file.empty())
                EXPECT_TRUE(ReadWholeFile(ProgramFolder() / "assets/data/config/user_events" / (file + ".json")))
                    << domain << ": " << file;

        TimeManager::instance().SetServerTime(schedule->GetStartTimestamp() + DAY);
        Enter(schedule->name);
        ASSERT_EQ(events().activatedSchedule(), schedule);
        const auto& generators = InvestmentManager::instance().GetActiveGeneratorConfigsByBoardPosition();
        EXPECT_GE(generators.size(), 3u);
        EXPECT_TRUE(InvestmentManager::instance().GetActiveSellerConfig());
        EXPECT_TRUE(InvestmentManager::instance().GetActiveCollectorConfig());
        EXPECT_TRUE(ResourceManager::instance().GetResourceConfig("LeaderboardToken"));
        Leave();
    }
}

} // namespace
