/*
 * Drives a launched game by taps and waits to check when news and board banners appear, what
 * counts as seen and where links lead. A payload put into the backend's title data becomes the
 * messages of NewsManager, which shows them in a NewsDialog or on the board's slots. Results are
 * read back from the dialog, the analytics events and the user's timers and counters. Those
 * records outlast a relaunch within one test, so the order of launches matters. The later fixtures
 * turn to the shipped news, its texts and its interplay with seasons and tutorials.
 */
#include "meta/news/NewsManager.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "gameboard/Gameboard.h"
#include "meta/news/NewsDialog.h"
#include "progression/ProgressionTest.h"
#include "progression/workers/views/WorkerScreen.h"
#include "services/session/SessionManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/views/ShopScreen.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "support/PlatformTest.h"
#include "town/ShippedContent.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialogFrame.h"
#include "ui/narrator/NarratorDialog.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has to equal the default repeat time in PAYLOAD, since the repeat test measures "Fair" against
// it.
constexpr int DAY = 86400;

/// Two ordinary messages, and two banners on the board.
constexpr const char* PAYLOAD = R"({
    "config": {"prereqs": [], "defaultTimeToRepeatSeconds": 86400},
    "messages": [
        {"messageID": "Fair", "messageTitleKey": "Fair_Title", "messageBodyKey": "Fair_Body", "deepLinkTarget": "Workers"},
        {"messageID": "Post", "messageBodyKey": "Post_Body", "timeToRepeatSeconds": 600},
        {"messageID": "Coast", "nativeBannerPrefabName": "CoastBanner", "timeToRepeatSeconds": 3600},
        {"messageID": "Hills", "nativeBannerPrefabName": "HillsBanner"}]})";

struct NewsManagerTest : GameTest {
    NewsManagerTest() {
        // The file names match the nativeBannerPrefabName values in PAYLOAD, so the two banners
        // have views to show.
        files["views/CoastBanner.json"] = R"({"size": [200, 200]})";
        files["views/HillsBanner.json"] = R"({"size": [200, 200]})";
    }

    // Can be called repeatedly in a test: each call starts the game anew with another payload
    // while the seen times of earlier launches remain. The second of waiting gives the start's
    // news time to open.
    void LaunchWith(std::string payload) {
        Launch([payload] { Service<LocalServices>().backend.titleData["NewsPayload"] = payload; });
        game().Wait(1);
    }

    static NewsManager& news() { return NewsManager::instance(); }
    static ViewManager& views() { return ViewManager::instance(); }
    // Null when no dialog is active and also when the active one is of another type, so a null
    // check here means "no news in front".
    static NewsDialog* dialog() { return dynamic_cast<NewsDialog*>(views().activeDialog()); }

    // The ids in page order, empty when the news is not in front. It lists every page of the
    // dialog, including those not reached yet.
    static std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        if (dialog())
            for (const auto& message : dialog()->messages)
                ids.push_back(message->messageID);
        return ids;
    }
    // Gives 0 for a message without a stored time, which the tests read as "not seen".
    static int SeenAt(const std::string& messageID) {
        return UserManager::instance().GetTimer("NewsMessageSeenTime_" + messageID, GameMode::Default);
    }
    // Overwrites the stored time with one counted back from the server's clock, which lets a test
    // age a message without waiting.
    static void SeenAgo(const std::string& messageID, int seconds) {
        UserManager::instance().SetTimer("NewsMessageSeenTime_" + messageID,
                                         TimeManager::instance().GetServerTime() - seconds, GameMode::Default);
    }
    // Covers all launches of the test so far, not just the current one: after a second launch the
    // first launch's impressions still lead the list.
    std::vector<std::string> Impressions() {
        std::vector<std::string> ids;
        for (const Json& event : AnalyticsEvents("nav_actions"))
            if (event["origin"].StringOr() == "NewsDialog" && event["result"].StringOr() == "impression")
                ids.push_back(event["sub_nav_element_name"].StringOr());
        return ids;
    }

    // Inactive slots are included because a slot without a banner is hidden, and the tests need to
    // see that state as well.
    std::vector<CrossPromotionLocator*> BoardSlots() {
        return game().scene().FindComponent<Gameboard>()->node().GetComponentsInChildren<CrossPromotionLocator>(
            Include::Inactive);
    }
    static int BannerViews(const std::string& messageID) {
        return UserManager::instance().GetCounter("CrossPromoNativeBannerViewCount_" + messageID);
    }
};

