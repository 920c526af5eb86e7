/*
 * Runs the user-event system inside a launched game and checks which event is current, whose save
 * is in use and what the player is shown. A test writes its schedules and templates as
 * configuration first, then launches, moves the server clock and switches between the main game
 * and an event. Schedule bounds and the clock are both offsets from one fixed instant, so the
 * expected results can be worked out from small numbers. Saves are checked through the live
 * managers and also as stored text, because an event keeps its own save beside the main one. The
 * last fixture replaces the usual single template with two, to follow introductions across several
 * days of visits.
 */
#include "events/UserEventManager.h"

#include "content/text/LocalizationManager.h"
#include "events/EventPrerequisites.h"
#include "events/UserEventTemplateConfig.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "services/session/SessionManager.h"
#include "state/resources/ResourceManager.h"
#include "state/user/EventSaves.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "tutorials/TutorialConfig.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"
#include "ui/narrator/NarratorDialog.h"

using namespace testing;

namespace {

// Schedule bounds and SetClock offsets are both added to this instant, in seconds. The farthest
// offset used is five days, 432000, so the sums stay within an int.
constexpr int NOW = 1'800'000'000;
constexpr int DAY = 86400;
// The whole string, number and semicolon included, is the schedule's name, the key of its stored
// save and the tail of its dialog flags.
const std::string FAIR = "001;fair_event";

class UserEventManagerTest : public GameTest {
protected:
    /// A schedule whose start and end are so many seconds from now.
    static std::string Schedule(const std::string& name, int start, int end,
                                const std::string& members = R"("templateName": "Fair")") {
        // The members are spliced into the schedule's JSON as they stand. A caller that passes its
        // own replaces the default, so it has to name the template again.
        return EventSchedule(name, NOW + start, NOW + end, members);
    }

    UserEventManagerTest() {
        // The main game starts with 1 Points and the event template below with 777, so a single
        // amount tells which save was read.
        PatchConfig("SessionConfig", R"({"defaultUser": {"resources": {"Points": 1, "Premium": 50}}})");
    }

    /// The template "Fair" is the main game over again, but for its starting save and a resource of its own.
    void SetSchedules(const std::vector<std::string>& schedules, int unlockLevel = 0,
                      const std::string& narratorName = {}) {
        Json fair = Json::MakeObject({{"name", "Fair"}, {"session", "FairSession"}, {"resources", "FairResources"}});
        if (!narratorName.empty())
            fair.Set("narratorName", narratorName);
        // The template refers to its files by bare name, while the files themselves are written
        // under user_events/.
        PlayTheMainTown(fair);
        SetConfig("user_events/FairSession", R"({"defaultUser": {"resources": {"Points": 777}}})");
        SetConfig("user_events/FairResources", R"({"resources": [{"name": "Ribbons"}]})");

        Json config = Json::MakeObject(
            {{"prunePeriod", DAY}, {"unlockLevel", unlockLevel}, {"templates", Json::MakeArray({fair})}});
        // The reference points into config, so the schedules added through it are part of the text
        // dumped at the end.
        Json& list = config.Set("schedules", Json::MakeArray());
        for (const std::string& schedule : schedules)
            list.Add(Json::Parse(schedule));
        SetConfig("UserEventsConfig", config.Dump());
    }

    // Awaits the switch to its end, so the caller can check the new mode on the next line. A test
    // that needs the switch half done starts the routine itself instead.
    void Enter(const std::string& name) { Await(GameManager::instance().SwitchModeToUserEvent(name)); }
    void Leave() { Await(GameManager::instance().SwitchModeToDefault()); }

