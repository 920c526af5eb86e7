#include "events/UserEventManager.h"

#include <fmt/ranges.h>

#include "events/UserEventPromoGameboardLocator.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/LeaderboardModel.h"
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "events/views/UserEventInfoDialog.h"
#include "events/views/UserEventMilestonesDialog.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "gameboard/Gameboard.h"
#include "production/idle/dialogs/WelcomeBackDialog.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/trophies/DefaultTrophyConfig.h"
#include "reliability/Victim.h"
#include "rewards/ResourceReward.h"
#include "services/backend/PlayFabManager.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/LoadingDialog.h"
#include "ui/narrator/NarratorConfirmDialog.h"
#include "ui/narrator/NarratorDialog.h"

using namespace testing;

namespace {

constexpr int NOW = 1'800'000'000;
constexpr int DAY = 86400;
const std::string SPRING = "001;spring_event";
const std::string SUMMER = "002;summer_event";
const std::string AUTUMN = "003;autumn_event";
/// The fixture's leaderboard, as each schedule names it: its name and the schedule's index.
const std::string BOARD = "FairBoard";

/// A schedule whose start and end are so many seconds from now.
std::string Schedule(const std::string& name, int start, int end, int index = 0, bool tiered = false) {
    return EventSchedule(name, NOW + start, NOW + end,
                         fmt::format(R"("templateName": "Fair", "progressionLeaderboardIndex": {},
                                        "useLeaderboardTiers": {},
                                        "resourceConversionRates": {{"Bells": 0.25, "Ribbons": 0.5}})",
                                     index, tiered));
}

/// How the fixture's event reaches its leaderboard.
struct Leaderboards {
    bool leaderboardConfig = true;
    bool shortLeaderboards = true;
    bool progressionConfig = true;
    int aroundPlayerResultsCount = 10;
};

class UserEventFlowTest : public GameTest {
protected:
    UserEventFlowTest() { options.game.platform = Platform::Android; }

    /// The template "Fair": a starting save with ribbons and bells, and a leaderboard whose places 1-3, 4-10 and
    /// 11-50 pay 30, 20 and 10 gems; where the leaderboard is tiered, places 1-50 of the lowest league pay 5, and
    /// places 1-3 and 4-50 of the next 40 and 15.
    void SetSchedules(const std::vector<std::string>& schedules, const Leaderboards& leaderboards = {}) {
        Json fair = Json::MakeObject({{"name", "Fair"}, {"session", "FairSession"}, {"resources", "FairResources"}});
        // Its town is the main game's over again.
        PlayTheMainTown(fair);
        SetConfig("user_events/FairSession", R"({"defaultUser": {"resources": {"Ribbons": 7, "Bells": 9}}})");
        SetConfig("user_events/FairResources", R"({"resources": [{"name": "Ribbons"}, {"name": "Bells"}]})");
        if (leaderboards.leaderboardConfig) {
            SetConfig("user_events/FairLeaderboard",
                      fmt::format(R"({{"useShortLeaderboard": {}}})", leaderboards.shortLeaderboards));
            fair.Set("leaderboard", "FairLeaderboard");
        }
        if (leaderboards.progressionConfig) {
            const auto tier = [](int from, int to, int gems) {
                return fmt::format(R"({{"minPosition": {}, "maxPosition": {}, "rewards": [{{"$type": "ResourceReward",
                                       "resourceName": "Premium", "amount": {}}}]}})",
                                   from, to, gems);
            };
            SetConfig("user_events/FairProgression",
                      fmt::format(R"({{"leaderboardName": "{}", "aroundPlayerResultsCount": {}, "hasTierRewards": true,
                                      "tiers": [{}, {}, {}], "globalTiers": [{{"subTierConfigs": [{}]}},
                                      {{"subTierConfigs": [{}, {}]}}]}})",
                                  BOARD, leaderboards.aroundPlayerResultsCount, tier(1, 3, 30), tier(4, 10, 20),
                                  tier(11, 50, 10), tier(1, 50, 5), tier(1, 3, 40), tier(4, 50, 15)));
            fair.Set("progressionLeaderboard", "FairProgression");
        }
        Json config = Json::MakeObject({{"prunePeriod", 30 * DAY}, {"templates", Json::MakeArray({fair})}});
        Json& list = config.Set("schedules", Json::MakeArray());
        for (const std::string& schedule : schedules)
            list.Add(Json::Parse(schedule));
        SetConfig("UserEventsConfig", config.Dump());
    }

    void Enter(const std::string& name) { Await(GameManager::instance().SwitchModeToUserEvent(name)); }
    void Leave() {
        ViewManager::instance().CloseAllDialogs();
        Await(GameManager::instance().SwitchModeToDefault());
    }
    /// Enters the event, gathers so many ribbons in its town, and comes back once it is over.
    void Play(const std::string& name, int endsIn, double ribbons = 0) {
        Enter(name);
        ResourceManager::instance().ModifyResourceAmount("Ribbons", ribbons);
        Leave();
        game().Away(endsIn + 1);
    }

    /// The server answers nothing from here on, so that only the test answers.
    void SilenceTheServer() { local().backend.latencyFrames = LocalBackend::ALWAYS; }
    /// As if the server had placed the player and answered both questions.
    static void Answer(const std::string& leaderboardName, int position) {
        auto model = LeaderboardManager::instance().GetLeaderboardModel(leaderboardName, true);
        model->currentUserEntry = std::make_shared<LeaderboardEntryModel>();
        model->currentUserEntry->position = position;
        LeaderboardManager::getAroundPlayerLeaderboardSuccessEvent.Raise(leaderboardName);
        LeaderboardManager::getPlayerLeaderboardTierSuccessEvent.Raise(leaderboardName);
    }

    static UserEventManager& events() { return UserEventManager::instance(); }
    /// The log of an end without a placement: the client holds no model of the leaderboard, or none with the player.
    static Matcher<std::string> Unplaced(const std::string& schedule) {
        return AnyOf(schedule + ":No Leaderboard", schedule + ":No CurrentUserEntry");
    }
    static double Main(const char* resource) {
        return ResourceManager::instance().GetResourceAmount(resource, GameMode::Default);
    }
    static std::vector<std::string> EventLog() {
        std::vector<std::string> lines;
        if (const auto* logs = UserManager::instance().GetGameLogsByType(GameLogType::EVENT, GameMode::Default))
            for (const auto& line : *logs)
                lines.push_back(line->msg);
        return lines;
    }
    template <class T>
    static T* Shown() {
        return dynamic_cast<T*>(ViewManager::instance().activeDialog());
    }
    /// Waits for the next results of an event's end, and closes their dialogs.
    std::shared_ptr<UserEventCompleteDialog::Options> Complete(double seconds = 10) {
        const auto before = events().lastEventResults();
        EXPECT_TRUE(game().WaitUntil([&] { return events().lastEventResults() != before; }, seconds));
        ViewManager::instance().CloseAllDialogs();
        return events().lastEventResults() != before ? events().lastEventResults() : nullptr;
    }
};