TEST_F(NewsManagerTest, TheDueMessagesShowOnceARunAndOnlyTheReachedPagesCountAsSeen) {
    LaunchWith(PAYLOAD);
    ASSERT_THAT(Shown(), ElementsAre("Fair", "Post"));
    EXPECT_GT(SeenAt("Fair"), 0);
    // "Post" is in the dialog but on its second page, so opening the dialog stamps only "Fair".
    EXPECT_EQ(SeenAt("Post"), 0);
    EXPECT_THAT(Impressions(), ElementsAre("Fair"));
    EXPECT_TRUE(dialog()->nextButton->node().activeSelf());

    game().Tap("ContinueButton");
    game().Wait(1);
    EXPECT_EQ(dialog(), nullptr) << "the start's news shows once a run";

    // The page that was never reached is due at the next start, alone.
    LaunchWith(PAYLOAD);
    // "Fair" was stamped moments ago and repeats after a day, so it drops out, and a single page
    // needs neither arrow.
    ASSERT_THAT(Shown(), ElementsAre("Post"));
    EXPECT_FALSE(dialog()->nextButton->node().activeSelf());
    EXPECT_FALSE(dialog()->backButton->node().activeSelf());
    EXPECT_THAT(Impressions(), ElementsAre("Fair", "Post"));
}

// The start's news is held while the player is off the town's board, behind another screen or inside a festival,
// and comes once the player is back on it, where its link leads to the town's own shop.
TEST_F(NewsManagerTest, TheStartsNewsWaitsForTheTownsBoard) {
    struct Case {
        const char* away;
        std::function<void()> leave;
        std::function<void()> comeBack;
    };
    const Case cases[] = {
        {"the shop", [] { views().LoadScreen<ShopScreen>(); }, [] { views().UnloadActiveScreen(); }},
        {"a festival", [] { GameModeRecord::current().gameMode = GameMode::UserEvent; },
         [] { GameModeRecord::current().gameMode = GameMode::Default; }},
    };
    for (const auto& [away, leave, comeBack] : cases) {
        // The payload sets no repeat time, so "Hire" is due again seconds after it was read and
        // can be shown a second time in the same case.
        LaunchWith(
            R"({"config": {"prereqs": []}, "messages": [{"messageID": "Hire", "deepLinkTarget": "BlackMarket"}]})");
        ASSERT_THAT(Shown(), ElementsAre("Hire"));
        dialog()->Close(true);
        game().Wait(1);
        leave();
        game().Wait(1);
        // Raised by hand because the showing at launch has already used it up; without it the news
        // would stay away whatever the player's place.
        news().shouldDisplayMessages = true; // as at a start where the player went there first
        game().Wait(2);
        EXPECT_EQ(dialog(), nullptr) << "not over " << away;
        comeBack();
        game().Wait(1);
        // No active screen means that the board itself is in front, which is where the news is
        // allowed to open.
        ASSERT_EQ(views().activeScreen(), nullptr) << away;
        ASSERT_THAT(Shown(), ElementsAre("Hire")) << "back on the board from " << away;
        // The showing lowers the flag again, so one start does not bring the news twice.
        EXPECT_FALSE(news().shouldDisplayMessages);

        game().Tap("LinkButton");
        game().Wait(2);
        EXPECT_EQ(dialog(), nullptr) << away;
        EXPECT_NE(dynamic_cast<ShopScreen*>(views().activeScreen()), nullptr) << away;
        EXPECT_EQ(GameManager::CurrentMode(), GameMode::Default) << "the town's shop, after " << away;
    }
}

