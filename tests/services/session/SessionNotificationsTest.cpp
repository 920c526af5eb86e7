/*
 * Plans the reminders a player gets while away and compares them, in order, by type, name and
 * delay. A test brings about a state, such as a resting shop item, a running subscription or an
 * unclaimed quest reward, then saves, because finishing a save is what normally makes the session
 * plan anew. The texts matter too: an item without one is not announced, and the first update of
 * the texts in a launch plans without a save. The fixture's configuration gives each kind of
 * reminder at least one source.
 */
#include "content/text/LocalizationManager.h"
#include "framework/time/TimeManager.h"
#include "platform/LocalServices.h"
#include "production/boosts/AbilityManager.h"
#include "progression/ProgressionTest.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IAPPlatformManager.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/subscriptions/SubscriptionManager.h"

using namespace testing;

namespace {

constexpr int DAY = 86400;

/// The game of `ProgressionTest` with notification settings, a shop category of crates that rest after a purchase, a
/// subscription of three daily rewards that lends a ring, and the ad bonus.
class SessionNotificationsTest : public ProgressionTest {
protected:
    // All configuration is set before a test calls `Start`. A test that needs other settings
    // replaces them in its own body, before the start as well.
    SessionNotificationsTest() {
        // "Missing" has no category configuration and "Empty" has a category without items, so
        // each plan also has to get past both of them. The minimums are 600 seconds for the shop
        // and 900 for the ad bonus, and the automation reminder comes after 7200.
        SetConfig("NotificationsConfig", R"({"cooldownNotificationShopCategoryNames": ["Crates", "Missing", "Empty"],
            "minimumShopCooldownNotificationTime": 600, "automationLocalNotificationTime": 7200,
            "minimumAdBonusNotificationTime": 900})");
        SetConfig("ShopConfig", R"({"includedFileNames": {"Crates": false, "Empty": false, "Subscriptions": false}})");
        SetConfig("shop_categories/Subscriptions", R"({"shopCategoryConfig": {"name": "Subscription"},
            "shopItemsConfig": {"items": [{"$type": "RewardShopItemConfig", "name": "DailyBundle",
                "category": "Subscription", "resourceCostName": "Premium", "resourceCostAmount": 1}]}})");
        SetConfig("IAPConfig", R"({"bundlesFileNames": {"Test": false}})");
        SetConfig("iap_bundles/Test", R"({"bundles": [
            {"name": "DailyBundle", "type": "Subscription", "androidProductId": "daily"},
            {"name": "Gems", "type": "Consumable", "androidProductId": "gems",
             "rewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 100}]}]})");
        // The term of the daily product, 259200 seconds, equals the duration given to the
        // subscription below: three days of 86400.
        files["data/store/catalog.json"] = R"({"products": {"org.thornkeep.game.daily": {"price": 0.99, "term": 259200},
            "org.thornkeep.game.gems": {"price": 4.99}}})";
        // The four items differ in what decides an announcement: "Short" and "Long" have a rest
        // and a text, "Mute" has a rest but gets no text in `StartWithTexts`, and "Never" has no
        // rest.
        SetConfig("shop_categories/Crates", R"({"shopCategoryConfig": {"name": "Crates"}, "shopItemsConfig": {
            "commonValues": {"$type": "PackRewardsShopItemConfig", "category": "Crates", "resourceCostName": "Premium",
                             "rarity": "Common"},
            "items": [{"$type": "PackRewardsShopItemConfig", "name": "Short", "cooldownTime": 3600},
                      {"$type": "PackRewardsShopItemConfig", "name": "Long", "cooldownTime": 86400},
                      {"$type": "PackRewardsShopItemConfig", "name": "Mute", "cooldownTime": 3600},
                      {"$type": "PackRewardsShopItemConfig", "name": "Never"}]}})");
        SetConfig("shop_categories/Empty", R"({"shopCategoryConfig": {"name": "Empty"}})");
        // A duration of 259200 with a collection period of 86400 gives three rewards, numbered 0
        // to 2.
        SetConfig("SubscriptionsConfig", R"({"subscriptions": [
            {"name": "Daily", "shopItemConfigName": "DailyBundle", "duration": 259200, "collectionPeriod": 86400, "items": {"Ring": 1},
             "periodicRewards": [{"$type": "ResourceReward", "resourceName": "Premium", "amount": 5}]}]})");
        SetConfig("ItemsConfig", R"({"items": [{"name": "Ring", "type": "Simple"}]})");
        SetConfig("AbilitiesConfig", R"({"abilities": [{"name": "AdInvestmentBonus"}]})");
    }

    /// Every investment of the main three automated, so that no automation reminder comes.
    static constexpr const char* AUTOMATED = R"("investments": {"Market": {"level": 1, "automated": true},
        "Storehouse": {"level": 1, "automated": true}, "Sawmill": {"level": 1, "automated": true}})";

    void StartWithTexts(const std::string& members = {}) {
        // The texts are loaded after the start because the update is itself an event the session
        // reacts to: the first one in a launch makes a plan.
        Start(members);
        LocalizationManager::instance().LoadCSV(
            "Key,English\nShopItemNotification_Short,Short is back\nShopItemNotification_Long,Long is back\n"
            "LocalNotification_Subscription_PeriodicRewards,{{subscriptionName}} pays\n"
            "SubscriptionName_Daily,Daily\n");
    }

    /// Saves, and gives each notification planned after the save as its name and delay.
    std::vector<std::string> PlannedAfterSave() {
        // The save takes frames to finish, and the plan is made after it, so reading the list at
        // once would give the previous plan.
        SessionManager::instance().SaveUserImmediately();
        game().WaitUntil([] { return !SessionManager::instance().savingUser(); });
        return Planned();
    }

    std::vector<std::string> Planned() {
        std::vector<std::string> planned;
        // The list is kept in the session's order, which the tests compare as well. Delays are
        // taken from the current clock and rounded to whole seconds, so fractions of a frame do
        // not matter.
        for (const LocalNotificationModel& notification : SessionManager::instance().scheduledLocalNotifications())
            planned.push_back(fmt::format("{} {} {}", EnumName(notification.type), notification.name,
                                          std::lround(notification.fireDate.unixSeconds - game().clock().UnixTime())));
        return planned;
    }

    // Points in time rather than delays: they stay equal while the clock runs on, so two plans
    // made at different moments can be compared.
    static std::vector<double> FireDates() {
        std::vector<double> dates;
        for (const LocalNotificationModel& notification : SessionManager::instance().scheduledLocalNotifications())
            dates.push_back(notification.fireDate.unixSeconds);
        return dates;
    }

    /// Starts the item's rest so long ago.
    static void Rested(const std::string& item, int secondsAgo) {
        // The timestamp is the beginning of the rest, so the time left is the item's cooldown less
        // `secondsAgo`.
        SmartShopSystemHelper::SetSmartCooldownTimestamp(*ShopManager::instance().GetShopItemConfig(item),
                                                         TimeManager::instance().GetServerTime() - secondsAgo);
    }
};