TEST_F(UserEventFlowTest, TheNewEventDialogShowsOncePerScheduleAndNeverInsideAnEvent) {
    SetSchedules({Schedule(SPRING, -DAY, DAY), Schedule(SUMMER, 2 * DAY, 3 * DAY)});
    Launch();
    ASSERT_TRUE(game().WaitUntil([] { return Shown<UserEventInfoDialog>() != nullptr; }, 3));
    EXPECT_TRUE(events().HasSeenNewEventDialog(SPRING));
    EXPECT_TRUE(events().HasNotSeenEndOfEventDialog(SPRING)) << "its end is owed once it is played";
    ViewManager::instance().CloseAllDialogs();
    game().Wait(3);
    EXPECT_FALSE(Shown<UserEventInfoDialog>());
    Launch();
    game().Wait(3);
    EXPECT_FALSE(Shown<UserEventInfoDialog>()) << "seen is seen across a relaunch";

    Enter(SPRING);
    const std::string seen = "HasSeenEventInterstitial_" + SPRING;
    UserManager::instance().SetFlag(seen, false, GameMode::Default);
    game().Wait(3);
    EXPECT_FALSE(Shown<UserEventInfoDialog>());
    EXPECT_FALSE(UserManager::instance().GetFlag(seen, GameMode::Default));
    UserManager::instance().SetFlag(seen, true, GameMode::Default);

    Leave();
    game().Away(2 * DAY);
    ASSERT_TRUE(game().WaitUntil([] { return Shown<UserEventInfoDialog>() != nullptr; }, 5)) << "the next one";
    EXPECT_TRUE(events().HasSeenNewEventDialog(SUMMER));
}

TEST_F(UserEventFlowTest, APlayerWhoEnteredWithoutTheInvitationIsNotInvitedOnTheWayBack) {
    SetSchedules({Schedule(SPRING, -DAY, DAY)});
    Launch();
    ASSERT_TRUE(game().WaitUntil([] { return Shown<UserEventInfoDialog>() != nullptr; }, 3));
    ViewManager::instance().CloseAllDialogs();
    // As a save from before the invitation was shown: in through the event's button, the invitation not yet seen.
    events().SetHasSeenNewEventDialog(SPRING, false);
    events().SetHasNotSeenEndOfEventDialog(SPRING, false);
    Enter(SPRING);
    Leave();
    game().Wait(3);
    EXPECT_FALSE(Shown<UserEventInfoDialog>()) << "back on the home board";
    EXPECT_TRUE(events().HasSeenNewEventDialog(SPRING));
    EXPECT_TRUE(events().IsEndOfEventOwed(SPRING)) << "its end is owed as the invitation would have owed it";
}

TEST_F(UserEventFlowTest, TheEventOverDialogLeadsBackToTheMainGame) {
    SetSchedules({Schedule(SPRING, -DAY, 60)});
    Launch();
    Enter(SPRING);
    game().Wait(30);
    EXPECT_FALSE(Shown<NarratorDialog>()) << "still running";
    game().Wait(40);
    auto* narrator = Shown<NarratorDialog>();
    ASSERT_TRUE(narrator);
    EXPECT_THAT(narrator->options()->message, HasSubstr("The festival is over"));
    narrator->options()->onCloseCallback();
    ASSERT_TRUE(
        game().WaitUntil([] { return GameManager::CurrentMode() == GameMode::Default && GameManager::IsReady(); }));
}