    // Sets the time outright, counted from NOW. Calls do not add up, and the clock can also be
    // moved back.
    static void SetClock(int secondsFromNow) { TimeManager::instance().SetServerTime(NOW + secondsFromNow); }
    static UserEventManager& events() { return UserEventManager::instance(); }
    // An empty schedule pointer becomes "none", which lets tables of expected names cover the case
    // of no schedule.
    static std::string NameOf(const UserEventManager::Schedule& schedule) { return schedule ? schedule->name : "none"; }
};

/// With the backend on, and with the saves in the device's preferences.
class EventSaveTest : public UserEventManagerTest, public WithParamInterface<Platform> {
protected:
    // The platform has to be chosen before Launch, so it is set while the fixture is built.
    EventSaveTest() {
        options.game.platform = GetParam();
        // The store's ids are Android's and the iPhone's: the editor could not sell the shipped subscriptions.
        if (GetParam() == Platform::Editor)
            SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
    }
};
INSTANTIATE_TEST_SUITE_P(Storage, EventSaveTest, Values(Platform::Android, Platform::Editor));

// Follows two saves through a visit and two relaunches. Points differ per mode, 1 outside and 777
// + 3 = 780 inside, while Premium is shared: 50 - 20 = 30 in both.
TEST_P(EventSaveTest, SwitchingToAnEventAndBackKeepsTheTwoSavesApart) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    // Without a mode the amount is that of the mode the game is in; with one it can be read from
    // outside, as the checks on both sides of the switch do.
    const auto amount = [](const char* name, GameMode mode = GameMode::None) {
        return ResourceManager::instance().GetResourceAmount(name, mode);
    };

    // Before the first entry there is no event save, so the answer is 0 and not the template's
    // starting 777. The reading must not create a save or start the event's timer either.
    EXPECT_EQ(amount("Points", GameMode::UserEvent), 0);
    EXPECT_FALSE(events().HasEventUserModel(FAIR)) << "looking at an event is not playing it";
    EXPECT_EQ(UserManager::instance().GetTimer("EventStartedAt"), 0);

    Enter(FAIR);
    EXPECT_EQ(amount("Points"), 777);
    EXPECT_TRUE(ResourceManager::instance().GetResourceConfig("Ribbons"));
    ResourceManager::instance().ModifyResourceAmounts({{"Points", 3}, {"Premium", -20}});
    UserManager::instance().SetFlag("Visited", true);
    EXPECT_EQ(amount("Points", GameMode::Default), 1);

    Leave();
    EXPECT_FALSE(ResourceManager::instance().GetResourceConfig("Ribbons"));
    // The first pass looks at the state just after leaving, the second at what a relaunch loads
    // from storage. The second pass launches once more, so the checks after the loop also run on
    // loaded data.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(amount("Points"), 1);
        EXPECT_EQ(amount("Premium"), 30) << "it is the main game's in every mode";
        EXPECT_EQ(amount("Points", GameMode::UserEvent), 780);
        // The flag was set inside the event and belongs to its save, so it is absent here and
        // found again after the next Enter.
        EXPECT_FALSE(UserManager::instance().GetFlag("Visited"));
        EXPECT_GE(UserManager::instance().GetTimer("TemplateStartedAt_Fair"), NOW);
        Launch();
    }
    // Premium must not appear in the event's stored resources: a second copy there could drift
    // from the main game's amount.
    EXPECT_EQ(Json::Parse(StoredSave::Read(FAIR))["resources"], Json::Parse(R"({"Points": 780})"));
    Enter(FAIR);
    EXPECT_TRUE(UserManager::instance().GetFlag("Visited"));
}

TEST_F(UserEventManagerTest, TheModeRecordFollowsTheSwitchesAndOutlivesNoManager) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    // The reference is taken once and read after switches, a hard restart and a Kill, so the
    // record has to be updated in place and not replaced.
    const GameModeRecord& record = GameModeRecord::current();
    EXPECT_EQ(record.gameMode, GameMode::Default);
    EXPECT_EQ(record.GetEligibleScheduleName(), FAIR);
    // The eligible suffix follows the clock alone, the active one needs the switch to have
    // happened. Before Enter the first already gives "Cart_Fair" while the second leaves "Cart" as
    // it is.
    EXPECT_EQ(record.TryAppendEligibleEventTemplateName("Cart"), "Cart_Fair");
    EXPECT_EQ(record.TryAppendActiveEventTemplateName("Cart"), "Cart");

    Enter(FAIR);
    EXPECT_EQ(record.gameMode, GameMode::UserEvent);
    EXPECT_TRUE(record.hasActivatedEvent);
    EXPECT_EQ(record.activatedScheduleName, FAIR);
    EXPECT_EQ(record.activatedTemplateName, "Fair");
    EXPECT_EQ(ValueOr(record.activatedConfigFileNames, "traits"), "FairTraitsConfig");
    // Compares the user objects themselves: inside the event, the current user is the activated
    // event's own model, not a copy of it.
    EXPECT_EQ(EventSaves::current().GetActivatedEventUserModel(), UserManager::instance().GetUser());
    EXPECT_EQ(record.TryAppendActiveEventTemplateName("Cart"), "Cart_Fair");

    // A hard restart while in the event starts the main game again, with a record as new.
    GameManager::instance().StartRoutine(GameManager::instance().HardRestart());
    ASSERT_TRUE(game().WaitUntil([] { return !GameManager::instance().initializing() && GameManager::IsReady(); }));
    EXPECT_EQ(record.gameMode, GameMode::Default);
    EXPECT_FALSE(record.hasActivatedEvent);
    EXPECT_EQ(record.activatedScheduleName, "");

    // The record was cleared by a restart above; this second visit checks that an ordinary leave
    // clears it too, down to the configuration file names.
    Enter(FAIR);
    Leave();
    EXPECT_EQ(record.gameMode, GameMode::Default);
    EXPECT_FALSE(record.hasActivatedEvent);
    EXPECT_TRUE(record.activatedConfigFileNames.empty());

    // With the managers gone, the record answers with an empty name and the saves with null.
    Kill();
    EXPECT_EQ(record.GetEligibleScheduleName(), "");
    EXPECT_EQ(EventSaves::current().GetInactiveEventUserModel(), nullptr);
}

