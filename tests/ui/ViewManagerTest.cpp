/*
 * Drives the view manager through whole loads, swaps, unloads and restarts, and checks the order
 * in which screens and listeners hear of them. SlowScreen's two routines and the event listeners
 * append to one shared log, which Told() reads and empties once the game has settled. Further
 * cases follow the back key, the loading panel, deep links and the trail of screens to go back
 * through. Templates and platform options are put in place before Start(), and each case calls
 * Start() before it touches the views.
 */
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "framework/game/GameManager.h"
#include "framework/game/ManagerAction.h"
#include "gameboard/GameboardPanel.h"
#include "support/InterfaceTest.h"
#include "ui/core/LoadingPanel.h"
#include "ui/core/ScreenPanel.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/links/DeepLinkHelper.h"
#include "ui/links/DeepLinkPanel.h"
#include "ui/menus/MoreScreen.h"
#include "ui/narrator/NarratorDialog.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/progress/ProgressBarBehaviour.h"

#include <set>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Kept at file level because SlowScreen is created from its template and has no pointer to the
// fixture. The fixture's constructor clears it, so entries of one case do not leak into the next.
std::vector<std::string> story;

// Both routines log first and then suspend for 0.1 real seconds. That pause is the window in which
// a load or an unload is under way, and the cases use it to send in a competing request.
class SlowScreen : public BaseScreen {
public:
    Routine Populate() override {
        story.push_back("populate");
        co_await RealSeconds(0.1);
    }
    Routine Unpopulate() override {
        story.push_back("unpopulate");
        co_await RealSeconds(0.1);
    }
};
DESCRIBE(SlowScreen, BaseScreen);

class ViewManagerTest : public InterfaceTest, public Tracked {
protected:
    ViewManagerTest() {
        story.clear();
        files["views/SlowScreen.json"] = R"({"SlowScreen": {}})";
        Listen(ViewManager::screenLoadedEvent, [] { story.push_back("loaded"); });
        Listen(ViewManager::activeScreenWillUnloadEvent, [] { story.push_back("will unload"); });
        Listen(ViewManager::activeScreenUnloadedEvent, [] { story.push_back("unloaded"); });
    }

    // Settling comes first, so that routines still suspended get to write their entries. The
    // exchange then leaves the log empty, so a second call reports just what has happened since
    // the first.
    std::vector<std::string> Told() {
        Settle();
        return std::exchange(story, {});
    }
    static bool ScreensShow() { return views().canvasPanel()->screenPanel->node().activeSelf(); }
    /// Behind a screen the board is faded out and takes no taps, but goes on working.
    static bool BoardCovered() {
        // A board without a scroll rect, or whose scroll rect has no CanvasGroup, counts as
        // uncovered. Both signs are needed for a cover: alpha 0 alone would leave the invisible
        // board taking taps.
        const GameboardPanel* board = views().GetGameboardPanel();
        const CanvasGroup* group = board->scrollRect ? board->scrollRect->node().GetComponent<CanvasGroup>() : nullptr;
        return group && group->alpha == 0 && !group->blocksRaycasts;
    }
};

TEST_F(ViewManagerTest, LoadsSwitchesAndUnloadsScreensInOrder) {
    Start();
    // Three requests go out with no settling between them, so the second and third meet a load in
    // progress and are refused with a warning. The refused unload still announces "will unload",
    // which is why that entry stands before the callback although the screen stays. The refused
    // MoreScreen leaves no "loaded" entry at all.
    views().LoadScreen<SlowScreen>([](BaseScreen&) { story.push_back("callback"); });
    views().LoadScreen<MoreScreen>();
    views().UnloadActiveScreen();
    EXPECT_THAT(Told(), ElementsAre("loaded", "populate", "will unload", "callback"));
    EXPECT_THAT(log.TakeWarnings(), IsSupersetOf({"Cannot load screen; already loading a screen.",
                                                  "Cannot unload active screen; already loading a screen."}));
    EXPECT_TRUE(BoardCovered());

    // A Ref reads as false once its object is gone. It is needed here because the replacement has
    // the same class, so the class name could not show that the old screen was destroyed.
    const Ref<BaseScreen> first = views().activeScreen();
    views().LoadScreen<SlowScreen>();
    // In a swap the new screen is loaded and populated before the old one is unpopulated, and
    // neither unload event is raised. Listeners that wait for an unload therefore hear nothing of
    // a swap.
    EXPECT_THAT(Told(), ElementsAre("loaded", "populate", "unpopulate"));
    EXPECT_FALSE(first);

    // A plain unload brackets the unpopulating with its two events and runs the callback last,
    // when the screen has already gone.
    views().UnloadActiveScreen([] { story.push_back("callback"); });
    EXPECT_THAT(Told(), ElementsAre("will unload", "unpopulate", "unloaded", "callback"));
    EXPECT_EQ(views().activeScreen(), nullptr);
    EXPECT_FALSE(ScreensShow());
    EXPECT_FALSE(BoardCovered());
}