TEST_F(UserEventFlowTest, AnEventWithTutorialsOfItsOwnKeepsTheMainGamesFinished) {
    SetSchedules({Schedule(SPRING, -DAY, DAY)});
    SetConfig("user_events/FairTutorialsConfig",
              R"({"tutorials": [{"name": "FairWelcome", "typeName": "NarratorTutorial", "gameMode": "UserEvent"}]})");
    Launch();
    // As a player who has been through them.
    for (const char* finished : {"FTUETutorialIntroduction", "FTUETutorialAutomation", "FTUETutorialWorker"})
        UserManager::instance().SetFlag(TutorialManager::FLAG_PREFIX + std::string(finished), true, GameMode::Default);
    Enter(SPRING);
    TutorialManager& tutorials = TutorialManager::instance();
    EXPECT_TRUE(tutorials.IsAutomationFTUEFinished());
    EXPECT_TRUE(tutorials.IsWorkerFTUEFinished());
    EXPECT_TRUE(tutorials.IsFTUEFinished());
    EXPECT_FALSE(tutorials.IsTutorialFinished("NeverHeardOf"));
}

TEST_F(UserEventFlowTest, TheNarratorTellsALockedPlayerTheUnlockLevel) {
    SetSchedules({Schedule(SPRING, -DAY, DAY)});
    PatchConfig("UserEventsConfig", R"({"unlockLevel": 3})");
    Launch();
    EXPECT_FALSE(events().IsUnlocked());
    // The locked button of the open menu says it, as the manager does.
    game().Tap("MenuButton");
    game().Wait(1);
    game().Tap("Buttons/EventButton");
    game().Wait(0.5);
    auto* alert = Shown<NarratorConfirmDialog>();
    ASSERT_TRUE(alert);
    EXPECT_THAT(alert->options()->messageText, HasSubstr("in town 3"))
        << "the town of the third level, as the bar says";
    EXPECT_EQ(alert->narratorConfirmOptions()->narratorOptions->narratorName, "orla");
}

TEST_F(UserEventFlowTest, TheBadgeRisesOncePerEligibleSchedule) {
    SetSchedules({Schedule(SPRING, -DAY, DAY), Schedule(SUMMER, DAY + 10, 3 * DAY)});
    Launch();
    game().Wait(2);
    EXPECT_TRUE(events().ShouldShowRedDot());
    events().TurnOffRedDot();
    game().Wait(2);
    events().RefreshRedDotState();
    EXPECT_FALSE(events().ShouldShowRedDot()) << "off for the same schedule";
    game().Away(DAY + 20);
    game().Wait(2);
    EXPECT_TRUE(events().ShouldShowRedDot()) << "up again for the next";
}

TEST_F(UserEventFlowTest, ThePromotionSlotShowsTheEligibleOrUpcomingTemplateOnce) {
    // Summer is coming as soon as spring ends; autumn only in the last minutes before it starts.
    std::string autumn = Schedule(AUTUMN, 5 * DAY, 6 * DAY);
    autumn.insert(1, R"("previewTime": 100, )");
    SetSchedules({Schedule(SPRING, -DAY, DAY), Schedule(SUMMER, 2 * DAY, 3 * DAY), autumn});
    files["views/UserEventPromo_Fair.json"] = R"({"name": "FairPromo", "size": [200, 200]})";
    files["Prefabs.csv"] =
        ReadWholeFile(ProgramFolder() / "assets/Prefabs.csv").value() + "UserEventPromo_Fair,UserEventPromo_Fair\n";
    Launch();
    const auto slot = [this] {
        Gameboard* board = game().scene().FindComponent<Gameboard>();
        return board ? GameObjectUtil::FindChildComponent<UserEventPromoGameboardLocator>(
                           &board->node(), "UserEventPromoLocator1", true)
                     : nullptr;
    };
    const auto views = [&] { return slot()->prefabContainer->childCount(); };
    ASSERT_TRUE(slot());
    game().Wait(3);
    ASSERT_EQ(views(), 1) << "made once for the same template";
    const ::Ref<Node> shown = slot()->prefabContainer->children().at(0);
    EXPECT_EQ(shown->name(), "FairPromo") << "the running event's own view";
    EXPECT_TRUE(slot()->button->node().activeInHierarchy());

    game().Away(DAY + 10);
    game().Wait(2);
    ASSERT_EQ(views(), 1) << "the upcoming one has the same template";
    EXPECT_TRUE(shown) << "and keeps its view";

    game().Away(2 * DAY);
    game().Wait(2);
    EXPECT_FALSE(slot()->button->node().activeSelf()) << "nothing running or to be previewed";
    EXPECT_EQ(views(), 0);

    game().Away(2 * DAY - 50);
    game().Wait(2);
    EXPECT_TRUE(slot()->button->node().activeSelf()) << "filled again";
    EXPECT_EQ(views(), 1);
}