TEST_F(SessionNotificationsTest, APlayerWithNothingWaitingHearsOfTheNextDayAndOfAutomation) {
    StartWithTexts();
    // One day is 86400 seconds, and the automation reminder takes its 7200 from the settings.
    EXPECT_THAT(PlannedAfterSave(),
                ElementsAre("Retention Retention_1Day 86400", "Retention Retention_Automation 7200"));
    StartWithTexts(AUTOMATED);
    EXPECT_THAT(PlannedAfterSave(), ElementsAre("Retention Retention_1Day 86400"));
}

TEST_F(SessionNotificationsTest, ARestingShopItemWithATextIsAnnouncedNoSoonerThanTheMinimum) {
    StartWithTexts(AUTOMATED);
    // Short has 3600 - 3570 = 30 seconds left, which is raised to the minimum of 600. Long has
    // 86400 - 3600 = 82800 left and keeps it.
    Rested("Short", 3570);
    Rested("Long", 3600);
    Rested("Mute", 60);
    Rested("Never", 60);
    EXPECT_THAT(PlannedAfterSave(), ElementsAre("Shop Short 600", "Shop Long 82800", "Retention Retention_1Day 86400"));
    EXPECT_EQ(SessionManager::instance().scheduledLocalNotifications()[0].message, "Short is back");

    // A rest that is exactly over has 0 seconds left. It is dropped and not raised to the minimum
    // of 600.
    Rested("Short", 3600);
    Rested("Long", 86400);
    EXPECT_THAT(PlannedAfterSave(), ElementsAre("Retention Retention_1Day 86400")) << "nothing left to wait for";
}