// A screen, as a dialog, takes its landscape template on the landscape canvas, and its own elsewhere.
TEST_F(ViewManagerTest, TheLandscapeCanvasPrefersAScreensLandscapeTemplate) {
    // The landscape file builds on the plain template and adds one child, so finding "Wide" tells
    // which of the two files was used.
    files["views/SlowScreen@Landscape.json"] = R"({"template": "SlowScreen", "children": [{"name": "Wide"}]})";
    for (const Platform platform : {Platform::Android, Platform::Web}) {
        // The platform has to be set before Start(), so the game is started afresh for each of the
        // two.
        options.game.platform = platform;
        Start();
        views().LoadScreen<SlowScreen>();
        Settle();
        ASSERT_NE(views().activeScreen(), nullptr);
        // Compares two booleans: "Wide" must be found on the Web and must be missing on Android.
        EXPECT_EQ(views().activeScreen()->root().FindDescendant("Wide") != nullptr, platform == Platform::Web);
        views().UnloadActiveScreen();
        Settle();
    }
}

// Before the loading panel stands, the first scene shows the key art: the wide one on the landscape screen. Once the
// loading panel has taken its place, it is hidden.
TEST_F(ViewManagerTest, TheFirstSceneShowsTheKeyArtForItsScreen) {
    for (const Platform platform : {Platform::Android, Platform::Web}) {
        options.game.platform = platform;
        Start();
        const Node* background = Scene::Current().root().FindDescendant("GameBackground");
        // The background is already inactive by this point, as the last check of the loop
        // confirms. The lookup has to find inactive nodes too, or the sprite could not be read.
        const Node* scenery = background->FindDescendant("Scenery");
        ASSERT_NE(scenery, nullptr);
        EXPECT_EQ(scenery->GetComponent<Image>()->sprite->name,
                  platform == Platform::Web ? "Loading_Background_Wide" : "Loading_Background");
        EXPECT_FALSE(background->activeSelf());
    }
}

TEST_F(ViewManagerTest, AScreenThatIsLoadedDuringAnUnloadStaysVisible) {
    Start();
    views().LoadScreen<SlowScreen>();
    // The returned entries are dropped on purpose, so that the later count covers the unload
    // alone.
    Told();
    views().UnloadActiveScreen();
    views().LoadScreen<MoreScreen>();
    // The load arrives while SlowScreen is still unpopulating. It must not unpopulate that screen
    // a second time, hence exactly one entry.
    EXPECT_THAT(Told(), testing::Contains("unpopulate").Times(1));
    ASSERT_NE(views().activeScreen(), nullptr);
    EXPECT_TRUE(views().activeScreen()->Is<MoreScreen>());
    // The end of the unload must not hide the panel that the newly loaded screen now stands in.
    EXPECT_TRUE(ScreensShow());
}

TEST_F(ViewManagerTest, ACachedScreenIsOnlyShownAndHiddenUntilARestartRebuildsIt) {
    Start();
    DeepLinkHelper::LoadWorkerScreen();
    Settle();
    // Holds the screen across the unload. Here the Ref stays valid and the node merely turns
    // inactive, while the replaced SlowScreen of the first case is destroyed.
    const Ref<BaseScreen> cached = views().activeScreen();
    ASSERT_TRUE(cached);
    views().UnloadActiveScreen();
    Settle();
    EXPECT_FALSE(cached->node().activeSelf());
    views().LoadScreenByName("WorkerScreen");
    Settle();
    EXPECT_EQ(views().activeScreen(), cached);
    EXPECT_TRUE(cached->node().activeInHierarchy());

    GameManager& manager = GameManager::instance();
    // The soft restart is what finally destroys the cached screen. Waiting until the game is ready
    // matters, since the restart runs as a routine over several frames.
    manager.StartRoutine(manager.SoftRestart());
    game().WaitUntilReady();
    EXPECT_FALSE(cached);
    EXPECT_FALSE(ScreensShow());
    EXPECT_FALSE(BoardCovered());
}

