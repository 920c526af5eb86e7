/*
 * Runs the notification manager against a local device under a clock that the test controls, and
 * reads back the delays the device ends up holding. The fixture's configuration is in place before
 * the manager initializes, and a later Schedule call works on the same manager and device, so the
 * steps inside a test build on one another.
 */
#include "services/notifications/NotificationManager.h"

#include "framework/preferences/PlayerPrefsManager.h"
#include "services/notifications/NotificationsConfig.h"
#include "support/PlatformTest.h"

#include "framework/config/ConfigManager.h"

namespace {

using testing::ElementsAre;

struct NotificationManagerTest : PlatformTest {
    NotificationManagerTest() {
        AddFiles({{"data/config/NotificationsConfig.json", R"({
            "notificationPrereqsByName": {"13": [{"$type": "DisabledPrerequisite"}]},
            "enabledInitially": {"Shop": false}, "canBeDisabled": {"Ad": false}})"}});
        Finish(notifications.PreInitialize());
    }

    /// Schedules one notification, named after its delay, for each; gives the delays that the device then holds.
    std::vector<int> Schedule(const std::vector<int>& delays) {
        std::vector<LocalNotificationModel> list;
        // The delay doubles as the name, so the "13" entry of the configured prerequisites matches
        // the notification due in 13 seconds.
        for (const int delay : delays)
            list.push_back({.name = std::to_string(delay), .fireDate = {clock->UnixTime() + delay}});
        notifications.ScheduleLocalNotifications(list, true);
        Step(10);
        std::vector<int> held;
        for (const auto& notification : local.activity.notifications())
            held.push_back(notification.delaySeconds);
        return held;
    }

    NotificationManager& notifications = NotificationManager::instance();
};

TEST_F(NotificationManagerTest, FiltersSortsAndSpaces) {
    NotificationsConfig& config = *ConfigManager::instance().GetConfig<NotificationsConfig>();
    // 13 falls to its disabled prerequisite and -5 lies in the past; equal delays are both kept.
    EXPECT_THAT(Schedule({50, 13, -5, 20, 20}), ElementsAre(20, 20, 50));
    config.quietPeriod = 600;
    config.queueInterval = 300;
    // In order of time, 100 is raised to the quiet period's 600, 700 moves to 600 + 300 = 900 and
    // 800 to 1200, while 5000 is already far enough away to stay.
    EXPECT_THAT(Schedule({800, 100, 700, 5000}), ElementsAre(600, 900, 1200, 5000));
    config.testMode = true;
    config.quietPeriod = 0;
    EXPECT_THAT(Schedule({100, 700}), ElementsAre(0, 0));

    PlayerPrefsManager::instance().SetDisableAllNotifications(true);
    EXPECT_THAT(Schedule({100}), ElementsAre(0, 0)) << "the earlier ones stay";
}

TEST_F(NotificationManagerTest, ATypeStartsAsConfiguredAndTogglesOnlyWhenItMay) {
    using enum LocalNotificationType;
    // Ad begins enabled without an entry of its own and ignores the toggle, because canBeDisabled
    // is false for it.
    for (const auto& [type, before, after] :
         {std::tuple{Shop, false, true}, {Retention, true, false}, {Ad, true, true}}) {
        EXPECT_EQ(notifications.IsTypeEnabled(type), before);
        notifications.ToggleTypeEnabled(type);
        EXPECT_EQ(notifications.IsTypeEnabled(type), after);
    }
}

} // namespace