TEST_F(UserEventManagerTest, AnEventThatEndsDuringTheSwitchLeadsToTheMainGame) {
    const std::string brief = "002;brief_event";
    SetSchedules({Schedule(FAIR, -DAY, DAY), Schedule(brief, -DAY, 600)});
    Launch();
    // The switch is tried from the main game and from inside FAIR. Both must end in the main game,
    // so a failed switch does not fall back to the event it came from.
    for (const bool fromAnotherEvent : {false, true}) {
        if (fromAnotherEvent)
            Enter(FAIR);
        // The first pass leaves the clock at 700, past the end of the brief event, so it is put
        // back to let the switch begin while the event still runs.
        SetClock(0);
        // Started without waiting, so that the clock can pass the event's end at 600 while the
        // switch is under way.
        GameManager::instance().StartRoutine(GameManager::instance().SwitchModeToUserEvent(brief));
        SetClock(700);
        ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Unable to activate event")));
        EXPECT_EQ(GameManager::CurrentMode(), GameMode::Default);
        EXPECT_FALSE(events().HasActivatedEvent());
    }
}

TEST_P(EventSaveTest, OnlySavesKnownToBeLongOverArePruned) {
    // The prune period is one day. The old event ended a full day ago and may go; the recent one
    // is ten minutes short of that. An event without an end, or with a date that cannot be read,
    // is not known to be over, so its save stays.
    SetSchedules(
        {Schedule("001;old_event", -9 * DAY, -DAY), Schedule("002;recent_event", -9 * DAY, -DAY + 600),
         R"({"name": "003;endless_event", "templateName": "Fair"})",
         R"({"name": "004;typo_event", "templateName": "Fair", "prereqs": [{"$type": "EndPrerequisite", "date": "soon"}]})"});
    // The last three keys have no schedule at all. Two of them are kept on both platforms, while
    // "x005;GONE_EVENT" is kept in the Editor and pruned on Android.
    const std::pair<const char*, bool> keptByKey[] = {{"001;old_event", false},
                                                      {"002;recent_event", true},
                                                      {"003;endless_event", true},
                                                      {"004;typo_event", true},
                                                      {"x005;GONE_EVENT", GetParam() == Platform::Editor},
                                                      {"05;other_event", true},
                                                      {"006;notes", true}};
    // The saves are planted as part of the launch: the main one first, without a key, then one for
    // each event key.
    Launch([&] {
        StoredSave::Write("{}");
        for (const auto& [key, kept] : keptByKey)
            StoredSave::Write("{}", key);
    });
    // The outcome is judged after a save has been made and two seconds of game time have passed,
    // not straight after the launch.
    SessionManager::instance().SaveUserImmediately();
    game().Wait(2);
    for (const auto& [key, kept] : keptByKey)
        EXPECT_EQ(!StoredSave::Read(key).empty(), kept) << key;
}

