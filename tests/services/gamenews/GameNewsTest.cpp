/*
 * Runs the whole game with a configured list of articles and a stored save, and checks when news
 * counts as unseen. The last seen article is a tag of the player: opening the dialog moves it to
 * the newest article, which darkens the badge, and it is kept in the save. Tests that need other
 * articles set them before the launch, and a test that needs a returning player goes through
 * LaunchHavingSeen, because a plain launch makes a new account that has seen everything.
 */
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "platform/LocalServices.h"
#include "services/gamenews/GameNewsDialog.h"
#include "services/gamenews/GameNewsManager.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/menus/MoreScreen.h"
#include "ui/notices/NotificationDotUtil.h"

using namespace testing;

namespace {

/// Three articles, "a" the oldest and "c" the newest, and the forum.
class GameNewsTest : public GameTest {
protected:
    GameNewsTest() { SetArticles(R"(["a", "b", "c"])"); }

    // Takes the articles as the text of a JSON array and pastes it in as it is, so "[]" gives a
    // config with a forum link and no articles.
    void SetArticles(const std::string& articles) {
        SetConfig("GameNewsConfig",
                  R"({"forumLink": "https://forum.example/thornkeep", "articles": )" + articles + "}");
    }

    /// A returning player who last saw that article, or none.
    void LaunchHavingSeen(const std::optional<std::string>& article) {
        // The first run starts from an empty save; the second edits what that run left stored, so
        // the player comes back to a save the game itself has filled.
        Launch([] { StoredSave::Write("{}"); });
        Quit();
        Launch([&] {
            Json save = Json::Parse(StoredSave::Read());
            Json tags = Json::Parse("{}");
            if (article)
                tags.Set(GameNewsManager::LAST_SEEN_ARTICLE_TAG, Json(*article));
            // Replaces the whole set of tags, so nothing that the first run marked as seen
            // remains. With no article given, the tag is missing, not blank.
            save.Set("tags", tags);
            StoredSave::Write(save.Dump());
        });
    }

    static GameNewsManager& news() { return GameNewsManager::instance(); }
    // The tag is spelled out here, while LaunchHavingSeen writes it by the manager's constant; the
    // two have to stay equal.
    static std::string Seen() { return UserManager::instance().GetTag("last_seen_news", GameMode::Default); }

    /// What the badge shows once it has asked again.
    bool Badge() {
        // The badge hangs on the manager's own node, so it can be asked without a screen that
        // carries it. The short wait gives it the update in which it refreshes.
        auto& dot = news().node().GetOrAddComponent<GameNewsButtonNotificationDot>();
        dot.overrideDisplay = true;
        dot.ForceRefreshOnNextUpdate();
        game().Wait(0.2);
        return dot.displayRedDot();
    }

    /// Opens the dialog; gives the articles of its cells, top first, and closes it.
    std::vector<std::string> Open() {
        GameNewsDialog* dialog = DialogHelper::DisplayGameNewsDialog();
        game().Wait(0.5);
        // Copied as text before the dialog closes, since the cells belong to the dialog.
        std::vector<std::string> shown;
        for (const GameNewsCell* cell : dialog->GetCells())
            shown.push_back(cell->article + ": " + cell->titleText->text);
        ViewManager::instance().CloseAllDialogs();
        game().Wait(0.5);
        return shown;
    }
};

TEST_F(GameNewsTest, AnUnseenArticleLightsTheBadgeUntilTheDialogListsThemNewestFirst) {
    // With "b" seen only "c" is new; with no tag all three are. The list and the tag come out the
    // same both ways.
    for (const std::optional<std::string>& seen : {std::optional<std::string>("b"), std::optional<std::string>()}) {
        LaunchHavingSeen(seen);
        EXPECT_TRUE(news().HasUnseenArticles()) << seen.value_or("none seen");
        EXPECT_TRUE(Badge());
        EXPECT_THAT(Open(), ElementsAre("c: <GameNewsTitle_c>", "b: <GameNewsTitle_b>", "a: <GameNewsTitle_a>"));
        EXPECT_EQ(Seen(), "c");
        EXPECT_FALSE(Badge());
    }
    Quit();
    Launch();
    EXPECT_EQ(Seen(), "c") << "kept in the save";
}

TEST_F(GameNewsTest, ANewAccountAndAResetPlayerStartWithEverythingSeen) {
    Launch();
    EXPECT_EQ(Seen(), "c");
    EXPECT_FALSE(Badge());

    // Moved back to "a", so that the "c" expected below can come only from the reset.
    UserManager::instance().SetTag("last_seen_news", "a", GameMode::Default);
    SessionManager::instance().ResetUser();
    // Waits for the game to stop being ready first; otherwise the second wait could end at once on
    // the session that is about to go.
    ASSERT_TRUE(game().WaitUntil(std::not_fn(GameManager::IsReady), 5));
    ASSERT_TRUE(game().WaitUntil(GameManager::IsReady, 20));
    EXPECT_EQ(Seen(), "c");
}

TEST_F(GameNewsTest, TheSettingsNewsButtonCarriesTheBadgeAndOpensTheNews) {
    LaunchHavingSeen("b");
    ViewManager& views = ViewManager::instance();
    views.LoadScreen<MoreScreen>();
    // Long enough for the badge to ask on its own, since nothing forces it here as Badge does.
    game().Wait(6);
    const Node* button = views.activeScreen()->node().FindDescendant("GameNewsButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(NotificationDotUtil::HasVisibleNotificationDot(button));

    game().Tap("GameNewsButton");
    game().Wait(0.5);
    ASSERT_TRUE(views.IsActiveDialog("GameNewsDialog"));
    views.CloseAllDialogs();
    game().Wait(0.5);
    EXPECT_FALSE(NotificationDotUtil::HasVisibleNotificationDot(button)) << "dark at once, not at the next round";
}

TEST_F(GameNewsTest, WithoutArticlesNothingIsUnseenAndOpeningChangesNothing) {
    SetArticles("[]");
    LaunchHavingSeen("b");
    EXPECT_FALSE(news().HasUnseenArticles());
    EXPECT_FALSE(Badge());
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_EQ(Seen(), "b");
}

TEST_F(GameNewsTest, TheForumButtonOpensOnlyAWebAddress) {
    Launch();
    // The rows build on each other: the refused link opens nothing, so the device still holds the
    // address of the first row. The last row shows that the scheme may be in capitals.
    for (const auto& [link, opened] : {std::pair{"https://forum.example/thornkeep", "https://forum.example/thornkeep"},
                                       {"file:///etc/passwd", "https://forum.example/thornkeep"},
                                       {"HTTP://forum.example/other", "HTTP://forum.example/other"}}) {
        news().config->forumLink = link;
        DialogHelper::DisplayGameNewsDialog()->OnForumsClick();
        EXPECT_EQ(local().device.lastOpenedUrl(), opened) << link;
        ViewManager::instance().CloseAllDialogs();
    }
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("file:///etc/passwd")));
}

} // namespace