TEST_F(SessionNotificationsTest, ASubscriptionAnnouncesItsNextRewardAndItsEnd) {
    StartWithTexts(AUTOMATED);
    SubscriptionManager& subscriptions = SubscriptionManager::instance();
    const SubscriptionConfig& daily = *subscriptions.GetSubscriptionConfig("Daily");
    subscriptions.StartSubscription(daily); // collects the first day's reward
    // The clock moves on so that the delays are measured from a moment after the start of the
    // subscription.
    game().Wait(1);
    const int now = TimeManager::instance().GetServerTime();
    const int start = subscriptions.GetSubscription(daily)->startTime;
    const int nextDay = start + DAY - now;
    const int end = start + 3 * DAY - now;
    // Both reminders come 300 seconds after their moment. One second after the start, the reward
    // would be due in 86399 + 300 = 86699 seconds and the end in 259199 + 300 = 259499.
    EXPECT_THAT(PlannedAfterSave(),
                ElementsAre(fmt::format("Subscription Subscription_PeriodicRewards {}", nextDay + 300),
                            fmt::format("Subscription Subscription_Expired {}", end + 300),
                            "Retention Retention_1Day 86400"));
    EXPECT_EQ(SessionManager::instance().scheduledLocalNotifications()[0].message, "Daily pays");

    // Collectable now: at once, after the grace.
    subscriptions.SetCollectionTime(daily, 0, 0);
    // The overdue time is not carried into the delay as a negative number: it counts as 0, and the
    // 300 seconds are added to that.
    EXPECT_THAT(PlannedAfterSave(), Contains("Subscription Subscription_PeriodicRewards 300"));

    // The last day's reward collected: nothing more to collect.
    TimeManager::instance().SetServerTime(start + 2 * DAY + 10);
    // Day 2 is the last of 0 to 2, and it begins at start + 172800. With its reward collected 5
    // seconds later there is no further one to announce, although the subscription still runs.
    subscriptions.SetCollectionTime(daily, 2, start + 2 * DAY + 5);
    EXPECT_THAT(PlannedAfterSave(), Not(Contains(HasSubstr("PeriodicRewards"))));
}

TEST_F(SessionNotificationsTest, AWaitingQuestRewardIsAnnouncedAtOnceAndTheAdBonusAtItsEnd) {
    SetTrophies({Quest("Earn", R"("sortOrder": 1)")});
    StartWithTexts(AUTOMATED);
    // The workers complete the quest, and the second that follows lets the trophies take note of
    // it before the reward is checked.
    Give("Workers", 10);
    game().Wait(1);
    ASSERT_TRUE(trophies().HasUnclaimedRewards("Earn", "Quest"));
    ASSERT_TRUE(AbilityManager::instance().ActivateAbility("AdInvestmentBonus", 100));
    // The quest reward is planned with a delay of 0, without a minimum. The ad bonus ends in 100
    // seconds, which is raised to 900.
    EXPECT_THAT(PlannedAfterSave(),
                ElementsAre("Retention Retention_1Day 86400", "Retention Retention_Quest_Reward_Available 0",
                            "Ad Ad_BonusExpiration 900"));
    ASSERT_TRUE(AbilityManager::instance().ActivateAbility("AdInvestmentBonus", 5000));
    // With 5000 seconds the minimum no longer applies. The match looks at the leading digit alone.
    EXPECT_THAT(PlannedAfterSave(), Contains(StartsWith("Ad Ad_BonusExpiration 5")));
}