TEST_P(EventSaveTest, AnUnreadableEventSaveStopsTheGameAndIsLeftAlone) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    // The main save is sound and the event's is cut off in the middle of a name. The game must
    // stop with an alert instead of starting the event afresh, since a new save would overwrite
    // text that might still be recovered.
    Launch([] {
        StoredSave::Write("{}");
        StoredSave::Write("{\"resour", FAIR);
    });
    game().Wait(2);
    EXPECT_THAT(SessionManager::instance().alertKey(), Not(IsEmpty()));
    EXPECT_FALSE(GameManager::IsReady());
    EXPECT_EQ(StoredSave::Read(FAIR), "{\"resour");
    EXPECT_THAT(log.TakeErrors(), Contains(StartsWith("Exception: ")));
}

TEST_F(UserEventManagerTest, InsideAnEventItsOwnSaveComesBeforeTheEligibleOne) {
    // "next" is listed first, so it becomes the eligible event at 3600 although FAIR began earlier
    // and is still running.
    SetSchedules({Schedule("next", 3600, DAY), Schedule(FAIR, -DAY, DAY)});
    Launch();
    Enter(FAIR);
    SetClock(3600);
    ASSERT_EQ(events().GetEligibleScheduleName(), "next");
    // Inside FAIR, asking for the event user gives FAIR's. Were the eligible event looked up
    // first, the request would go to "next", which has no save.
    EXPECT_EQ(UserManager::instance().GetUser(GameMode::UserEvent), UserManager::instance().GetUser());
    EXPECT_FALSE(events().HasEventUserModel("next"));
    EXPECT_EQ(events().TryAppendActiveEventTemplateName("Icon"), "Icon_Fair");

    // Both events end at DAY, so one second later both are over. "next" is the last expired, but
    // it was not entered, so the last one played is FAIR.
    SetClock(DAY + 1);
    EXPECT_EQ(NameOf(events().GetLastExpiredScheduleConfig()), "next");
    EXPECT_EQ(NameOf(events().GetLastPlayedAndExpiredScheduleConfig()), FAIR);
}

TEST_F(UserEventManagerTest, SchedulesAreSelectedByTheClock) {
    // "b" and "twin" share their times to show that the one listed first wins a tie. The template
    // of "orphan" does not exist, which bars it from being eligible but not from being upcoming or
    // next to end.
    SetSchedules({Schedule("a", 1000, 2000, R"("templateName": "Fair", "previewTime": 600)"), Schedule("b", 1500, 3000),
                  Schedule("twin", 1500, 3000), Schedule("orphan", 4000, 5000, R"("templateName": "Unheard")")});
    Launch();
    // The end second still belongs to the event: "a" is eligible at 2000 and expired at 2001. Its
    // preview of 600 makes it upcoming from 1000 - 600 = 400; at 399 it is passed over for "b",
    // which has no preview time and is announced at once. Next to end is stricter, since at 2000
    // it has already moved on to "b".
    const struct {
        int time;
        const char *eligible, *upcoming, *nextToEnd, *lastExpired;
    } cases[] = {
        {399, "none", "b", "a", "none"},    {400, "none", "a", "a", "none"}, {1000, "a", "b", "a", "none"},
        {2000, "a", "orphan", "b", "none"}, {2001, "b", "orphan", "b", "a"}, {4000, "none", "none", "orphan", "b"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.time);
        SetClock(test.time);
        EXPECT_EQ(NameOf(events().GetEligibleScheduleConfig()), test.eligible);
        EXPECT_EQ(NameOf(events().GetNextEventScheduledToStart()), test.upcoming);
        EXPECT_EQ(NameOf(events().GetNextEventScheduledToEnd()), test.nextToEnd);
        EXPECT_EQ(NameOf(events().GetLastExpiredScheduleConfig()), test.lastExpired);
        // The expected names are turned into std::string because comparing two const char pointers
        // would compare addresses, not text.
        EXPECT_EQ(HasEligibleEventPrerequisite().Check(), test.eligible != std::string("none"));
        EXPECT_EQ(HasEligibleScheduledEventPrerequisite().Check(), test.upcoming != std::string("none"));
    }

    // "a" runs from 1000 to 2000, so 1500 is exactly 0.5 and fails, 1501 is 0.501 and passes, and
    // 2000 is 1 and passes. The lower bound is exclusive and the upper one inclusive, so adjoining
    // ranges do not overlap.
    EventPercentPrerequisite secondHalf;
    secondHalf.minPercent = "0.5";
    secondHalf.maxPercent = "1";
    for (const int time : {1500, 1501, 2000}) {
        SetClock(time);
        EXPECT_EQ(secondHalf.Check(), time > 1500) << time;
    }
}