// What an event shows that it pays: its own milestones whose conditions pass, in order, each from its top tier down.
TEST_F(UserEventFlowTest, AnEventsRewardsAreItsOpenMilestonesFromTheirTopTierDown) {
    SetSchedules({Schedule(SPRING, -DAY, DAY)});
    const auto gems = [](int amount) {
        return fmt::format(R"({{"$type": "ResourceReward", "resourceName": "Premium", "amount": {}}})", amount);
    };
    const auto trophy = [&](const char* type, const char* name, std::vector<int> amounts, const char* extra = "") {
        std::vector<std::string> objectives, rewards;
        for (int amount : amounts) {
            objectives.push_back(
                R"({"$type": "StatisticObjective", "name": "GameTime", "type": "Career", "value": 1})");
            rewards.push_back(gems(amount));
        }
        return fmt::format(R"({{"$type": "{}", "name": "{}", {} "objectives": [{}], "rewards": [{}]}})", type, name,
                           extra, fmt::join(objectives, ", "), fmt::join(rewards, ", "));
    };
    SetConfig("user_events/FairTrophiesConfig", R"({"trophyConfigFilenames": ["FairMilestones", "FairMore"]})");
    SetConfig("trophies/FairMilestones", fmt::format("[{}, {}]", trophy("UserEventTrophyConfig", "Lanterns", {1, 2, 3}),
                                                     trophy("DefaultTrophyConfig", "Plain", {100})));
    SetConfig("trophies/FairMore",
              fmt::format("[{}, {}]",
                          trophy("UserEventTrophyConfig", "Later", {200},
                                 R"("prereqs": [{"$type": "StartPrerequisite", "date": "2099-01-01T00:00:00Z"}],)"),
                          trophy("UserEventTrophyConfig", "Ribbons", {7})));
    Launch();
    game().Wait(2);

    const auto milestones = events().GetEventTrophyConfigs("Fair");
    ASSERT_TRUE(milestones);
    std::vector<std::string> names;
    for (const auto& milestone : *milestones)
        names.push_back(milestone->name);
    EXPECT_THAT(names, ElementsAre("Lanterns", "Ribbons")) << "the plain trophy and the one not yet open are left out";
    const auto amounts = [](const std::optional<Rewards>& rewards) {
        std::vector<double> list;
        for (const auto& reward : rewards.value_or(Rewards{}))
            list.push_back(std::dynamic_pointer_cast<ResourceReward>(reward)->amount);
        return list;
    };
    EXPECT_THAT(amounts(events().GetEventRewards("Fair")), ElementsAre(3, 2, 1, 7));
    EXPECT_THAT(amounts(events().GetEligibleEventRewards()), ElementsAre(3, 2, 1, 7));
    EXPECT_FALSE(events().GetUpcomingEventRewards()) << "nothing is coming";
    EXPECT_FALSE(events().GetEventRewards("Nowhere"));
    log.TakeWarnings();
}

TEST_F(UserEventFlowTest, ThePromotionButtonOpensTheEventsDialogForTheModeAndAlwaysTellsOfTheClick) {
    SetSchedules({Schedule(SPRING, -DAY, DAY)}, {.leaderboardConfig = false});
    Launch();
    game().Wait(3);
    ViewManager::instance().CloseAllDialogs();
    Tracked listener;
    int clicks = 0;
    const auto click = [&] {
        Gameboard* board = game().scene().FindComponent<Gameboard>();
        ASSERT_TRUE(board);
        auto* slot = GameObjectUtil::FindChildComponent<UserEventPromoGameboardLocator>(&board->node(),
                                                                                        "UserEventPromoLocator1", true);
        ASSERT_TRUE(slot);
        UserEventPromoGameboardButton* button = slot->button.get();
        listener.StopListeningToAll();
        listener.Listen(button->onUserEventPromoButtonClickEvent, [&](UserEventPromoGameboardButton* clicked) {
            EXPECT_EQ(clicked, button);
            ++clicks;
        });
        button->OnClick();
        game().Wait(1);
    };

    click();
    EXPECT_TRUE(Shown<UserEventInfoDialog>()) << "the running event, in the main game";
    Enter(SPRING);
    click();
    EXPECT_TRUE(Shown<UserEventMilestonesDialog>()) << "inside it";
    Leave();
    game().Away(2 * DAY);
    ASSERT_TRUE(Complete()) << "its end is paid and put away first";
    game().Wait(1);
    EXPECT_TRUE(Shown<WelcomeBackDialog>()) << "the two days away are greeted next";
    ViewManager::instance().CloseAllDialogs();
    click();
    EXPECT_FALSE(ViewManager::instance().activeDialog()) << "nothing running or coming";
    EXPECT_EQ(clicks, 3);
}

// The end of an event is owed from the first entry, and paid in the main game's save at once where no leaderboard
// answer can come.
struct NoAnswerCase {
    const char* name;
    Leaderboards leaderboards;
    Platform platform = Platform::Android;
};

class EventEndWithoutAnswerTest : public UserEventFlowTest, public WithParamInterface<NoAnswerCase> {};

TEST_P(EventEndWithoutAnswerTest, ConvertsAndShowsTheResultsWithoutAPlacement) {
    options.game.platform = GetParam().platform;
    // The store's ids are Android's and the iPhone's: the editor could not sell the shipped subscriptions.
    if (GetParam().platform == Platform::Editor)
        SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
    SetSchedules({Schedule(SPRING, -DAY, 60)}, GetParam().leaderboards);
    Launch();
    Play(SPRING, 60, 4);
    const auto options = Complete(5);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->scheduleConfigName, SPRING);
    EXPECT_EQ(options->leaderboardTier, 0);
    EXPECT_TRUE(options->leaderboardRewards.empty());
    EXPECT_EQ(options->convertedResourceName, "Ribbons") << "the last of the rates";
    EXPECT_EQ(options->eventResourceAmount, 11);
    EXPECT_EQ(options->convertedResourceAmount, 5);
    EXPECT_EQ(Main("Ribbons"), 5);
    EXPECT_EQ(Main("Bells"), 2) << "9 bells at a quarter";
    EXPECT_THAT(EventLog(), ElementsAre(Unplaced(SPRING)));
    EXPECT_FALSE(events().HasNotSeenEndOfEventDialog(SPRING));
    EXPECT_FALSE(Shown<LoadingDialog>());
}