TEST_F(NewsManagerTest, LandingOnTheSecondPageMarksItSeen) {
    LaunchWith(PAYLOAD);
    game().Tap("NextButton");
    game().Wait(1);
    EXPECT_EQ(dialog()->currentMessage->messageID, "Post");
    EXPECT_GT(SeenAt("Post"), 0);
    EXPECT_THAT(Impressions(), ElementsAre("Fair", "Post"));
    // "Post" has neither a deep link nor an address in PAYLOAD, which leaves its button nothing to
    // follow.
    EXPECT_FALSE(dialog()->linkButton->node().activeSelf()) << "the second page has no link";
    // Each arrow leads somewhere: on the last page only back.
    EXPECT_FALSE(dialog()->nextButton->node().activeSelf());
    EXPECT_TRUE(dialog()->backButton->node().activeSelf());
    game().Tap("BackButton");
    game().Wait(1);
    EXPECT_TRUE(dialog()->nextButton->node().activeSelf());
    EXPECT_FALSE(dialog()->backButton->node().activeSelf());
}

TEST_F(NewsManagerTest, ASinglePageShowsNoPageDots) {
    LaunchWith(R"({"config": {"prereqs": [], "defaultTimeToRepeatSeconds": 86400},
                   "messages": [{"messageID": "Post", "messageBodyKey": "Post_Body"}]})");
    ASSERT_THAT(Shown(), ElementsAre("Post"));
    // Asks for visibility in the hierarchy, so the dots count as hidden even when it is a parent
    // that is switched off.
    EXPECT_FALSE(dialog()->paginationParent->activeInHierarchy());
}

TEST_F(NewsManagerTest, AMessageComesBackOnlyAfterItsRepeatPeriod) {
    LaunchWith(PAYLOAD);
    const auto& messages = *news().messages;
    struct Case {
        const char* message;
        std::optional<int> seenAgo;
        bool due;
    };
    // "Fair" repeats after the default day, "Post" after its own ten minutes.
    for (const auto& [id, seenAgo, due] :
         {Case{"Fair", DAY, false}, Case{"Fair", DAY + 1, true}, Case{"Post", 600, false}, Case{"Post", 601, true},
          Case{"Post", std::nullopt, true}}) {
        // The ids in the table have to be among PAYLOAD's, as the iterator is dereferenced without
        // a comparison to the end.
        const auto message = std::ranges::find(messages, std::string(id), [](const auto& m) { return m->messageID; });
        if (seenAgo)
            SeenAgo(id, *seenAgo);
        else
            UserManager::instance().GetTimers(GameMode::Default)->erase(std::string("NewsMessageSeenTime_") + id);
        // The period has to be exceeded, not just reached: "Post" with its 600 seconds is not due
        // at 600 but is at 601, and "Fair" is not at 86400 but is at 86401. A message without a
        // stored time is due at once, and prints as -1.
        EXPECT_EQ(news().ShouldShowMessage(message->get()), due) << id << " seen " << seenAgo.value_or(-1) << "s ago";
    }
}

TEST_F(NewsManagerTest, WithoutConditionsOrWithFailingOnesThereIsNoNews) {
    struct Case {
        const char* payload;
        bool ready;
    };
    // The config must carry a prereqs list, and an empty one passes while a missing one keeps all
    // news back. In the last case the manager is ready and sorts out single entries: "A" fails its
    // own condition, the plain string and the numeric id are skipped, and "B" remains.
    const Case cases[] = {
        {R"({"config": {"defaultTimeToRepeatSeconds": 1}, "messages": [{"messageID": "A"}]})", false},
        {R"({"config": {"prereqs": [{"$type": "DisabledPrerequisite"}]}, "messages": [{"messageID": "A"}]})", false},
        {R"({"messages": [{"messageID": "A"}]})", false},
        {R"({"config": {"prereqs": []}, "messages": [{"messageID": "A", "prereqs": [{"$type": "DisabledPrerequisite"}]},
             {"messageID": "B", "prereqs": []}, "not a message", {"messageID": 7}]})",
         true},
    };
    for (const auto& [payload, ready] : cases) {
        LaunchWith(payload);
        EXPECT_EQ(news().isReady(), ready) << payload;
        EXPECT_EQ(Shown(), ready ? std::vector<std::string>{"B"} : std::vector<std::string>{}) << payload;
    }
}