TEST_F(UserEventManagerTest, AnEventOpensAtItsUnlockLevel) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)}, 2);
    Launch();
    // Being eligible depends on the schedule, not on the player's level. The level is checked on
    // activation, which is refused and logged below level 2.
    EXPECT_TRUE(events().HasEligibleEvent());
    EXPECT_FALSE(events().TryActivateEvent(FAIR));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("activation check failed")));

    // Raising the level on the live user is enough; no relaunch is needed before the event can be
    // activated.
    UserManager::instance().GetUser()->prestigeModel->prestigeLevel = 2;
    EXPECT_TRUE(events().CanActivateEvent(FAIR));
}

TEST_F(UserEventManagerTest, TheEventsAroundTheClockGiveTheirTemplatesAndThoseOverAreListed) {
    SetSchedules({Schedule("a", -2000, -1000), Schedule("b", -DAY, DAY), Schedule("c", 600, DAY),
                  Schedule("orphan", 1200, DAY, R"("templateName": "Unheard")")});
    Launch();
    SetClock(0);
    const auto nameOf = [](const UserEventManager::EventTemplate& config) { return config ? config->name : "none"; };
    EXPECT_EQ(nameOf(events().GetEligibleTemplateConfig()), "Fair");
    EXPECT_EQ(events().GetUpcomingEventTemplateName(), "Fair");
    EXPECT_EQ(nameOf(events().GetUpcomingEventTemplateConfig()), "Fair");
    // Collects names in the order the manager gives them, so the checks cover the order as well as
    // the content.
    const auto expired = [] {
        std::vector<std::string> names;
        for (const auto& schedule : events().GetExpiredScheduleConfigs())
            names.push_back(schedule->name);
        return names;
    };
    EXPECT_THAT(expired(), ElementsAre("a"));

    // "c" began at 600, so the next to come is "orphan". Its template name is still reported,
    // though looking up the template itself finds nothing.
    SetClock(900);
    EXPECT_EQ(events().GetUpcomingEventTemplateName(), "Unheard");
    EXPECT_EQ(nameOf(events().GetUpcomingEventTemplateConfig()), "none") << "no template of that name";

    SetClock(DAY + 1);
    EXPECT_EQ(nameOf(events().GetEligibleTemplateConfig()), "none");
    EXPECT_EQ(events().GetUpcomingEventTemplateName(), "");
    EXPECT_THAT(expired(), ElementsAre("a", "b", "c", "orphan")) << "in the order of the configuration";
}

TEST_F(UserEventManagerTest, TheDialogsOfAnEventAreRememberedPerSchedule) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    // The two questions are worded in opposite senses, yet a new save answers false to both: an
    // end-of-event dialog counts as unseen once it has been marked so, not by default.
    EXPECT_FALSE(events().HasSeenNewEventDialog(FAIR));
    EXPECT_FALSE(events().HasNotSeenEndOfEventDialog(FAIR));
    events().SetHasSeenNewEventDialog(FAIR, true);
    // "other" is not among the schedules. The flag is kept by name alone, and it must not leak
    // into the answer for FAIR.
    events().SetHasNotSeenEndOfEventDialog("other", true);
    EXPECT_TRUE(UserManager::instance().GetFlag("HasSeenEventInterstitial_" + FAIR));
    EXPECT_TRUE(UserManager::instance().GetFlag("HasUnclaimedUserEventRewards_other"));
    EXPECT_FALSE(events().HasNotSeenEndOfEventDialog(FAIR));
    EXPECT_TRUE(events().HasNotSeenEndOfEventDialog("other"));

    // FAIR is eligible by now, but nothing counts as activated until the switch has been made.
    EXPECT_FALSE(events().activatedSchedule());
    EXPECT_FALSE(events().activatedTemplate());
    Enter(FAIR);
    EXPECT_EQ(NameOf(events().activatedSchedule()), FAIR);
    ASSERT_TRUE(events().activatedTemplate());
    EXPECT_EQ(events().activatedTemplate()->name, "Fair");
}

