/*
 * Checks the life of a subscription: starting, collecting a reward per day, renewal, replacement
 * within its group, lapse and cancellation. Most tests start a subscription directly, move the
 * clock and call the update themselves, then compare the record, the premium balance and the list
 * of change notifications. The purchase tests go through the store instead and restart the game in
 * between, so the saved state and the store's ledger have to agree across launches. Periods are
 * counted from 0, so a weekly term has periods 0 to 6.
 */
#include "shop/subscriptions/SubscriptionManager.h"

#include "framework/config/JsonUtil.h"
#include "production/boosts/EffectManager.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IAPPlatformManager.h"
#include "shop/subscriptions/SubscriptionHelper.h"
#include "shop/subscriptions/SubscriptionReward.h"
#include "shop/subscriptions/SubscriptionTest.h"
#include "state/items/ItemManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

using namespace testing;

namespace {

using SubscriptionManagerTest = SubscriptionTest;

/// The store's bundles start their subscriptions, as the shipped ones do.
class SubscriptionPurchaseTest : public SubscriptionTest {
protected:
    SubscriptionPurchaseTest() {
        // The rewards are what ties a purchase to a subscription here; the solo bundle has none.
        // The configs must be written before the launch that reads them.
        SetConfig("iap_bundles/Subscriptions", R"({"bundles": [
            {"name": "WeeklyBundle", "type": "Subscription", "androidProductId": "weekly",
             "rewards": [{"$type": "SubscriptionReward", "name": "Weekly"}]},
            {"name": "MonthlyBundle", "type": "Subscription", "androidProductId": "monthly",
             "rewards": [{"$type": "SubscriptionReward", "name": "Monthly"}]},
            {"name": "SoloBundle", "type": "Subscription", "androidProductId": "solo"}]})");
        Launch();
        local().store.answer = SheetAnswer::Buy;
    }

    // Looked up anew on each call, so that no reference is kept across the relaunches in these
    // tests.
    static const SubscriptionConfig& Weekly() { return Config("Weekly"); }
};