TEST_F(NewsManagerTest, TimesOfMessagesNoLongerPublishedGoAtTheStart) {
    LaunchWith(PAYLOAD);
    SeenAgo("Gone", 5);
    // "Coast" is still published, though as a banner rather than a page, so its time has to
    // survive the launch that removes the one of "Gone".
    SeenAgo("Coast", 5);
    LaunchWith(PAYLOAD);
    EXPECT_EQ(SeenAt("Gone"), 0);
    EXPECT_GT(SeenAt("Coast"), 0);
    // Stamped by the first launch and kept by the second, as "Fair" is still in the payload.
    EXPECT_GT(SeenAt("Fair"), 0);

    LaunchWith(R"({"config": {"prereqs": []}})");
    EXPECT_EQ(SeenAt("Fair"), 0) << "a payload without messages drops every seen time";
}

TEST_F(NewsManagerTest, TheLinkButtonFollowsTheDeepLinkBeforeTheAddressAndClosesTheNews) {
    struct Case {
        const char* target;
        const char* address;
        std::function<bool()> followed;
        std::string opened;
    };
    // The first case has both a target and an address, and expects the shop with no address
    // opened, so the deep link wins. A target can be a shop category or the name of a screen.
    // Addresses open for https and for market links, whose scheme may be in capitals, while a file
    // address is not opened. Where the last member is left out, no opened address is expected.
    const Case cases[] = {
        {"Workers", "https://a.example/x", [] { return dynamic_cast<ShopScreen*>(views().activeScreen()) != nullptr; }},
        {"WorkerScreen", "", [] { return dynamic_cast<WorkerScreen*>(views().activeScreen()) != nullptr; }},
        {"", "https://a.example/x", [] { return true; }, "https://a.example/x"},
        {"", "MARKET://details?id=x", [] { return true; }, "MARKET://details?id=x"},
        {"", "file:///etc/passwd", [] { return true; }},
    };
    for (const auto& [target, address, followed, opened] : cases) {
        LaunchWith(Json::MakeObject({{"config", Json::Parse(R"({"prereqs": []})")},
                                     {"messages", Json::MakeArray({Json::MakeObject({{"messageID", "Link"},
                                                                                     {"deepLinkTarget", target},
                                                                                     {"externalLinkURL", address}})})}})
                       .Dump());
        ASSERT_THAT(Shown(), ElementsAre("Link"));
        game().Tap("LinkButton");
        game().Wait(2);
        // The news closes in every case, even where the address was not opened.
        EXPECT_EQ(dialog(), nullptr) << target << address;
        EXPECT_TRUE(followed()) << target << address;
        EXPECT_EQ(local().device.lastOpenedUrl(), opened) << target << address;
    }
    log.warnings.clear();
}

TEST_F(NewsManagerTest, TheMailboxOpenedFromTheNewsClosesBackToItsPage) {
    LaunchWith(R"({"config": {"prereqs": [], "defaultTimeToRepeatSeconds": 86400},
        "messages": [{"messageID": "Mail", "deepLinkTarget": "Inbox"}, {"messageID": "Post"}]})");
    ASSERT_THAT(Shown(), ElementsAre("Mail", "Post"));
    game().Tap("LinkButton");
    game().Wait(1);
    // The mailbox is a dialog, not a screen, so the news must return when it closes rather than be
    // gone for good as after a link to the shop.
    ASSERT_TRUE(views().IsActiveDialog("InboxDialog"));
    game().Tap("DialogFrame/CloseButton");
    game().Wait(1);
    ASSERT_NE(dialog(), nullptr) << "the news comes back from the mailbox";
    EXPECT_TRUE(dialog()->node().activeInHierarchy());
    // Coming back must keep the page, not only the dialog; the tap on the next arrow then proves
    // that paging still works and still stamps what it reaches.
    EXPECT_EQ(dialog()->currentMessage->messageID, "Mail");
    game().Tap("NextButton");
    game().Wait(1);
    EXPECT_EQ(dialog()->currentMessage->messageID, "Post");
    EXPECT_GT(SeenAt("Post"), 0) << "the page after the link is reached";
}