TEST_F(SessionNotificationsTest, WithoutSettingsOnlyTheNextDayAndTheSubscriptionAreAnnounced) {
    // The start logs errors with these settings, and they are taken from the log below, before the
    // part under test.
    SetConfig("NotificationsConfig", "null");
    SetTrophies({Quest("Earn", R"("sortOrder": 1)")});
    StartWithTexts();
    log.TakeErrors();
    // This and the next lines prepare a resting item, a quest reward and an ad bonus, and the
    // investments are left without automation. Each would be announced with settings, so their
    // absence from the plan is due to the null configuration.
    Rested("Short", 60);
    Give("Workers", 10);
    ASSERT_TRUE(AbilityManager::instance().ActivateAbility("AdInvestmentBonus", 100));
    SubscriptionManager::instance().StartSubscription("Daily");
    game().Wait(1);
    EXPECT_THAT(PlannedAfterSave(),
                ElementsAre(StartsWith("Subscription Subscription_PeriodicRewards"),
                            StartsWith("Subscription Subscription_Expired"), "Retention Retention_1Day 86400"));
}

TEST_F(SessionNotificationsTest, APurchaseUnderWayLeavesTheLastPlanInPlace) {
    StartWithTexts();
    // The purchase can be made once the platform's store is set up, so this has to be over before
    // the store is made unreachable.
    game().WaitUntil([] { return IAPPlatformManager::instance().initialized(); }, 5);
    PlannedAfterSave();
    const auto before = FireDates();
    // An unreachable store keeps the purchase from finishing, so it is still pending when the save
    // below ends.
    local().store.reachable = false;
    IAPManager::instance().Purchase("Gems", "Test", [](const IAPPurchase&) {});
    game().Wait(1);
    ASSERT_TRUE(IAPManager::instance().HasPendingPurchase());
    // The new bonus would add an entry to any fresh plan, so equal fire dates show that none was
    // made.
    ASSERT_TRUE(AbilityManager::instance().ActivateAbility("AdInvestmentBonus", 100));
    PlannedAfterSave();
    EXPECT_EQ(FireDates(), before) << "the ad bonus waits for the next save";
}

TEST_F(SessionNotificationsTest, AReturningPlayerIsPlannedForOnceAtTheNextUpdateOfTheTexts) {
    StartWithTexts(AUTOMATED); // its update plans once
    // The bonus starts after the plan made by the texts and nothing is saved afterwards, so it is
    // not in the list yet.
    ASSERT_TRUE(AbilityManager::instance().ActivateAbility("AdInvestmentBonus", 100));
    EXPECT_THAT(Planned(), Not(Contains(HasSubstr("Ad_BonusExpiration"))));
    Relaunch();
    EXPECT_THAT(Planned(), IsEmpty()) << "nothing saved yet in this launch";
    // A header without rows is enough, since the update itself sets off the plan and not the texts
    // in it.
    LocalizationManager::instance().LoadCSV("Key,English\n");
    const auto planned = Planned();
    EXPECT_THAT(planned, Contains(HasSubstr("Ad_BonusExpiration")));
    // The longer bonus would move its reminder from 900 to a later time if the second update
    // planned again.
    ASSERT_TRUE(AbilityManager::instance().ActivateAbility("AdInvestmentBonus", 5000));
    LocalizationManager::instance().LoadCSV("Key,English\n");
    EXPECT_EQ(Planned(), planned) << "only the first update plans";
}

} // namespace