TEST_F(UserEventManagerTest, AnEventsBannerAndPromotionAreLookedUpUnderItsTemplatesName) {
    SetSchedules({Schedule(FAIR, -DAY, DAY)});
    Launch();
    // Drops the warnings of the launch, so that what is read below comes from the two lookups.
    log.TakeWarnings();
    const auto fair = events().GetTemplateConfig("Fair");
    ASSERT_TRUE(fair);
    EXPECT_FALSE(fair->GetPromoPrefab());
    // The result is not needed: the warning about the missing asset shows the name it was looked
    // up under.
    fair->GetBanner();
    EXPECT_THAT(log.TakeWarnings(),
                IsSupersetOf({HasSubstr("UserEventPromo_Fair"), HasSubstr("UserEventBanner_Fair")}));
}

TEST_F(UserEventManagerTest, TheEventsNarratorSpeaksItsIntroductionAndTheConfiguredOneStaysConfigured) {
    // The template names "marta" and the tutorial's own option "rowan". The template's narrator
    // must win in the dialog shown, without being written back into the tutorial's configuration.
    SetSchedules({Schedule(FAIR, -DAY, DAY)}, 0, "marta");
    const char* tutorials =
        R"({"tutorials": [{"name": "Herald", "typeName": "UserEventTutorial", "gameMode": "UserEvent", "narratorSteps": 1,
                           "narratorOptions": [{"narratorName": "rowan"}]}]})";
    SetConfig("user_events/FairTutorialsConfig", tutorials);
    Launch();
    Enter(FAIR);
    TutorialManager& manager = TutorialManager::instance();
    ASSERT_NE(manager.TryTriggerTutorial("Herald"), nullptr);
    game().Wait(1.5);

    // The cast gives null both when no dialog is open and when another kind is, so the assertion
    // covers the two cases.
    const auto* narrator = dynamic_cast<NarratorDialog*>(ViewManager::instance().activeDialog());
    ASSERT_TRUE(narrator);
    EXPECT_EQ(narrator->options()->narratorOptions->narratorName, "marta");
    // The configuration is shared by every activation of the event, and another template may name no narrator.
    EXPECT_EQ(manager.GetTutorialConfig("Herald")->narratorOptions.at(0)->narratorName, "rowan");
}

} // namespace

namespace {

const std::string FROST = "002;frost_event";
// Shares the template of FAIR but is a schedule, and so a save, of its own. This tells an
// introduction remembered per template from one remembered per event.
const std::string FAIR_AGAIN = "003;fair_event";

/// Two templates, each the main town over again with an introduction of its own, for a player past the first-time
/// tutorials. The main game lists the shared introduction, whose flag lets the new-event dialog show.
class EventIntroductionTest : public UserEventManagerTest {
protected:
    static constexpr const char* SHARED = UserEventManager::EVENT_INTRODUCTION_TUTORIAL;

    EventIntroductionTest() {
        options.skipTutorials = false;
        // Starts from the shipped text table and appends rows to it, so the rest of the game keeps
        // its texts.
        std::string texts = ReadWholeFile(ProgramFolder() / "assets" / LocalizationManager::TABLE_FILE).value();
        Json templates = Json::MakeArray();
        for (const std::string name : {"Fair", "Frost"}) {
            Json entry = Json::MakeObject({{"name", name}, {"session", name + "Session"}});
            PlayTheMainTown(entry);
            SetConfig("user_events/" + name + "Session", R"({"defaultUser": {"resources": {"Points": 777}}})");
            // Set after PlayTheMainTown, so that this list stands whatever that call filled in.
            entry.Set("tutorials", name + "Introductions");
            const std::string introduction = UserEventManager::IntroductionTutorialOf(name);
            SetConfig("user_events/" + name + "Introductions",
                      R"({"tutorials": [)" + Introduction(introduction) + "]}");
            texts += fmt::format("TutorialMessage_{}_{}_1,Welcome to the {}!,Willkommen!,欢迎！\n", introduction, name,
                                 name);
            templates.Add(entry);
        }
        files[LocalizationManager::TABLE_FILE] = texts;
        // Thirty days keep the saves through visits several days apart. FAIR ends on day 1, so
        // with a period of one day its save would be due for pruning by the visit on day 3.
        Json config = Json::MakeObject({{"prunePeriod", 30 * DAY}, {"unlockLevel", 0}, {"templates", templates}});
        Json& list = config.Set("schedules", Json::MakeArray());
        list.Add(Json::Parse(Schedule(FAIR, -DAY, DAY)));
        list.Add(Json::Parse(Schedule(FROST, DAY, 3 * DAY, R"("templateName": "Frost")")));
        list.Add(Json::Parse(Schedule(FAIR_AGAIN, 3 * DAY, 5 * DAY)));
        SetConfig("UserEventsConfig", config.Dump());
    }