TEST_F(NewsManagerTest, ADueBannerShowsOnEverySlotOnceAndATapOpensItsMessage) {
    LaunchWith(PAYLOAD);
    // Puts the start's news away first, so that the later Shown() can only come from the tap on a
    // banner.
    game().Tap("ContinueButton");
    game().Wait(1);
    const std::vector<CrossPromotionLocator*> slots = BoardSlots();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_TRUE(slots[0]->IsActive());
    EXPECT_EQ(BannerViews("Coast"), 1) << "only the first due banner in the payload's order";
    EXPECT_EQ(BannerViews("Hills"), 0);
    game().Wait(2);
    EXPECT_EQ(BannerViews("Coast"), 1) << "a banner that stays shown is not counted again";

    // Each slot that a new board registers counts a view of its own.
    Node& extra = Node::Create("ExtraSlot", slots[0]->node().parent());
    std::vector<Ref<CrossPromotionLocator>> registered{slots[0], &extra.AddComponent<CrossPromotionLocator>()};
    news().RegisterCrossPromotionLocations(registered);
    // Registering clears the slots, and the banner returns with the next step. That is why the old
    // slot counts again: 1 view before, plus one for each of the two slots, makes 3.
    EXPECT_FALSE(slots[0]->IsActive());
    game().Step();
    EXPECT_TRUE(registered[1]->IsActive());
    EXPECT_EQ(BannerViews("Coast"), 3);

    // The tap hides the banners, so the next due one in line takes the slots while the first waits out its hour.
    game().Tap("CrossPromotionLocator1/BannerButton");
    EXPECT_THAT(Shown(), ElementsAre("Coast"));
    EXPECT_EQ(SessionManager::instance().GetSessionCounter("CrossPromoMessageSessionViewCount_Coast"), 1);
    EXPECT_GT(SeenAt("Coast"), 0);
    // Tapping stamped "Coast", which now rests for 3600 seconds, so "Hills" fills both slots and
    // counts twice.
    EXPECT_EQ(BannerViews("Hills"), 2);
    // With "Hills" stamped as well, neither banner is due, and the slots registered anew stay
    // empty.
    SeenAgo("Hills", 0);
    news().RegisterCrossPromotionLocations(registered);
    game().Step();
    EXPECT_FALSE(slots[0]->IsActive());
    // One second past its hour, "Coast" is due again. The empty slots pick it up on the next step
    // without a new registration, and its count goes from 3 to 5.
    SeenAgo("Coast", 3601);
    game().Step();
    EXPECT_TRUE(slots[0]->IsActive());
    EXPECT_EQ(BannerViews("Coast"), 5);
}

// The news that is due when a season has run out comes once the season's change is over, in front: not in the
// moment between the change's alert and its waiting panel, which would cover it, and whose restart would close it
// unread.
struct NewsOverASeasonsChangeTest : ProgressionTest {};

TEST_F(NewsOverASeasonsChangeTest, TheNewsWaitsForTheChangeAndComesInFront) {
    SetLevels({R"("isSoftWall": true, "prestigeCycleConfigs": [
        {"cyclePeriod": 3600, "activeInvestments": ["Market", "Storehouse"]},
        {"cyclePeriod": 3600, "activeInvestments": ["Market", "Storehouse"]}])"});
    // A start time of 1 with a period of 3600 seconds means the first season ran out long ago, so
    // its change is due as soon as the game looks at the clock.
    Start(R"("timers": {"PrestigeCycleStartTimestamp_1_1": 1})", [] {
        Service<LocalServices>().backend.titleData["NewsPayload"] =
            R"({"config": {"prereqs": []}, "messages": [{"messageID": "Hire"}]})";
    });
    // The news of the start comes before the season's first look at its clock, and the change waits for it.
    ASSERT_TRUE(game().WaitUntil([] { return TopDialog() == "NewsDialog"; }));
    ReadTheNews();
    ASSERT_TRUE(game().WaitUntil([] { return TopDialog() == "ConfirmDialog"; })) << "the season's alert";
    game().Wait(0.5);
    // As when the news falls due while the season's alert stands.
    UserManager::instance().GetTimers(GameMode::Default)->erase("NewsMessageSeenTime_Hire");
    // The news has been shown once by now, so both its stored time and this flag are put back; the
    // erased time also lets seen() tell whether it was stamped during the change.
    NewsManager::instance().shouldDisplayMessages = true;
    const auto seen = [] { return UserManager::instance().GetTimer("NewsMessageSeenTime_Hire", GameMode::Default); };
    game().Tap("AcceptButton");

    // Counts the checks that find the news on top. The comma in both waits runs the watch before
    // each look at readiness, so it covers the whole change: until the game stops being ready for
    // the restart, and on until it is ready again.
    int framesWithTheNews = 0;
    const auto watch = [&] { framesWithTheNews += TopDialog() == "NewsDialog"; };
    ASSERT_TRUE(game().WaitUntil([&] { return watch(), !GameManager::IsReady(); }));
    ASSERT_TRUE(game().WaitUntil([&] { return watch(), GameManager::IsReady(); }));
    EXPECT_EQ(framesWithTheNews, 0) << "not before the waiting panel";
    EXPECT_EQ(seen(), 0) << "nor counted seen behind it";

    ASSERT_TRUE(game().WaitUntil([] { return TopDialog() == "NewsDialog"; }, 3)) << "in front, after the change";
    // Shows that the change really took place, as the news alone could also have come without it.
    EXPECT_EQ(prestige().GetPrestigeCycle(), 2);
    EXPECT_GT(seen(), 0);
}