TEST_F(ViewManagerTest, TheBackKeyLeavesDialogsThenTheScreenThenAsksToQuit) {
    Start();
    DeepLinkHelper::LoadScreenByName("MoreScreen");
    DialogHelper::DisplayAlertDialog("a", "a", nullptr);
    DialogHelper::DisplayAlertDialog("b", "b", nullptr);
    // Settles before the press so that the dialogs and screens just requested are up, and after it
    // so that their closing has finished when the checks run.
    const auto back = [this] {
        Settle();
        game().PressBack();
        Settle();
    };
    // One press is enough for both alerts: no dialog is active afterwards, while MoreScreen stays
    // for the next press.
    back();
    EXPECT_EQ(views().activeDialog(), nullptr);
    EXPECT_NE(views().activeScreen(), nullptr);
    back();
    EXPECT_EQ(views().activeScreen(), nullptr);
    // With neither dialog nor screen left, the press brings up the question whether to quit. The
    // press after it dismisses that question, which counts as a no.
    back();
    EXPECT_TRUE(views().IsActiveDialog<ConfirmDialog>());
    back();
    EXPECT_EQ(views().activeDialog(), nullptr);

    // The narrator's dialog does not give way to the back key, so it has to be closed from code
    // before the quit question can come up again.
    DialogHelper::DisplayNarratorDialog(std::make_shared<NarratorDialog::Options>());
    back();
    EXPECT_TRUE(views().IsActiveDialog<NarratorDialog>());

    views().CloseAllDialogs();
    back();
    // Opening the question requests nothing yet; the request comes with the tap on the accept
    // button.
    EXPECT_FALSE(game().scene().quitRequested());
    game().Tap("AcceptButton");
    EXPECT_TRUE(game().scene().quitRequested());
}

TEST_F(ViewManagerTest, TheLoadingPanelFollowsARestartAndIsDeafToTheBackKey) {
    Start();
    // The same panel object is watched before, during and after the restart, so it must outlive
    // the rebuilding of the screens.
    const Ref<LoadingPanel> panel = views().canvasPanel()->loadingPanel;
    EXPECT_FALSE(panel->node().activeSelf());

    GameManager& manager = GameManager::instance();
    manager.StartRoutine(manager.SoftRestart());
    std::set<double> steps;
    std::set<std::string> lines;
    // The limit of 1000 rounds keeps a restart that never becomes ready from hanging the test.
    // Nothing else in the loop moves the game on, so the back press also carries it forward while
    // it tries to raise a dialog.
    for (int frame = 0; frame < 1000 && !GameManager::IsReady(); ++frame) {
        EXPECT_FALSE(views().IsActiveDialog<ConfirmDialog>());
        steps.insert(panel->loadingProgressBar->currentValue());
        lines.insert(panel->loadingText->text);
        game().PressBack();
    }
    // The sets keep distinct values, so this asks for at least six different bar positions and
    // four different texts. A bar that jumped straight from empty to full would fail.
    EXPECT_GT(steps.size(), 5u);
    EXPECT_GT(lines.size(), 3u);
    EXPECT_FALSE(panel->node().activeSelf());

    // Showing the panel again must clear the last message of the restart, or the old text would
    // stand there until the next progress report.
    views().ShowLoadingPanel();
    EXPECT_EQ(panel->loadingText->text, "");
    // With both numbers 0 there is no share to draw, so the message appears but the bar is hidden.
    views().UpdateLoadingProgress("SaveData_Default", 0, 0);
    EXPECT_NE(panel->loadingText->text, "");
    EXPECT_FALSE(panel->loadingProgressBar->node().activeSelf());
}

TEST_F(ViewManagerTest, EveryStepOfEveryStartHasALoadingMessage) {
    Start();
    using namespace ManagerActions;
    // Walks the four lists of steps that a start or restart can run. A step added to one of them
    // needs a text of its own, or this case fails.
    for (const List& steps : {BeforeSession(), MainStartUp(), SoftRestart(true), AfterModeSwitch()})
        for (const ManagerAction& step : steps) {
            // The key joins the method and the manager type: a step "Load" of type "Shop" would
            // look up "LoadingMessage_Load_Shop". A text containing "<" counts as missing, so a
            // loading message cannot use that character.
            const std::string key = fmt::format("LoadingMessage_{}_{}", step.methodName, step.managerType);
            EXPECT_THAT(LocalizationManager::instance().GetText(key), Not(HasSubstr("<")));
        }
}