INSTANTIATE_TEST_SUITE_P(Cases, EventEndWithoutAnswerTest,
                         Values(NoAnswerCase{"LongLeaderboards", {.shortLeaderboards = false}},
                                NoAnswerCase{"NoLeaderboardConfig", {.leaderboardConfig = false}},
                                NoAnswerCase{"NoProgressionConfig", {.progressionConfig = false}},
                                NoAnswerCase{"NoPlayersAround", {.aroundPlayerResultsCount = 0}},
                                NoAnswerCase{"BackendOff", {}, Platform::Editor}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserEventFlowTest, ThePlacementPaysItsTierOnceTheAnswersCome) {
    SetSchedules({Schedule(SPRING, -DAY, 60, 4)});
    Launch();
    const double gems = Main("Premium");
    Play(SPRING, 60);
    SilenceTheServer();
    ASSERT_TRUE(game().WaitUntil([] { return Shown<LoadingDialog>() != nullptr; }, 3));
    EXPECT_EQ(events().lastEventLeaderboardRefreshState,
              UserEventManager::LastEventLeaderboardRefreshState::Refreshing);
    Answer(BOARD + "5", 12); // not the schedule's, and so not waited for
    game().Wait(2);
    EXPECT_FALSE(events().lastEventResults());
    Answer(BOARD + "4", 12);
    const auto options = Complete();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->leaderboardPosition, 12);
    EXPECT_EQ(options->leaderboardTier, 3);
    ASSERT_EQ(options->leaderboardRewards.size(), 1u);
    EXPECT_EQ(Main("Premium"), gems + 10);
    EXPECT_THAT(EventLog(), ElementsAre(SPRING + ":Granted"));
}

TEST_F(UserEventFlowTest, APlaceOutsideEveryTierPaysNothing) {
    SetSchedules({Schedule(SPRING, -DAY, 60)});
    Launch();
    const double gems = Main("Premium");
    Play(SPRING, 60);
    SilenceTheServer();
    ASSERT_TRUE(game().WaitUntil([] { return Shown<LoadingDialog>() != nullptr; }, 3));
    Answer(BOARD + "0", 60);
    const auto options = Complete();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->leaderboardTier, -1);
    EXPECT_EQ(Main("Premium"), gems);
    EXPECT_THAT(EventLog(), ElementsAre(SPRING + ":No Rewards"));
}

// On a tiered leaderboard the player's league pays the placement, the server is asked to move the league by the
// final standing, and the tier change comes before the results, whichever of its buttons closes it.
TEST_F(UserEventFlowTest, ATieredLeaderboardShowsTheTierChangeAndThenTheResults) {
    SetSchedules({Schedule(SPRING, -DAY, 60, 0, true)});
    Launch([this] {
        local().backend.titleData["tieredLeaderboardData"] =
            R"({"tiers": [{"percent": 1.0}, {"percent": 0.25}, {"players": 3}]})";
    });
    const double gems = Main("Premium");
    Play(SPRING, 60);
    SilenceTheServer();
    ASSERT_TRUE(game().WaitUntil([] { return Shown<LoadingDialog>() != nullptr; }, 3));
    const std::string board = BOARD + "0";
    {
        auto model = LeaderboardManager::instance().GetLeaderboardModel(board, true);
        model->SetPlayerLeaderboardTier(1);
        model->SetPlayerLeaderboardRank(2);
        model->SetPlayerLeaderboardSize(100);
    }
    Answer(board, 12);
    ASSERT_TRUE(game().WaitUntil([] { return events().lastEventResults() != nullptr; }, 5));

    auto* tierChange = Shown<UserEventCompletedTierUpdateDialog>();
    ASSERT_TRUE(tierChange);
    const auto options = tierChange->dialogOptions; // outlives the dialog
    const auto& tiers = *options;
    EXPECT_EQ(tiers.previousTier, 1);
    EXPECT_EQ(tiers.currentTier, 2) << "the third of a hundred is in the top three";
    EXPECT_EQ(tiers.rank, 2);
    EXPECT_EQ(tiers.size, 100);
    EXPECT_TRUE(
        game().WaitUntil([] { return PlayFabManager::instance().requests().updatePlayerLeaderboardTier.pending(); }, 1))
        << "the league is moved";
    const auto results = events().lastEventResults();
    EXPECT_EQ(results->leaderboardTier, 2) << "the league's own places";
    EXPECT_EQ(Main("Premium"), gems + 15);
    EXPECT_FALSE(Shown<UserEventCompleteDialog>());

    tierChange->OnCloseButtonClick();
    game().Wait(1);
    EXPECT_TRUE(Shown<UserEventCompleteDialog>());
    for (const auto button :
         {&ConfirmDialog::Options::acceptButtonCallback, &ConfirmDialog::Options::cancelButtonCallback}) {
        ViewManager::instance().CloseAllDialogs();
        (tiers.*button)();
        game().Wait(1);
        EXPECT_TRUE(Shown<UserEventCompleteDialog>());
    }
    EXPECT_EQ(events().lastEventResults(), results);
    EXPECT_EQ(Main("Premium"), gems + 15) << "paid once";
}