// The shipped news: a link that promises the workers opens the shop at the cards that hire and level them, not at the
// bread that the shop files under "Workers".
struct ShippedNewsTest : PlatformTest {
    ShippedNewsTest() { AddBuiltInAssets(); }
};

TEST_F(ShippedNewsTest, TheHiringNewsOpensTheShopAtTheWorkersCards) {
    const Json titleData = assets->ReadJson("data/backend/title_data").value();
    // Stays empty when no message has the id, which the assertion below tells apart from a message
    // with an empty target.
    std::optional<std::string> target;
    for (const Json& message : titleData["NewsPayload"]["messages"].items())
        if (message["messageID"].StringOr() == "HarvestFair")
            target = message["deepLinkTarget"].StringOr();
    ASSERT_TRUE(target);
    // The target doubles as the file name of the category, so it is checked before the file is
    // read.
    ASSERT_TRUE(ShopCategory::Contains(*target)) << *target;
    const Json category = assets->ReadJson("data/config/shop_categories/" + *target).value();
    EXPECT_EQ(category["shopCategoryConfig"]["templateShopItemConfig"]["$type"].StringOr(),
              "SmartWorkerCardShopItemConfig")
        << *target << " does not sell worker cards";
}

// The default "Take a look" tells nothing of where the button leads, least of all when it leaves the game.
TEST_F(ShippedNewsTest, EachLinkSaysWhereItLeadsInEveryLanguage) {
    const ShippedContent& content = ShippedContent::Get();
    const Json titleData = assets->ReadJson("data/backend/title_data").value();
    for (const Json& message : titleData["NewsPayload"]["messages"].items()) {
        const std::string id = message["messageID"].StringOr();
        // A message that leads nowhere needs no name for a button.
        if (message["deepLinkTarget"].StringOr().empty() && message["externalLinkURL"].StringOr().empty())
            continue;
        const std::string key = message["linkButtonTextKey"].StringOr();
        ASSERT_FALSE(key.empty()) << id << "'s button has no name of its own";
        const auto text = content.texts.find(key);
        ASSERT_NE(text, content.texts.end()) << id << ": no text " << key;
        // The text holds one string per language. The count finds a language left out, and the
        // check after it finds one that is there but empty.
        EXPECT_EQ(text->second.size(), content.languages.size()) << id << ": " << key;
        EXPECT_TRUE(std::ranges::none_of(text->second, &std::string::empty)) << id << ": " << key;
    }
}

// The last town's narrator ends her introduction by asking for a tap on the season's timer, and explains the seasons
// only then. The start's news leaves the board clear while she waits, and comes once she has explained; from a player
// who let her wait at an earlier start, where she says nothing, it is kept for two minutes at most.
struct ShippedNewsAtTheLastTownTest : GameTest {
    ShippedNewsAtTheLastTownTest() {
        // The narrator speaks as part of a tutorial, so these tests need the tutorials that the
        // fixture otherwise skips.
        options.skipTutorials = false;
        ShowNewsAsShipped();
    }

    // The flag picks the situation: with false the narrator still has her introduction to give,
    // with true she gave it at an earlier start and silently waits for the tap. The save must
    // already contain a "flags" object, which is changed in place before the text is stored.
    void LaunchLateSave(bool introductionHeard) {
        Json save = Json::Parse(ReadWholeFile(ProgramFolder() / "../../tests/fixtures/saves/late.json").value());
        save.Find("flags")->Set("tutorial_FTUEEndOfContentIntroduction", introductionHeard);
        Launch([text = save.Dump()] { StoredSave::Write(text); });
    }