    // The flags are raw JSON members, joined with a comma only when there are any, since a
    // trailing comma would make the save unreadable.
    void Start(const std::string& flags = {}) {
        Launch([&] {
            StoredSave::Write(R"({"flags": {"tutorial_FTUETutorialIntroduction": true,
                "tutorial_FTUETutorialAutomation": true, "tutorial_FTUETutorialWorker": true)" +
                              (flags.empty() ? "" : ", " + flags) + "}}");
        });
    }

    // The tutorial plays in the event, but its progress is saved with the main game. That is how a
    // later event with a new save of its own can know that its template was introduced.
    static std::string Introduction(const std::string& name) {
        return fmt::format(R"({{"$type": "TutorialStepConfig", "name": "{0}", "typeName": "UserEventTutorial",
                                "gameMode": "UserEvent", "saveGameMode": "Default", "tutorialTrackingName": "{0}",
                                "narratorSteps": 1, "narratorOptions": [{{"narratorName": "orla"}}]}})",
                           name);
    }

    /// Enters the event that runs so many days from now, hears out whatever introduction it gives and leaves; answers
    /// whether one was given.
    bool Visit(const std::string& schedule, int day) {
        const auto speaking = [] {
            const BaseDialog* dialog = ViewManager::instance().activeDialog();
            return dialog && dialog->As<NarratorDialog>();
        };
        // A minute past the boundary, because an event still runs in its end second: exactly on
        // day 1, FAIR and FROST would both be running.
        SetClock(day * DAY + 60);
        Enter(schedule);
        // Running out the three seconds is a valid answer, meaning that no introduction was given.
        const bool spoke = game().WaitUntil(speaking, 3);
        // The taps are limited, so a dialog that does not close fails the check below instead of
        // hanging the test.
        for (int tap = 0; tap < 5 && speaking(); ++tap) {
            game().Wait(1);
            game().Tap("NarratorDialog");
            game().Wait(1);
        }
        EXPECT_FALSE(speaking()) << schedule;
        Leave();
        return spoke;
    }

    static bool NewsMayShow() { return TutorialManager::instance().IsTutorialFinished(SHARED); }
};

TEST_F(EventIntroductionTest, EachTemplateIsIntroducedOnTheFirstVisitToItsEventsAndTheFirstHeardLetsTheNewsShow) {
    Start();
    EXPECT_FALSE(NewsMayShow());
    EXPECT_TRUE(Visit(FAIR, 0));
    EXPECT_TRUE(NewsMayShow());
    EXPECT_TRUE(Visit(FROST, 1)) << "another template's introduction is its own";
    Launch(); // as it was saved
    EXPECT_FALSE(Visit(FAIR_AGAIN, 3)) << "its template was introduced";
    EXPECT_TRUE(NewsMayShow());
}

// A save from before kept one flag for all the introductions: the template of the first event entered was introduced.
TEST_F(EventIntroductionTest, ASaveWithTheSharedFlagHearsOnlyTheTemplatesItWasNotIntroducedTo) {
    const std::string shared = TutorialManager::FLAG_PREFIX + std::string(SHARED);
    struct Case {
        std::string flags;
        bool frostSpeaks, fairSpeaks;
    };
    // In the second case both events were entered, but the shared flag vouches for the first one's
    // template alone, so Frost still speaks. In the third there is no shared flag, so both
    // templates speak.
    for (const auto& [flags, frostSpeaks, fairSpeaks] : {
             Case{R"(")" + shared + R"(": true, "HasEnteredEvent_001;fair_event": true)", true, false},
             Case{R"(")" + shared + R"(": true, "HasEnteredEvent_001;fair_event": true,
                     "HasEnteredEvent_002;frost_event": true)",
                  true, false},
             // Entered, but left before its introduction ended.
             Case{R"("HasEnteredEvent_001;fair_event": true)", true, true},
         }) {
        SCOPED_TRACE(flags);
        // Writes a new save for each case, so nothing heard in one case carries over into the
        // next.
        Start(flags);
        EXPECT_EQ(Visit(FROST, 1), frostSpeaks);
        EXPECT_EQ(Visit(FAIR_AGAIN, 3), fairSpeaks);
        EXPECT_TRUE(NewsMayShow());
    }
}

} // namespace