// Through an outage the player is held behind the loading dialog by the first try alone; the later tries ask in the
// background, each after a longer wait, and the results show as soon as the leaderboard answers, at a try or between
// two.
class OutageTest : public UserEventFlowTest, public WithParamInterface<bool> {};

TEST_P(OutageTest, HoldsThePlayerOnceAndAsksAgainLessAndLessOften) {
    const bool answersBetweenTries = GetParam();
    // The places around the player come from the backend's own leaderboard, whose requests are counted.
    SetSchedules({Schedule(SPRING, -DAY, 60)}, {.shortLeaderboards = false});
    Launch();
    Play(SPRING, 60);
    LocalBackend& backend = local().backend;
    backend.Fail("GetLeaderboardAroundPlayer", BackendErrorCode::ServiceUnavailable, 1000);
    ASSERT_TRUE(game().WaitUntil([] { return Shown<LoadingDialog>() != nullptr; }, 3));
    ASSERT_TRUE(game().WaitUntil([] { return Shown<LoadingDialog>() == nullptr; },
                                 UserEventManager::GET_EVENT_LEADERBOARD_TIMEOUT + 5));
    EXPECT_EQ(events().lastEventLeaderboardRefreshState, UserEventManager::LastEventLeaderboardRefreshState::None);
    EXPECT_TRUE(events().HasNotSeenEndOfEventDialog(SPRING)) << "still owed";
    EXPECT_TRUE(EventLog().empty());

    // Three more tries: after 30 s, then 60 and 120 s after the one before timed out. The client's own retries of a
    // request follow within seconds, and belong to the same try.
    std::vector<int> asked;
    int requests = backend.GetRequestCount("GetLeaderboardAroundPlayer");
    int lastRequest = -100;
    bool held = false;
    for (int second = 1; second <= 300 && asked.size() < 3; ++second) {
        game().Wait(1);
        held = held || Shown<LoadingDialog>() != nullptr;
        if (const int count = backend.GetRequestCount("GetLeaderboardAroundPlayer"); count != requests) {
            requests = count;
            if (second - std::exchange(lastRequest, second) > 15)
                asked.push_back(second);
        }
    }
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_NEAR(asked[0], 30, 3);
    EXPECT_NEAR(asked[1] - asked[0], 30 + 60, 3);
    EXPECT_NEAR(asked[2] - asked[1], 30 + 120, 3);
    EXPECT_FALSE(held) << "only the first try holds the player";
    EXPECT_EQ(UserEventManager::EndOfEventRetryWait(10), UserEventManager::LONGEST_END_OF_EVENT_RETRY_WAIT);
    EXPECT_TRUE(EventLog().empty());

    if (answersBetweenTries) {
        ASSERT_TRUE(game().WaitUntil(
            [] {
                return events().lastEventLeaderboardRefreshState ==
                       UserEventManager::LastEventLeaderboardRefreshState::None;
            },
            UserEventManager::GET_EVENT_LEADERBOARD_TIMEOUT + 5));
        SilenceTheServer();
        Answer(BOARD + "0", 2);
    } else {
        backend.Fail("GetLeaderboardAroundPlayer", BackendErrorCode::ServiceUnavailable, 0);
    }
    const auto before = events().lastEventResults();
    ASSERT_TRUE(game().WaitUntil(
        [&] {
            held = held || Shown<LoadingDialog>() != nullptr;
            return events().lastEventResults() != before;
        },
        answersBetweenTries ? 3 : UserEventManager::LONGEST_END_OF_EVENT_RETRY_WAIT + 35));
    EXPECT_FALSE(held);
    EXPECT_TRUE(Shown<UserEventCompleteDialog>());
    // The backend's own answer holds no score of the player, who gathered nothing.
    EXPECT_THAT(EventLog(), ElementsAre(answersBetweenTries ? SPRING + ":Granted" : SPRING + ":No CurrentUserEntry"));
}

INSTANTIATE_TEST_SUITE_P(Answers, OutageTest, Bool(),
                         [](const auto& info) { return info.param ? "BetweenTwoTries" : "AtATry"; });

TEST_F(UserEventFlowTest, EveryOwedEventIsPaidOnceTheOldestFirst) {
    // Two that run at once, so that both are over before either is paid; autumn goes by unplayed.
    SetSchedules({Schedule(SUMMER, -DAY, 120), Schedule(SPRING, -DAY, 60), Schedule(AUTUMN, 130, 200)},
                 {.leaderboardConfig = false});
    Launch();
    Enter(SUMMER);
    Leave();
    Enter(SPRING);
    ResourceManager::instance().ModifyResourceAmount("Ribbons", 3);
    Leave();
    game().Away(300);

    EXPECT_TRUE(events().HasNotSeenEndOfEventDialog(SPRING)) << "owed from the first entry";
    ASSERT_TRUE(Complete());
    EXPECT_THAT(EventLog(), ElementsAre(Unplaced(SPRING)));
    EXPECT_EQ(Main("Ribbons"), 5);
    ASSERT_TRUE(Complete());
    EXPECT_THAT(EventLog(), ElementsAre(Unplaced(SPRING), Unplaced(SUMMER)));
    EXPECT_EQ(Main("Ribbons"), 8);
    EXPECT_EQ(Main("Bells"), 4);

    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        game().Wait(5);
        EXPECT_FALSE(events().lastEventResults());
        EXPECT_EQ(Main("Ribbons"), 8) << "paid once";
        EXPECT_EQ(EventLog().size(), 2u);
    }
}

