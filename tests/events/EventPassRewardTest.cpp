/*
 * Follows an event pass from the reward that grants it to the flag in an event's save that turns
 * it on. A grant inside an event takes effect there; one made in the main game goes to the running
 * event's save, or waits in a list until an event is entered. The tests move between launches,
 * modes and server times to check that a grant is neither lost nor given twice, and then check the
 * name and icon the reward shows.
 */
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "events/UserEventManager.h"
#include "events/pass/EventPassManager.h"
#include "framework/config/JsonUtil.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "rewards/IReward.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"

namespace {

constexpr int NOW = 1'800'000'000;
constexpr int DAY = 86400;
const std::string FAIR = "001;fair_event";
const std::string LATER = "002;later_event";

} // namespace

/// Two events on the main game's town, one running and one ten days on, whose pass is on once the event's save holds
/// the flag "PassBought".
class EventPassRewardTest : public GameTest {
protected:
    EventPassRewardTest() {
        Json fair = Json::MakeObject({{"name", "Fair"}, {"eventPass", "FairPass"}});
        PlayTheMainTown(fair);
        SetConfig("user_events/FairSession", R"({"defaultUser": {"resources": {"Points": 777}}})");
        fair.Set("session", "FairSession");
        // The pass needs the same flag that GrantPass names in its reward; if the two names
        // differed, no grant would turn the pass on.
        SetConfig("user_events/FairPass", R"({"prereqs": [{"$type": "FlagPrerequisite", "key": "PassBought",
            "value": true}], "perks": [{"perkId": "ChestPerk", "isPermanent": true, "initialStacks": 3}]})");
        Json config =
            Json::MakeObject({{"prunePeriod", 30 * DAY}, {"unlockLevel", 0}, {"templates", Json::MakeArray({fair})}});
        Json& schedules = config.Set("schedules", Json::MakeArray());
        // FAIR runs from a day before NOW to a day after, LATER from day 10 to day 12, so between
        // them there is a time when neither runs.
        for (const auto& [name, start, end] : {std::tuple{FAIR, -DAY, DAY}, {LATER, 10 * DAY, 12 * DAY}})
            schedules.Add(Json::Parse(EventSchedule(name, NOW + start, NOW + end)));
        SetConfig("UserEventsConfig", config.Dump());
    }

    static std::string Date(int secondsFromNow) {
        return DateTime{static_cast<double>(NOW + secondsFromNow)}.ToString();
    }
    void Enter(const std::string& name) { Await(GameManager::instance().SwitchModeToUserEvent(name)); }
    void Leave() { Await(GameManager::instance().SwitchModeToDefault()); }

    static void GrantPass() {
        JsonUtil::DeserializeObject<IReward>(R"({"$type": "EventPassReward", "name": "PassBought"})")->Apply();
    }
    // False means either that the event has no save or that its save lacks the flag; use
    // HasEventUserModel to tell the two apart.
    static bool FlagIn(const std::string& schedule) {
        const auto save = UserEventManager::instance().GetEventUserModel(schedule);
        return save && ValueOr(save->flags, "PassBought");
    }
    static EventPassManager& pass() { return EventPassManager::instance(); }
};

TEST_F(EventPassRewardTest, InsideTheEventThePassIsOnAtOnceWithItsPerks) {
    Launch();
    Enter(FAIR);
    EXPECT_FALSE(pass().IsEnabled());
    GrantPass();
    game().Wait(1);
    EXPECT_TRUE(pass().IsEnabled());
    EXPECT_TRUE(FlagIn(FAIR));
    ASSERT_TRUE(pass().FindPerk("ChestPerk"));
    EXPECT_EQ(pass().FindPerk("ChestPerk")->stacks, 3);
}

TEST_F(EventPassRewardTest, AGrantInTheMainGameWaitsForTheRunningEventAndReachesItsSaveOnEntry) {
    Launch();
    GrantPass();
    EXPECT_FALSE(UserEventManager::instance().HasEventUserModel(FAIR)) << "looking at an event is not playing it";
    EXPECT_THAT(pass().GetWaitingEventPasses(), testing::ElementsAre("PassBought"));
    // The second launch comes before the event is entered, so the waiting pass has to outlive a
    // restart.
    Launch();

    Enter(FAIR);
    EXPECT_TRUE(pass().IsEnabled());
    EXPECT_TRUE(FlagIn(FAIR));
    EXPECT_TRUE(pass().GetWaitingEventPasses().empty());
    Leave();
    EXPECT_TRUE(pass().GetWaitingEventPasses().empty()) << "given once";
}

TEST_F(EventPassRewardTest, AGrantInTheMainGameGoesToTheSaveOfTheEventRunningAndNeverToOneThatIsOver) {
    Launch();
    // This visit leaves FAIR with a save, so the grant made later from the main game has somewhere
    // to go and need not wait.
    Enter(FAIR);
    Leave();
    GrantPass();
    Enter(FAIR);
    EXPECT_TRUE(FlagIn(FAIR));
    EXPECT_TRUE(pass().GetWaitingEventPasses().empty());
    Leave();

    // The flag from the first grant is removed, or the check below could not tell whether the
    // second grant had reached the save of the finished event.
    UserEventManager::instance().GetEventUserModel(FAIR)->flags.clear();
    // FAIR ended at day 1 and LATER starts at day 10, so at day 2 the grant has no running event
    // and must wait.
    TimeManager::instance().SetServerTime(NOW + 2 * DAY);
    GrantPass();
    EXPECT_FALSE(FlagIn(FAIR)) << "the event is over";
    EXPECT_THAT(pass().GetWaitingEventPasses(), testing::ElementsAre("PassBought"));

    TimeManager::instance().SetServerTime(NOW + 10 * DAY + 60);
    Enter(LATER);
    EXPECT_TRUE(FlagIn(LATER));
    // The waiting pass goes to the event entered and leaves the older save as it was.
    EXPECT_FALSE(FlagIn(FAIR));
}

TEST_F(EventPassRewardTest, APassGrantedInTheMainGameToAnEventPlayedBeforeOutlivesAQuit) {
    Launch();
    Enter(FAIR);
    Leave();
    GrantPass();
    // Quitting before the event is entered again means the flag must come back from what was
    // stored, not from memory.
    Quit();
    Launch();
    Enter(FAIR);
    EXPECT_TRUE(pass().IsEnabled());
    EXPECT_TRUE(FlagIn(FAIR));
}

TEST_F(EventPassRewardTest, ThePassIsShownByItsOwnNameAndIconNotASubscriptions) {
    Launch();
    const auto shipped = JsonUtil::DeserializeObject<IReward>(R"({"$type": "EventPassReward", "name": "EventPass"})");
    EXPECT_EQ(shipped->LocalizeName(), "Festival pass");
    // Without this, two missing sprites would compare equal in the next check.
    ASSERT_TRUE(shipped->GetIcon());
    EXPECT_EQ(shipped->GetIcon(), SpriteManager::instance().LoadSprite("EventPassIcon_EventPass"));

    // Both keys exist for the same pass, so a lookup under the subscription's key would give a
    // wrong name instead of none.
    LocalizationManager::instance().LoadCSV("Key,English\nEventPassName_PassBought,Golden pass\n"
                                            "SubscriptionName_PassBought,A subscription\n");
    const auto reward = JsonUtil::DeserializeObject<IReward>(R"({"$type": "EventPassReward", "name": "PassBought"})");
    EXPECT_EQ(reward->LocalizeName(), "Golden pass");
}
