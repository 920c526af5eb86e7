/*
 * Builds the events' configuration as JSON and hands it to the game under test, with helpers for
 * the clock, the game mode and the open dialog. `SetSchedules` writes one template whose members
 * name other files, which it writes as well. Times are offsets from `NOW` until `Schedule` or
 * `SetClock` adds it.
 */
#pragma once

#include <fmt/core.h>

#include "events/UserEventManager.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"

/// A main game with one event template, "Fair", which is the main game again but for its own resource, and
/// schedules of it set in seconds from `NOW`.
class EventViewsTest : public GameTest {
protected:
    // With a 32-bit `int` this leaves room for offsets of about 4000 days before a sum overflows.
    static constexpr int NOW = 1'800'000'000;
    static constexpr int DAY = 86400;
    static inline const std::string FAIR = "001;fair_event";
    static inline const std::string LATER = "002;later_event";

    // Offsets may be negative: `Schedule(FAIR, -DAY, 100)` runs from 1799913600 to 1800000100.
    static std::string Schedule(const std::string& name, int start, int end) {
        return EventSchedule(name, NOW + start, NOW + end);
    }

    /// `members` are added to the events' configuration; `withLeaderboard` gives the template a leaderboard.
    void SetSchedules(const std::vector<std::string>& schedules, const std::string& members = {},
                      bool withLeaderboard = false) {
        // The files are named here without the `user_events/` folder under which they are stored
        // below.
        Json fair = Json::MakeObject({{"name", "Fair"}, {"resources", "FairResources"}, {"session", "FairSession"}});
        if (!passFile.empty())
            fair.Set("eventPass", passFile);
        if (withLeaderboard) {
            SetConfig("user_events/FairLeaderboard", R"({"useShortLeaderboard": true})");
            SetConfig("user_events/FairProgression", R"({"leaderboardName": "event_progression_fair",
                "scoreType": "EventProgressionLeaderboardScore", "aroundPlayerResultsCount": 5})");
            fair.Set("leaderboard", "FairLeaderboard");
            fair.Set("progressionLeaderboard", "FairProgression");
        }
        // Comes before `fair` is put into the templates, so that any member set on it here goes
        // into `UserEventsConfig` too.
        PlayTheMainTown(fair);
        SetConfig("user_events/FairSession", R"({"defaultUser": {"resources": {"Points": 5}}})");
        SetConfig("user_events/FairResources", R"({"resources": [{"name": "Ribbons"}]})");
        // `members` is bare JSON members with no braces or leading comma: `"unlockLevel": 4` gives
        // `{"prunePeriod": 86400, "templates": [] , "unlockLevel": 4}`. The empty templates are
        // replaced just after.
        Json config = Json::Parse(
            fmt::format(R"({{"prunePeriod": {}, "templates": [] {}}})", DAY, members.empty() ? "" : ", " + members));
        config.Set("templates", Json::MakeArray({fair}));
        // `Set` returns the stored array, and it must be held by reference for the schedules to
        // land in `config`.
        Json& list = config.Set("schedules", Json::MakeArray());
        for (const std::string& schedule : schedules)
            list.Add(Json::Parse(schedule));
        SetConfig("UserEventsConfig", config.Dump());
    }

    /// The file of the template's pass, when set before `SetSchedules`.
    std::string passFile;

    /// `count` milestones of the event, "Lanterns", and their twins on the pass, "PassLanterns".
    void SetMilestonesAndTheirPassTwins(int count) {
        // Objectives and rewards are parallel lists, one entry per tier. For a `count` of 3 both
        // types ask for 1000000, 2000000 and 3000000; "Lanterns" then gives 1, 2 and 3 and
        // "PassLanterns" 10, 11 and 12, so an amount tells which of the two paid it.
        const auto milestones = [count](const char* type, const char* name, int first) {
            std::string objectives, rewards;
            for (int tier = 0; tier < count; ++tier) {
                const char* separator = tier ? ", " : "";
                objectives += fmt::format(
                    R"({}{{"$type": "StatisticObjective", "name": "GameTime", "type": "Career", "value": {}}})",
                    separator, 1000000 * (tier + 1));
                rewards += fmt::format(R"({}{{"$type": "ResourceReward", "resourceName": "Premium", "amount": {}}})",
                                       separator, first + tier);
            }
            return fmt::format(R"({{"$type": "{}", "name": "{}", "objectives": [{}], "rewards": [{}]}})", type, name,
                               objectives, rewards);
        };
        SetConfig("user_events/FairTrophiesConfig", R"({"trophyConfigFilenames": ["FairMilestones"]})");
        SetConfig("trophies/FairMilestones", fmt::format("[{}, {}]", milestones("UserEventTrophyConfig", "Lanterns", 1),
                                                         milestones("UserEventPassTrophyConfig", "PassLanterns", 10)));
    }

    void Enter(const std::string& name) { Await(GameManager::instance().SwitchModeToUserEvent(name)); }

    // Takes an offset, while `Clock` returns the absolute time, which can be compared with stored
    // timers.
    static void SetClock(int secondsFromNow) { TimeManager::instance().SetServerTime(NOW + secondsFromNow); }
    static int Clock() { return TimeManager::instance().GetServerTime(); }
    static UserEventManager& events() { return UserEventManager::instance(); }

    // Looks at the active dialog alone, so a `T` lying beneath another dialog is not found. Null
    // when no dialog is open.
    template <class T>
    static T* Top() {
        BaseDialog* top = ViewManager::instance().activeDialog();
        return top ? top->As<T>() : nullptr;
    }
};