// Several owed ends are shown one after another, each whole: nothing of the next, not even its loading dialog, comes
// over the results of the one before until the player closes them.
TEST_F(UserEventFlowTest, EachOwedEventsResultsAreShownWholeTheOldestFirst) {
    SetSchedules({Schedule(SUMMER, -DAY, 120), Schedule(SPRING, -DAY, 60)}, {.leaderboardConfig = false});
    Launch();
    Enter(SUMMER);
    Leave();
    Enter(SPRING);
    Leave();
    game().Away(300);

    for (const std::string& schedule : {SPRING, SUMMER}) {
        SCOPED_TRACE(schedule);
        ASSERT_TRUE(game().WaitUntil([] { return Shown<UserEventCompleteDialog>() != nullptr; }, 10));
        auto* results = Shown<UserEventCompleteDialog>();
        ASSERT_TRUE(results->eventScheduleConfig);
        EXPECT_EQ(results->eventScheduleConfig->name, schedule);
        game().Wait(5);
        EXPECT_EQ(Shown<UserEventCompleteDialog>(), results) << "nothing comes over the results";
        EXPECT_EQ(EventLog().size(), schedule == SPRING ? 1u : 2u) << "the next end waits to be settled";
        results->OnCloseButtonClick();
        game().Wait(1);
    }
    game().Wait(3);
    EXPECT_FALSE(Shown<UserEventCompleteDialog>());
    EXPECT_FALSE(Shown<LoadingDialog>());
}

// The clock may go back into an event that was paid and forward past its end again: the new-event dialog may show
// again, but the event is owed nothing more. A save from before the payout's own flag knows the payout by its log.
class EventPaidOnceTest : public UserEventFlowTest, public WithParamInterface<bool> {};

TEST_P(EventPaidOnceTest, WhateverTheClockDoes) {
    const bool savedBeforeThePaidFlag = GetParam();
    SetSchedules({Schedule(SPRING, -DAY, 60)}, {.leaderboardConfig = false});
    Launch();
    Play(SPRING, 60, 4);
    ASSERT_TRUE(Complete());
    ASSERT_EQ(Main("Ribbons"), 5);
    ASSERT_EQ(Main("Bells"), 2);
    if (savedBeforeThePaidFlag)
        UserManager::instance().PruneFlag(UserEventManager::END_OF_EVENT_PAID_FLAG + SPRING, GameMode::Default);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Quit();
        options.now = NOW + 30;
        Launch();
        // Once seen again, the new-event dialog stays seen, as the event was not paid again.
        if (round == 0)
            ASSERT_TRUE(game().WaitUntil([] { return Shown<UserEventInfoDialog>() != nullptr; }, 5))
                << "the event runs again";
        ViewManager::instance().CloseAllDialogs();
        game().Wait(2);
        EXPECT_FALSE(events().IsEndOfEventOwed(SPRING));

        Quit();
        options.now = NOW + DAY;
        Launch();
        game().Wait(5);
        EXPECT_FALSE(events().lastEventResults());
        EXPECT_EQ(Main("Ribbons"), 5) << "paid once";
        EXPECT_EQ(Main("Bells"), 2);
        EXPECT_THAT(EventLog(), ElementsAre(Unplaced(SPRING)));
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, EventPaidOnceTest, Bool(),
                         [](const auto& info) { return info.param ? "FromBeforeThePaidFlag" : "New"; });

// A placement that the backend can tell is waited for: an event's end is not paid without it.
TEST_F(UserEventFlowTest, APlacementOnALeaderboardWithoutCloudScriptsIsWaitedFor) {
    SetSchedules({Schedule(SPRING, -DAY, 60)}, {.shortLeaderboards = false});
    Launch();
    const double gems = Main("Premium");
    Play(SPRING, 60);
    SilenceTheServer();
    ASSERT_TRUE(game().WaitUntil([] { return Shown<LoadingDialog>() != nullptr; }, 3));
    game().Wait(3);
    EXPECT_FALSE(events().lastEventResults());
    EXPECT_TRUE(events().IsEndOfEventOwed(SPRING));
    EXPECT_FALSE(LeaderboardManager::instance().UseShortLeaderboardForStatistic(BOARD + "0"))
        << "read as the template reads it";
    Answer(BOARD + "0", 12);
    const auto options = Complete();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->leaderboardTier, 3);
    EXPECT_EQ(Main("Premium"), gems + 10);
    EXPECT_THAT(EventLog(), ElementsAre(SPRING + ":Granted"));
}

TEST_F(UserEventFlowTest, AKillAtTheResultsNeitherPaysTwiceNorLosesThePayout) {
    SetSchedules({Schedule(SPRING, -DAY, 60)}, {.leaderboardConfig = false});
    Launch();
    Enter(SPRING);
    Kill(); // the entry's flag is in the save that the switch wrote
    Launch();
    game().Away(DAY);
    ASSERT_TRUE(game().WaitUntil([] { return events().lastEventResults() != nullptr; }, 5));
    Kill();
    Launch();
    game().Wait(5);
    EXPECT_FALSE(events().lastEventResults());
    EXPECT_EQ(Main("Ribbons"), 3);
    EXPECT_THAT(EventLog(), ElementsAre(Unplaced(SPRING)));
}

// A season that ran out while the player was away changes before an event that ended meanwhile is paid, whichever of
// the two ended first: the purse comes home into the new season, whose change would have set it back to nothing.
class SeasonOverAwayTest : public UserEventFlowTest, public WithParamInterface<int> {};