TEST_F(ViewManagerTest, LinksKnowOnlyTheirScreensAndAShopLinkIsReportedWithItsOrigin) {
    Start();
    // Names are matched with their case, so "morescreen" does not find MoreScreen. SlowScreen can
    // be loaded by its type, yet it is unknown both to the links and to loading by name.
    DeepLinkHelper::LoadScreenByName("morescreen");
    DeepLinkHelper::LoadScreen<SlowScreen>();
    views().LoadScreenByName("SlowScreen");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Cannot load screen; Unknown screen: morescreen",
                                                "Deep link to SlowScreen has not been implemented.",
                                                "Cannot load screen; Unknown screen: SlowScreen"));

    // The alert is opened first so that the link has an origin to report: the active dialog's
    // class name. The element's name is the requested section followed by "DeepLink".
    DialogHelper::DisplayAlertDialog("a", "a", nullptr);
    Settle();
    DeepLinkHelper::LoadShopScreen("Chests");
    EXPECT_TRUE(IsPlaying("UI_Woosh"));
    const Json report = AnalyticsEvents("nav_actions").back();
    EXPECT_EQ(report["origin"].StringOr(), "ConfirmDialog");
    EXPECT_EQ(report["nav_element_name"].StringOr(), "ChestsDeepLink");
}

// The player's step back leads to the screen that a screen was opened from, shown as it was, and from the first to the
// board; a screen opened again from above it, or a plain unload, leaves no way round in a circle.
TEST_F(ViewManagerTest, AScreenOpenedFromAnotherGoesBackToIt) {
    Start();
    NavigationBar& bar = *views().GetNavigationBar();
    // Settles and then compares the active screen's class name. An empty name stands for no screen
    // at all, that is, the board.
    const auto shows = [this](const std::string& screen) {
        Settle();
        return (views().activeScreen() ? std::string(views().activeScreen()->className()) : "") == screen;
    };
    DeepLinkHelper::LoadWorkerScreen();
    DeepLinkHelper::LoadShopScreen("Chests");
    ASSERT_TRUE(shows("ShopScreen"));
    // The worker screen waits behind the shop, so one step back is on record.
    EXPECT_EQ(views().screensBehind(), 1u);

    game().Tap("MenuButton");
    EXPECT_TRUE(shows("WorkerScreen"));
    EXPECT_EQ(bar.selectedButton(), bar.workerButton());
    EXPECT_TRUE(bar.workerButton()->isSelected()) << "its button is the bar's way back again";
    views().LoadScreenByName("MoreScreen");
    ASSERT_TRUE(shows("MoreScreen"));
    game().PressBack();
    EXPECT_TRUE(shows("WorkerScreen"));
    game().Tap("MenuButton");
    EXPECT_TRUE(shows(""));

    // The worker screen is opened, left for the shop and opened again. Going to a screen that is
    // already behind cuts the trail back to it, so the count is 0 and not 2, and one press leads
    // to the board.
    DeepLinkHelper::LoadWorkerScreen();
    DeepLinkHelper::LoadShopScreen();
    DeepLinkHelper::LoadWorkerScreen();
    EXPECT_TRUE(shows("WorkerScreen"));
    EXPECT_EQ(views().screensBehind(), 0u);
    game().PressBack();
    EXPECT_TRUE(shows(""));

    DeepLinkHelper::LoadWorkerScreen();
    DeepLinkHelper::LoadShopScreen();
    // A plain unload forgets the trail as well. The shop opened next therefore leads back to the
    // board and not to the worker screen from before.
    views().UnloadActiveScreen();
    EXPECT_TRUE(shows(""));
    DeepLinkHelper::LoadShopScreen();
    game().PressBack();
    EXPECT_TRUE(shows(""));

    // Shown again with what it was first shown with.
    int shown = 0;
    // The callback is kept with the screen's place in the trail. It runs once on the first load
    // and once more when GoBack() shows the screen again, which makes 2.
    views().LoadScreen<SlowScreen>([&shown](BaseScreen&) { ++shown; });
    Settle();
    views().LoadScreen<MoreScreen>();
    Settle();
    views().GoBack();
    EXPECT_TRUE(shows("SlowScreen"));
    EXPECT_EQ(shown, 2);
}

TEST_F(ViewManagerTest, ALinkPanelKeepsItsActionAndALinkLeavesAWayBack) {
    Start();
    auto* panel = Template::Find("DeepLinkPanel").Instantiate<DeepLinkPanel>(views().canvasPanel()->pointerPanel);
    panel->Populate("WorkerScreen", DeepLinkHelper::LoadWorkerScreen);
    // Populating again without an action must keep the one given before. If the null replaced it,
    // the tap below would open nothing.
    panel->Populate("WorkerScreen", nullptr);
    Settle();
    game().Tap("PointerPanel/DeepLinkPanel/LinkButton");
    Settle();
    ASSERT_TRUE(views().activeScreen());
    EXPECT_EQ(views().activeScreen()->className(), "WorkerScreen");

    game().Tap("MenuButton");
    Settle();
    EXPECT_EQ(views().activeScreen(), nullptr);
}

} // namespace