    static NarratorDialog* narrator() { return dynamic_cast<NarratorDialog*>(ViewManager::instance().activeDialog()); }
    static bool newsShown() { return dynamic_cast<NewsDialog*>(ViewManager::instance().activeDialog()); }

    /// Taps through what the narrator says, and answers it.
    std::vector<std::string> HearTheNarrator() {
        // Collects the messages in order and ends once no narrator has shown for 3 seconds. A
        // message still standing after a tap is not added again, so A, A, B gives two entries,
        // while A, B, A would give three.
        std::vector<std::string> heard;
        while (game().WaitUntil([] { return narrator(); }, 3)) {
            if (heard.empty() || heard.back() != narrator()->options()->message)
                heard.push_back(narrator()->options()->message);
            game().Wait(2);
            game().Tap("NarratorDialog");
        }
        return heard;
    }
};

TEST_F(ShippedNewsAtTheLastTownTest, TheNewsWaitsUntilTheNarratorHasExplainedTheSeasons) {
    LaunchLateSave(false);
    EXPECT_EQ(HearTheNarrator().size(), 2u) << "the mayor and the stargazer greet the last town";
    // Long enough to show that the news is really held, yet well inside the two minutes after
    // which it would come anyway.
    game().Wait(20);
    EXPECT_EQ(ViewManager::instance().activeDialog(), nullptr) << "the board is clear for the tap on the timer";

    game().Tap("CycleTimer");
    EXPECT_EQ(HearTheNarrator().size(), 2u) << "she explains the seasons";
    EXPECT_TRUE(TutorialManager::instance().IsTutorialFinished("FTUETutorialEOC"));
    EXPECT_TRUE(game().WaitUntil(newsShown, 2)) << "the news comes once she is done";
}

TEST_F(ShippedNewsAtTheLastTownTest, APlayerWhoLetTheNarratorWaitStillGetsTheNews) {
    LaunchLateSave(true);
    // The two minutes are 120 seconds, which leaves 10 for the launch and the opening of the
    // dialog.
    EXPECT_TRUE(game().WaitUntil(newsShown, 130));
    EXPECT_FALSE(TutorialManager::instance().IsTutorialFinished("FTUETutorialEOC")) << "she is still waiting";
}

// Laid across the landscape screen, the news gives its title the room of its wide frame: each shipped title, in each
// language, stands at the full size of a dialog's title rather than shrunk into a ribbon made for the upright dialog.
struct LandscapeNewsTest : GameTest {
    LandscapeNewsTest() {
        ShowNewsAsShipped();
        // The web platform is what lays the screen out in landscape here.
        options.game.platform = Platform::Web;
    }
};

TEST_F(LandscapeNewsTest, EachTitleStandsAtTheFullSizeOfADialogsTitleInEveryLanguage) {
    for (const std::string language : {"English", "German", "ChineseSimplified"}) {
        SCOPED_TRACE(language);
        options.language = language;
        Launch();
        game().Wait(1);
        // The start's own news may be open already; closing it leaves each dialog measured below
        // as the only one.
        ViewManager::instance().CloseAllDialogs();
        // Falls back to an empty list when the manager has no messages, so the assertion fails
        // instead of the loop passing without a single title.
        const NewsMessages messages = NewsManager::instance().messages.value_or(NewsMessages());
        ASSERT_FALSE(messages.empty());
        for (const auto& message : messages) {
            SCOPED_TRACE(message->messageID);
            // Each message gets a dialog of its own, so every title is measured, not just that of
            // the first page.
            NewsDialog* dialog = DialogHelper::DisplayNewsDialog(NewsMessages{message});
            ASSERT_TRUE(dialog && dialog->frame() && dialog->frame()->titleText);
            // The title's shown size is read only after these steps, which give the new dialog
            // time to be laid out.
            game().Step(2);
            Label& title = *dialog->frame()->titleText;
            // An empty title would fit at any size and make the comparison below meaningless.
            EXPECT_FALSE(title.text.empty());
            EXPECT_EQ(title.ShownFontSize(), title.fontSize) << title.text;
            ViewManager::instance().CloseAllDialogs();
            game().Step(2);
        }
    }
}

} // namespace