TEST_P(SeasonOverAwayTest, ThePurseComesHomeIntoTheNewSeason) {
    constexpr int HOUR = 3600;
    SetSchedules({Schedule(SPRING, -DAY, GetParam())}, {.leaderboardConfig = false});
    // After the event's copy of the main town, so that the main town alone has seasons: two of an hour, each of which
    // sets back the ribbons.
    PatchConfig("PrestigeConfig",
                R"({"resourcesToReset": ["Points", "Ribbons"], "prestigeLevelConfigsFilename": "SeasonLevels"})");
    SetConfig("prestige/SeasonLevels", R"([{"name": "Seasons", "boardPrefabName": "Gameboard_Default",
        "investments": [{"name": "Market"}, {"name": "Storehouse"}, {"name": "Sawmill"}],
        "prestigeCycleConfigs": [
            {"cyclePeriod": 3600, "activeInvestments": ["Market", "Storehouse", "Sawmill"]},
            {"cyclePeriod": 3600, "activeInvestments": ["Market", "Storehouse", "Sawmill"]}]}])");
    Launch();
    ASSERT_TRUE(game().WaitUntil([] { return PrestigeManager::instance().GetCycleStartTimestamp(1) != 0; }));
    Enter(SPRING);
    ResourceManager::instance().ModifyResourceAmount("Ribbons", 3);
    Leave();
    Quit();
    options.now = NOW + 3 * HOUR;
    Launch();

    const auto seasonsAlert = [] {
        const BaseDialog* top = ViewManager::instance().activeDialog();
        return top && top->className() == "ConfirmDialog";
    };
    // The player closes what comes before it, such as the day's claim, until the season's alert is in front.
    ASSERT_TRUE(game().WaitUntil(
        [&] {
            if (seasonsAlert())
                return true;
            if (BaseDialog* top = ViewManager::instance().activeDialog())
                top->Close();
            return false;
        },
        7))
        << "the season's alert";
    game().Wait(1);
    ASSERT_TRUE(seasonsAlert()) << "nothing comes over it";
    EXPECT_FALSE(events().lastEventResults()) << "nothing is paid into the season that is over";
    EXPECT_THAT(EventLog(), IsEmpty());
    game().Tap("AcceptButton");
    const auto results = Complete(15);
    ASSERT_TRUE(results);
    EXPECT_EQ(PrestigeManager::instance().GetPrestigeCycle(), 2);
    EXPECT_EQ(results->convertedResourceAmount, 5);
    EXPECT_EQ(Main("Ribbons"), 5) << "10 ribbons at a half";

    Launch();
    game().Wait(5);
    EXPECT_FALSE(events().lastEventResults());
    EXPECT_EQ(Main("Ribbons"), 5) << "kept, and paid once";
    EXPECT_THAT(EventLog(), ElementsAre(Unplaced(SPRING)));
}

INSTANTIATE_TEST_SUITE_P(Ends, SeasonOverAwayTest, Values(60, 2 * 3600),
                         [](const auto& info) { return info.param < 3600 ? "TheEventFirst" : "TheSeasonFirst"; });

} // namespace

TEST_F(UserEventFlowTest, ASigkillAnywhereInThePayoutNeitherPaysTwiceNorLosesIt) {
    SetSchedules({Schedule(SPRING, -DAY, 60)}, {.leaderboardConfig = false});
    Launch();
    Enter(SPRING);
    Kill(); // the entry's flag is in the save that the switch wrote
    // Each round starts again from the save of the entry.
    const std::filesystem::path folder = options.game.dataFolder;
    const std::filesystem::path entered = folder.string() + ".entered";
    std::filesystem::copy(folder, entered, std::filesystem::copy_options::recursive);
    SharedReport<VictimProgress> report;
    Random random{23};
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove_all(folder);
        std::filesystem::copy(entered, folder, std::filesystem::copy_options::recursive);
        options.now = NOW;
        // Killed from the moment that the player comes back after the event's end, or, every other round, once the
        // payout is saved, so that a loaded machine too has some rounds killed after it.
        const bool afterThePayout = round % 2 == 1;
        const auto victim = [&] {
            Log::SetConsole(true, LogLevel::Error);
            RunLogged([&] {
                Launch();
                report->atMoment = !afterThePayout;
                game().Away(DAY);
                for (long turn = 1;; ++turn) {
                    game().Step();
                    report->now = game().clock().UnixTime();
                    report->turns = turn;
                    report->gaveUp = report->gaveUp || turn > 20000;
                    report->atMoment = report->atMoment || events().lastEventResults() != nullptr || report->gaveUp;
                }
            });
        };
        ASSERT_TRUE(PlayAndKill(*report, victim, random, 50'000));
        ASSERT_FALSE(report->gaveUp) << "the event was never paid";
        options.now = std::max<double>(NOW + DAY + 60, report->now);
        Launch();
        game().Wait(5);
        EXPECT_EQ(Main("Ribbons"), 3) << "paid once";
        EXPECT_THAT(EventLog(), ElementsAre(Unplaced(SPRING)));
        // A payout that was saved before the kill is not shown again.
        if (afterThePayout)
            EXPECT_FALSE(events().lastEventResults());
        Kill();
        if (HasFailure())
            break;
    }
    std::filesystem::remove_all(entered);
}
