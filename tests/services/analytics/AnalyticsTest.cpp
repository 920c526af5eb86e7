/*
 * Checks what the publisher, the backend and the crash reporter are told about events, purchases
 * and sessions. The tests launch the game, call the tracking functions and read the calls back
 * from the local journals as JSON, where an event's name, values and common properties are the
 * items of one call.
 */
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/session/SessionManager.h"
#include "state/resources/ResourceManager.h"
#include "support/FaultyDisk.h"
#include "support/GameTest.h"

namespace {

using namespace Vazorodo::AnalyticsHelper;
using testing::ElementsAre;
using AnalyticsTest = GameTest;

TEST_F(AnalyticsTest, EarlyEventsWaitInOrderAndCarryThePropertiesOfTheLastLaunch) {
    const auto trackEarly = [] {
        for (const int n : {1, 2})
            TrackEvent("early", Json::MakeObject({{"n", n}}));
    };
    // The callback tracks its events during the launch, before the game has started up, so they
    // have to be held until they can be sent.
    Launch(trackEarly);
    Launch(trackEarly);

    // Each pair is an event's number and whether its common properties had a player id. The first
    // launch has no id to give, the second does, and within both the order stays 1, 2.
    std::vector<std::pair<int, bool>> sent;
    for (const Json& call : local().publisher.journal().Read("AddEvent"))
        if (call.items()[0] == Json("early"))
            sent.emplace_back(call.items()[1]["n"].AsInt(), call.items()[2].Find("playfab_id") != nullptr);
    EXPECT_EQ(sent, (decltype(sent){{1, false}, {2, false}, {1, true}, {2, true}}));
}

TEST_F(AnalyticsTest, AnEconomyEventReportsChangedCurrenciesAndCostsNoFlush) {
    FaultyDisk disk;
    Launch();
    // Counted after the launch, so that the writes of start-up are not laid to the events.
    const int flushes = disk.flushCount();
    // Made before the amounts change, so that the changes fall within its life. The 250 Premium is
    // reported as hard currency, while the 9 Points do not appear.
    Vazorodo::EconomyAnalyticsEvent event("Gift", "", "Test");
    ResourceManager::instance().ModifyResourceAmount("Points", 9);
    ResourceManager::instance().ModifyResourceAmount("Premium", 250);
    TrackEvent(event);
    // The numbers and the words of the name are split: 12 and 5 become the id 12_5, and the rest
    // becomes collect_chests.
    TrackQuestEvent("Test", "12_collect_5_chests");

    EXPECT_EQ(disk.flushCount(), flushes);
    EXPECT_EQ(AnalyticsEvents("economy_transactions").back(),
              Json::Parse(R"({"type": "Gift", "context_of_offer": "Test", "hard_currency_change": "250"})"));
    EXPECT_EQ(AnalyticsEvents("task_completes").back(),
              Json::Parse(R"({"task_type": "Test", "task_id": "12_5", "task_description": "collect_chests"})"));
    // The disk is a local and goes before the fixture does, so the game is ended while the disk
    // still exists.
    Kill();
}

TEST_F(AnalyticsTest, WithoutThePushSdkThereIsNoTokenAndNoCrashReport) {
    Launch([&] { local().push.status = "Disabled"; });
    SessionManager::instance().RegisterForNotifications();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Disabled")));
    EXPECT_EQ(local().backend.GetRequestCount("RegisterForPush"), 0);
    EXPECT_EQ(local().crashReporter.journal().Read("Key").size(), 0);

    // The same steps without the disabled status, to show that the registration and the session id
    // were missing because of it.
    Launch();
    SessionManager::instance().RegisterForNotifications();
    EXPECT_EQ(local().backend.GetRequestCount("RegisterForPush"), 1);
    EXPECT_THAT(local().crashReporter.journal().Read("Key"),
                testing::Contains(Json::MakeObject({{"sessionId", SessionManager::sessionId()}})));
}

TEST_F(AnalyticsTest, APurchaseIsReportedAtItsStartAndWithTheCurrenciesItBroughtOrWhyItFailed) {
    Launch();
    const Journal& journal = local().publisher.journal();
    TrackStartPurchase("com.thornkeep.pouch", "Bundle", "Shop", 1);
    EXPECT_THAT(
        journal.Read("StartPurchase"),
        ElementsAre(Json::Parse(R"(["com.thornkeep.pouch", 1, {"type": "Bundle", "context_of_offer": "Shop"}])")));

    // Of the four amounts, Premium and Event are reported, as text and without needless decimals:
    // 250 gives "250" and 1.5 gives "1.5".
    TrackSuccessfulPurchase("Bundle", "", {{"Premium", 250}, {"Points", 9}, {"Workers", 0}, {"Event", 1.5}});
    TrackFailedPurchase("UserCancelled");
    EXPECT_THAT(journal.Read("FinishPurchase"),
                ElementsAre(Json::Parse(R"(["SUCCESS", "", {"type": "Bundle", "context_of_offer": null,
                                            "hard_currency_change": "250", "event_currency_change": "1.5"}, ""])"),
                            Json::Parse(R"(["FAIL", "", {"fail_reason": "UserCancelled"}, ""])")));
}

} // namespace