TEST_F(SubscriptionManagerTest, AStartPaysTheFirstPeriodAndEachLaterOneOnceFromItsDay) {
    const SubscriptionConfig& weekly = Config("Weekly");
    const double premium = Premium();
    SubscriptionReward reward;
    reward.name = "Weekly";
    // The count of 3 is ignored with a warning: one term starts and the first period is paid once.
    reward.Apply(3);
    EXPECT_THAT(log.TakeWarnings(), Contains("SubscriptionReward does not support applicationCount parameter."));

    EXPECT_THAT(modified, ElementsAre("Weekly"));
    EXPECT_TRUE(subscriptions().IsSubscriptionActive(weekly));
    EXPECT_EQ(Premium(), premium + 5);
    // There is one slot per period, holding the time of its collection, and 0 means not collected.
    // The start fills slot 0 itself.
    EXPECT_THAT(subscriptions().GetSubscription(weekly)->collectionTimes, ElementsAre(Now(), 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(StoredSave::Read(), HasSubstr(R"("Weekly")"));
    // The day in the context counts from 1, so period 0 is reported as D01 and period 6 as D07.
    EXPECT_EQ(AnalyticsEvents("economy_transactions").back().Find("context_of_offer")->AsString(),
              "D01_of_subscription");

    // Each pass stands exactly at the beginning of its period, so a full day remains until the
    // next one; the last period has no next and gives 0. Period 0 is not due because the start has
    // paid it. A new start is allowed from the last period on, not before.
    for (int period = 0; period < 7; ++period) {
        const bool due = period > 0;
        EXPECT_EQ(subscriptions().GetCurrentCollectionPeriod(weekly), period);
        EXPECT_EQ(subscriptions().CanCollectPeriodicReward(weekly, period), due) << period;
        EXPECT_EQ(subscriptions().GetTimeUntilNextCollectionPeriod(weekly), period < 6 ? DAY : 0) << period;
        if (due) {
            subscriptions().CollectPeriodicReward(weekly, period);
            EXPECT_TRUE(subscriptions().HasCollectedCurrentPeriodReward(weekly));
        }
        EXPECT_EQ(subscriptions().CanStartSubscription(weekly), period == 6) << period;
        Pass(DAY);
    }
    // Seven periods pay 5 each and the last one adds 100. The balance was read before the start,
    // so the first payment is included.
    EXPECT_EQ(Premium(), premium + 7 * 5 + 100);
    EXPECT_EQ(AnalyticsEvents("economy_transactions").back().Find("context_of_offer")->AsString(),
              "D07_of_subscription");

    // Period 6 is already collected and period 7 lies outside the term; both are refused with the
    // same warning and pay nothing.
    subscriptions().CollectPeriodicReward(weekly, 6);
    subscriptions().CollectPeriodicReward(weekly, 7);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Cannot collect periodic reward.", "Cannot collect periodic reward."));
    EXPECT_EQ(Premium(), premium + 7 * 5 + 100);
}

// The first day's reward of a bought subscription is part of its purchase: no save holds the one without the other,
// so that a kill at any moment grants it once, with one term and one first day.
TEST_F(SubscriptionPurchaseTest, ABoughtSubscriptionIsSavedOnlyWithItsPurchaseAndSoGrantedOnce) {
    const double premium = Premium();
    IAPManager::instance().Purchase("WeeklyBundle", "Test", {});
    std::shared_ptr<UserModel> stored;
    // Reads the save over and over until the subscription first appears in it, and keeps that very
    // save for the check. Looking just once at the end would miss a save that held the
    // subscription without its transaction.
    ASSERT_TRUE(game().WaitUntil(
        [&] {
            stored = UserModel::Deserialize(StoredSave::Read());
            return stored->subscriptions.contains("Weekly");
        },
        10));
    EXPECT_EQ(stored->grantedTransactionIds.value_or(std::vector<std::string>{}).size(), 1u)
        << "the subscription was saved before its purchase was";

    // The relaunch has to go on from the moment of the kill; otherwise the clock would jump and
    // the term would not line up.
    options.now = game().clock().UnixTime();
    Kill();
    Launch();
    const IAPManager& iap = IAPManager::instance();
    // The store may deliver the purchase again after the restart, so the checks wait until the
    // queue is empty and nothing is pending.
    game().WaitUntil([&] { return iap.pendingProvisionQueue.empty() && !iap.HasPendingPurchase(); }, 10);
    game().Wait(0.5);
    // A second grant would show here as 10 instead of 5, and in the counter below as 2.
    EXPECT_EQ(Premium(), premium + 5);
    EXPECT_EQ(UserManager::instance().GetCounter("IAPPurchase_WeeklyBundle"), 1);
    EXPECT_EQ(local().store.Ledger().size(), 1u);
    EXPECT_EQ(local().store.Ledger().front().state, LedgerState::Owned);
}

// The store renews a subscription in place, term after term, while it is not cancelled.
TEST_F(SubscriptionPurchaseTest, EachTermThatTheStoreRenewsPaysAsTheFirstDid) {
    const double premium = Premium();
    IAPManager::instance().Purchase("WeeklyBundle", "Test", {});
    game().Wait(1);
    ASSERT_TRUE(subscriptions().IsSubscriptionActive(Weekly()));
    const int start = subscriptions().GetSubscription(Weekly())->startTime;
    EXPECT_EQ(Premium(), premium + 5);

    // Renewed while the game runs: a new term, with its first day paid, its days to come and no purchase yet.
    Pass(7 * DAY + 60);
    // Terms are looked at once per interval, so the renewal may go unnoticed for that long after
    // the minute past the term's end.
    game().Wait(SubscriptionManager::TERM_CHECK_INTERVAL + 1);
    // The new term starts where the old one ended, not when the renewal was noticed, so the days
    // do not drift from term to term.
    EXPECT_EQ(subscriptions().GetSubscription(Weekly())->startTime, start + 7 * DAY);
    EXPECT_EQ(Premium(), premium + 10);
    EXPECT_EQ(subscriptions().GetCurrentCollectionPeriod(Weekly()), 0);
    EXPECT_FALSE(subscriptions().CanStartSubscription(Weekly()));
    // The renewed term is in the save already, without a quit, so a restart does not pay its first
    // day again.
    EXPECT_EQ(UserModel::Deserialize(StoredSave::Read())->subscriptions["Weekly"]->startTime, start + 7 * DAY);
    Pass(DAY);
    subscriptions().CollectPeriodicReward(Weekly(), 1);
    EXPECT_EQ(Premium(), premium + 15);

    // Renewed twice while the game was closed: the term that runs now begins a whole number of terms after the first.
    Quit();
    // Eight days have passed since the start and 14 more make 22. Terms begin on days 0, 7, 14 and
    // 21, so the running one began on day 21 and is in its period 1.
    options.now += 14 * DAY;
    Launch();
    EXPECT_EQ(subscriptions().GetSubscription(Weekly())->startTime, start + 21 * DAY);
    // Two terms began while the game was closed, but just one first day is paid: 15 becomes 20,
    // not 25.
    EXPECT_EQ(Premium(), premium + 20);
    EXPECT_EQ(subscriptions().GetCurrentCollectionPeriod(Weekly()), 1);
    EXPECT_TRUE(subscriptions().CanCollectPeriodicReward(Weekly(), 1)) << "the new term's days are there to collect";

    // Cancelled at the store, it runs to the end of its term and then pays no more.
    local().store.CancelSubscription(Weekly().GetProductId());
    Quit();
    // Day 22 and 8 more make day 30, past the end on day 28 of the term that was running at the
    // cancellation.
    options.now += 8 * DAY;
    Launch();
    EXPECT_FALSE(subscriptions().IsSubscriptionActive(Weekly()));
    EXPECT_EQ(Premium(), premium + 20);
}

TEST_F(SubscriptionManagerTest, APeriodThatTheRecordLacksIsCollectedOnceAllTheSame) {
    const SubscriptionConfig& weekly = Config("Weekly");
    subscriptions().StartSubscription(weekly);
    // Cuts the record to periods 0 and 1, so that period 3 has no slot to be marked in.
    subscriptions().GetSubscription(weekly)->collectionTimes.resize(2);
    Pass(3 * DAY);
    const double premium = Premium();
    // Drops what was logged so far, so that the exact match below sees the second collection's
    // refusal alone.
    log.TakeWarnings();
    subscriptions().CollectPeriodicReward(weekly, 3);
    subscriptions().CollectPeriodicReward(weekly, 3);
    EXPECT_EQ(Premium(), premium + 5);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Cannot collect periodic reward."));
    // The collection brings the list back to seven slots before it marks period 3. Periods 1 and 2
    // stay at 0, as they were missed, not collected.
    EXPECT_THAT(subscriptions().GetSubscription(weekly)->collectionTimes, ElementsAre(Gt(0), 0, 0, Now(), 0, 0, 0));
}

TEST_F(SubscriptionManagerTest, AStartReplacesTheRunningSubscriptionOfItsGroupAlone) {
    EXPECT_EQ(SubscriptionHelper::GetSkipAdsSubscriptionTier(), "None");
    subscriptions().StartSubscription("Solo");
    subscriptions().StartSubscription("Weekly");
    subscriptions().StartSubscription("Monthly");

    // Weekly is named twice, for its start and for its end, and its end is told before the start
    // of Monthly. Solo is in no group with them and is left alone.
    EXPECT_THAT(modified, ElementsAre("Solo", "Weekly", "Weekly", "Monthly"));
    EXPECT_EQ(subscriptions().GetSubscription("Weekly"), nullptr);
    EXPECT_TRUE(subscriptions().IsSubscriptionActive("Solo"));
    EXPECT_EQ(subscriptions().GetActiveSubscriptionConfigForGroup("SkipAds")->name, "Monthly");
    EXPECT_EQ(SubscriptionHelper::GetSkipAdsSubscriptionTier(), "Monthly");
    // An empty string means a running subscription that is not cancelled.
    EXPECT_EQ(SubscriptionHelper::GetSkipAdsSubscriptionCancelDate(), "");
    // A subscription without a group is in "None", which never has a running subscription of its own.
    EXPECT_EQ(subscriptions().GetSubscriptionConfigsInGroup("None")->front()->name, "Solo");
    EXPECT_EQ(subscriptions().GetActiveSubscriptionConfigForGroup("None"), nullptr);
}

TEST_F(SubscriptionManagerTest, ALapsedSubscriptionBoughtAgainRunsAFreshTermAtOnce) {
    const SubscriptionConfig& weekly = Config("Weekly");
    subscriptions().StartSubscription(weekly);
    const double premium = Premium();
    Pass(8 * DAY);
    SubscriptionInfo lapsed;
    lapsed.subscribed = StoreFlag::False;
    // Eight days after the start, one day back is day 7, the end of the weekly term.
    lapsed.expireDate = DateTime{Now() - DAY * 1.0};
    subscriptions().UpdateSubscriptionModel(weekly, &lapsed);

    EXPECT_FALSE(subscriptions().IsSubscriptionInGroupActive("SkipAds"));
    EXPECT_EQ(subscriptions().GetActiveSubscriptionConfigForGroup("SkipAds"), nullptr);
    EXPECT_EQ(SubscriptionHelper::GetSkipAdsSubscriptionTier(), "None");

    subscriptions().StartSubscription(weekly);
    // An update straight after the new start would end it again if the old expiry or the inactive
    // mark were still in the record.
    subscriptions().UpdateSubscriptionModels();
    const auto model = subscriptions().GetSubscription(weekly);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->isActive);
    // The term counts from the second start, not from the old expiry, which would leave a day
    // less.
    EXPECT_EQ(model->expireDate, DateTime{Now() + 604800.0});
    EXPECT_EQ(subscriptions().GetCurrentCollectionPeriod(weekly), 0);
    EXPECT_EQ(Premium(), premium + 5);
    EXPECT_EQ(SubscriptionHelper::GetSkipAdsSubscriptionTier(), "Weekly");
}

// What the store told is kept while the subscription runs and is dropped when another of its group
// takes its place. Were it kept, the ended subscription's old terms could still be read.
TEST_F(SubscriptionManagerTest, TheStoreForgetsWhatItToldOfASubscriptionOnceItEnds) {
    const IAPPlatformManager& store = IAPPlatformManager::instance();
    const std::string weekly = Config("Weekly").GetProductId();
    local().store.answer = SheetAnswer::Buy;
    IAPManager::instance().Purchase("WeeklyBundle", "Test", {});
    game().Wait(1);
    ASSERT_NE(store.GetCurrentSubscriptionInfo(weekly), nullptr) << "the confirmation reads the store's word";

    subscriptions().StartSubscription("Weekly");
    EXPECT_NE(store.GetCurrentSubscriptionInfo(weekly), nullptr) << "a subscription that runs keeps it";
    subscriptions().StartSubscription("Monthly");
    EXPECT_THAT(modified, ElementsAre("Weekly", "Weekly", "Monthly"));
    EXPECT_EQ(store.GetCurrentSubscriptionInfo(weekly), nullptr);
}

TEST_F(SubscriptionManagerTest, WithoutTheStoresWordATermEndsAsConfigured) {
    const SubscriptionConfig& weekly = Config("Weekly");
    subscriptions().StartSubscription(weekly);
    const int start = Now();
    subscriptions().GetSubscription(weekly)->expireDate.reset();
    subscriptions().GetSubscription(weekly)->isAutoRenewing = true;
    Pass(DAY);
    subscriptions().UpdateSubscriptionModels();
    // The delimiter x is needed because the message contains a closing bracket followed by a
    // quote, which would end a plain raw string.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(R"x(An active subscription "(Weekly)" has no expire date)x")));
    // The made-up expiry is the start plus the configured duration, not the time of the update
    // plus the duration; a day has passed, so the two differ.
    EXPECT_EQ(subscriptions().GetSubscription(weekly)->expireDate, DateTime{start + 604800.0});
    EXPECT_TRUE(subscriptions().GetSubscription(weekly)->isAutoRenewing) << "only the expiry is made up";

    // With the day before, this is 7 days and 1 second, just past the expiry. The record is
    // removed although it is marked as renewing, since the store knows of no such subscription.
    Pass(6 * DAY + 1);
    subscriptions().UpdateSubscriptionModels();
    EXPECT_THAT(modified, ElementsAre("Weekly", "Weekly"));
    EXPECT_EQ(subscriptions().GetSubscription(weekly), nullptr);
    EXPECT_FALSE(subscriptions().IsSubscriptionActive(weekly));
}

TEST_F(SubscriptionManagerTest, TheStoresWordSetsTheRecord) {
    const SubscriptionConfig& monthly = Config("Monthly");
    subscriptions().StartSubscription(monthly);
    // Seconds of Unix time: 1'900'000'000 is 17 March 2030, 17:46:40 UTC, the text expected in the
    // second row.
    const DateTime expiry{2'000'000'000}, cancel{1'900'000'000};
    struct Case {
        StoreFlag subscribed, autoRenewing;
        DateTime cancelDate;
        bool active, renewing;
        std::optional<std::string> cancelText;
    };
    // The rows run on one record, so each has to overwrite what the one before left; the third
    // turns renewing back on. Unsupported counts as no for both flags. The cancel text is empty
    // when no cancel date is set, and absent when no subscription of the group is active.
    for (const Case& row : {Case{StoreFlag::True, StoreFlag::True, {}, true, true, ""},
                            Case{StoreFlag::True, StoreFlag::Unsupported, cancel, true, false, "03/17/2030 17:46:40"},
                            Case{StoreFlag::Unsupported, StoreFlag::True, {}, false, true, std::nullopt}}) {
        SubscriptionInfo info;
        info.subscribed = row.subscribed;
        info.autoRenewing = row.autoRenewing;
        info.expireDate = expiry;
        info.cancelDate = row.cancelDate;
        subscriptions().UpdateSubscriptionModel(monthly, &info);
        const auto model = subscriptions().GetSubscription(monthly);
        EXPECT_EQ(model->isActive, row.active);
        EXPECT_EQ(model->isAutoRenewing, row.renewing);
        EXPECT_EQ(model->expireDate, expiry);
        EXPECT_EQ(SubscriptionHelper::GetSkipAdsSubscriptionCancelDate(), row.cancelText);
    }
    // Forgotten as running only when pruned.
    EXPECT_THAT(modified, ElementsAre("Monthly"));
    subscriptions().PruneActiveSubscriptionConfigs();
    EXPECT_THAT(modified, ElementsAre("Monthly", "Monthly"));
    EXPECT_THAT(subscriptions().activeSubscriptionConfigs(), IsEmpty());
}

TEST_F(SubscriptionManagerTest, ConditionsAndItemsFollowTheRunningSubscriptions) {
    const auto condition = [](const std::string& json) {
        return PrerequisiteHelper::CheckPrerequisites(*JsonUtil::DeserializeObject<Prerequisites>(json, "test"));
    };
    // The first and third conditions leave out "active", and the defaults differ: the subscription
    // condition then asks for a running one, the group condition for none running. This is why the
    // first matches the fourth and the second matches the third.
    const auto conditions = [&] {
        return std::vector<bool>{
            condition(R"([{"$type": "SubscriptionActivePrerequisite", "name": "Weekly"}])"),
            condition(R"([{"$type": "SubscriptionActivePrerequisite", "name": "Weekly", "active": false}])"),
            condition(R"([{"$type": "SubscriptionGroupActivePrerequisite", "subscriptionGroup": "SkipAds"}])"),
            condition(R"([{"$type": "SubscriptionGroupActivePrerequisite", "subscriptionGroup": "SkipAds",
                           "active": true}])")};
    };
    // Adds up the applications of the ring's effects, since one applicator can stand for several
    // rings.
    const auto boosts = [] {
        int count = 0;
        for (const auto& applicator : EffectManager::instance().effectApplicators())
            if (applicator->id().starts_with("Item-Ring"))
                count += applicator->applicationCount();
        return count;
    };
    ItemManager& items = ItemManager::instance();

    EXPECT_THAT(conditions(), ElementsAre(false, true, true, false));
    EXPECT_EQ(items.GetItemCount("Ring"), 0);
    subscriptions().StartSubscription("Weekly");
    items.AddItem("Ring", 2);
    EXPECT_THAT(conditions(), ElementsAre(true, false, false, true));
    // Two rings are owned and one is lent by the running subscription. Passing false leaves out
    // the lent one, while the boosts count all three.
    EXPECT_EQ(items.GetItemCount("Ring"), 3);
    EXPECT_EQ(items.GetItemCount("Ring", false), 2);
    EXPECT_EQ(boosts(), 3);
    EXPECT_TRUE(subscriptions().IsAnySubscriptionMarkedNew());

    // The cancellation takes back the lent ring and its boost at once; the two owned rings stay.
    subscriptions().CancelSubscription("Weekly");
    EXPECT_THAT(conditions(), ElementsAre(false, true, true, false));
    EXPECT_EQ(items.GetItemCount("Ring"), 2);
    EXPECT_EQ(boosts(), 2);
    // An unknown name fails the condition even when it asks for "not active", so a misspelt config
    // does not pass as a subscription that is not running.
    EXPECT_FALSE(condition(R"([{"$type": "SubscriptionActivePrerequisite", "name": "Unheard", "active": false}])"));
    EXPECT_THAT(log.TakeWarnings(), Contains("Cannot find subscription config for Unheard."));
}

} // namespace
