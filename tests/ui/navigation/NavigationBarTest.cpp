/*
 * Taps through a navigation bar whose buttons are test doubles, then checks the animation
 * controllers behind it, and last the back key on the game's own bar. The bar's animator state
 * names its pose, so most cases compare that name or ask IsOpen(). Toggles are ignored while the
 * bar moves, which is why taps are followed by a wait.
 */
#include "ui/navigation/NavigationBar.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "production/investments/InvestmentManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/WorkerCardReward.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/DooberPanel.h"

namespace {

using Answer = BaseNavigationButton::Highlight;

struct StallScreen : BaseScreen {};
DESCRIBE(StallScreen, BaseScreen);

// A button whose role and highlight answer the test can set. Selecting it runs the base class
// first and then loads StallScreen, so a loaded screen shows that the selection went through.
struct StallButton : BaseNavigationButton {
    NavigationRole role() const override { return place; }
    Highlight TryHighlight() override { return answer; }
    void Select() override {
        BaseNavigationButton::Select();
        ViewManager::instance().LoadScreen<StallScreen>();
    }

    NavigationRole place = NavigationRole::None;
    // NotMine passes the question on to the next button, Nobody ends it with no highlight, and
    // Mine claims it. The highlight case below runs through all three.
    Highlight answer = Highlight::NotMine;
};
// The bar's JSON sets place by this name. The answer is not listed here and is changed from code.
DESCRIBE(StallButton, BaseNavigationButton, place);

class NavigationBarTest : public GameTest, public Tracked {
protected:
    NavigationBarTest() {
        files["views/StallScreen.json"] = R"({"StallScreen": {}})";
        files["views/StallBar.json"] =
            R"({"Canvas": {"sortingLayer": "UI - Overlay", "sortingOrder": 99}, "Animator": {},
            "NavigationBar": {"shape": {"highlightOffset": [-200, 0]}}, "children": [
            {"name": "Hands", "template": "NavigationButton", "StallButton": {"place": "Worker"}},
            {"name": "Wares", "template": "NavigationButton", "StallButton": {"place": "Shop"}},
            {"name": "Hub", "Button": {"onClick": "MenuNavigationButton.OnClick"}, "MenuNavigationButton": {},
             "children": [{"name": "BackIcon"}]}]})";
        Launch();
        PassTheSaleAnnouncement();
        // The bar is a second one beside the game's own, placed right under the canvas panel. It
        // is populated before the first step, so it never runs a frame without its buttons set up.
        bar = Template::Find("StallBar").Instantiate<NavigationBar>(&ViewManager::instance().canvasPanel()->node());
        bar->Populate(true);
        game().Step();
    }

    // Waits out the bar's movement. A second tap sent too early would fall into it and be ignored.
    void Tap(const std::string& name) {
        game().Tap(name);
        game().Wait(0.5);
    }
    std::string state() const { return std::string(bar->node().GetComponent<Animator>()->currentState()); }
    StallButton& button(const char* name) const { return *bar->node().FindChild(name)->GetComponent<StallButton>(); }
    bool showsBack() const { return bar->node().FindDescendant("BackIcon")->activeSelf(); }

    Ref<NavigationBar> bar;
};

TEST_F(NavigationBarTest, OpensAScreenAndLeadsBack) {
    int clicks = 0;
    Listen(bar->navigationBarClickDelegates, [&] { ++clicks; });
    // A closed bar keeps its buttons out of reach, so the tap throws. It does not count as a click
    // either: the 3 at the end are Hub, Wares and Hub.
    EXPECT_THROW(game().Tap("Wares"), PlaytestError);
    Tap("Hub");
    EXPECT_EQ(state(), "Open_NoEvent_NoHomebase");
    // The shop stands to the left of the workers in the open menu, though the template lists it
    // after them.
    EXPECT_LT(button("Wares").node().position().x, button("Hands").node().position().x);

    Tap("Wares");
    EXPECT_EQ(state(), "Closed");
    EXPECT_TRUE(ViewManager::instance().activeScreen());
    EXPECT_TRUE(showsBack());
    // With a screen open, the same button leads back and does not open the menu.
    Tap("Hub");
    EXPECT_FALSE(ViewManager::instance().activeScreen());
    EXPECT_FALSE(showsBack());
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_EQ(clicks, 3);
}

TEST_F(NavigationBarTest, OpensAtTheFirstTapAfterTheBackKeyLeftAScreen) {
    Tap("Hub");
    Tap("Wares");
    game().PressBack();
    game().Wait(0.5);
    // The back key took the screen away without the bar being tapped. Had the bar kept its way
    // back, this tap would be spent on it and the menu would stay closed.
    Tap("Hub");
    EXPECT_TRUE(bar->IsOpen());
}

// A tutorial may hide the bar as the screen that its button opens loads, and give it back later: it comes back closed.
TEST_F(NavigationBarTest, ABarHiddenByTheScreenItOpensComesBackClosed) {
    // Hides the bar in the middle of its own closing, as its button's screen loads. The animation
    // cannot finish then, yet the bar must already count as closed.
    Listen(ViewManager::screenLoadedEvent, [this](BaseScreen&) { bar->node().SetActive(false); });
    Tap("Hub");
    Tap("Wares");
    ASSERT_TRUE(ViewManager::instance().activeScreen());
    EXPECT_FALSE(bar->IsOpen());
    bar->node().SetActive(true);
    // Closing a bar that is closed must change nothing, in the flag or in the pose.
    bar->CloseIfOpen();
    game().Wait(0.5);
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_EQ(state(), "Closed");
}

TEST_F(NavigationBarTest, IgnoresTogglesWhileItMovesAndClosesWhenTheCardsHaveLanded) {
    bar->ToggleMenu();
    // Comes while the first toggle is still moving the bar. If it were obeyed, the menu would be
    // closed again after the wait.
    bar->ToggleMenu();
    game().Wait(0.5);
    // Points landing do not concern the bar. The end of the worker cards closes it, as they fly to
    // the worker button inside it.
    DooberPanel::dooberAnimationEndedEvent(DooberName::POINTS);
    EXPECT_TRUE(bar->IsOpen());
    EXPECT_EQ(bar->TryGetDooberTarget(DooberName::WORKER_CARDS), &button("Hands").node());
    DooberPanel::dooberAnimationEndedEvent(DooberName::WORKER_CARDS);
    EXPECT_FALSE(bar->IsOpen());
}

TEST_F(NavigationBarTest, OpensForAPurchaseThatGivesCards) {
    // The same event twice with different rewards: a plain resource leaves the bar closed, and a
    // worker card opens it so that the card has somewhere to land.
    InvestmentManager::investmentPurchasedEvent("Nowhere", {std::make_shared<ResourceReward>("Points", 1)}, false,
                                                false);
    EXPECT_FALSE(bar->IsOpen());
    InvestmentManager::investmentPurchasedEvent("Nowhere", {std::make_shared<WorkerCardReward>("Ann", 1)}, false,
                                                false);
    EXPECT_TRUE(bar->IsOpen());
}

TEST_F(NavigationBarTest, TheShopComesBeforeTheWorkersInTheHighlight) {
    button("Hands").answer = Answer::Mine;
    // The worker button claims the highlight in all three rounds, and the shop's answer decides
    // whether it gets it. With Nobody the shop stops the question, and neither button is lit.
    for (const auto& [shop, expected] : {std::pair(Answer::NotMine, "Closed_HighlightWorkerButton"),
                                         {Answer::Nobody, "Closed"},
                                         {Answer::Mine, "Closed_HighlightShopButton"}}) {
        button("Wares").answer = shop;
        // The bar asks its buttons at intervals, so the wait covers one whole interval and a
        // little more.
        game().Wait(NavigationBar::UPDATE_INTERVAL + 0.1);
        EXPECT_EQ(state(), expected);
    }

    // The shop is still highlighted from the last round, which makes it tappable on the closed
    // bar. Such a tap opens the menu and loads no screen.
    Tap("Wares");
    EXPECT_TRUE(bar->IsOpen());
    EXPECT_FALSE(ViewManager::instance().activeScreen());
    game().Wait(10);
    EXPECT_THAT(AnalyticsEvents("nav_actions"), testing::Contains(testing::Truly([](const Json& event) {
                    return event.Dump().find("DynamicNavRadial") != std::string::npos;
                })));
}

TEST(NavigationMenuTest, EveryMoveEndsInItsPose) {
    using namespace NavigationMenu;
    // A default shape with a map button alone. The loops then try each mode with each highlight.
    const auto controller = MakeController({}, {{NavigationRole::Map, "Map"}});
    for (const auto& mode : EnumEntries(Mode()))
        for (const auto& highlight : EnumEntries(Highlight())) {
            // Builds the state's name from the three values and looks up its index, the form in
            // which transitions name their goal.
            const auto find = [&](Animation animation) {
                return controller->FindState(GetAnimationName(animation, mode.value, highlight.value));
            };
            const auto& expand = controller->states.at(find(Animation::Expand));
            EXPECT_EQ(expand.transitions.at(0).to, find(Animation::Open));
            EXPECT_EQ(controller->states.at(find(Animation::Contract)).transitions.at(0).to, find(Animation::Closed));
            // Relies on the map's visibility being the last track of the state: a final key of 1
            // means shown. The two modes without a map must end at another value.
            const bool mapShown = expand.tracks.back().keys.back().value.number() == 1;
            EXPECT_EQ(mapShown, mode.value != Mode::NoMap && mode.value != Mode::NoMap_NoHomebase) << expand.name;
        }
}

TEST(NavigationMenuTest, EachShapeAndSetOfButtonsHasItsOwnController) {
    using namespace NavigationMenu;
    // Counts what a controller animates: four targets for each button, so 4 and 8, and four more
    // for a backdrop, which makes 12.
    const auto targets = [](const Shape& shape, std::vector<Entry> entries) {
        return MakeController(shape, std::move(entries))->targets.size();
    };
    const std::vector<Entry> map = {{NavigationRole::Map, "Map"}};
    const std::vector<Entry> mapAndShop = {{NavigationRole::Shop, "Shop"}, {NavigationRole::Map, "Map"}};
    EXPECT_EQ(targets({}, map), 4u);
    EXPECT_EQ(targets({}, mapAndShop), 8u);
    EXPECT_EQ(targets({.backdrop = "Shade"}, mapAndShop), 12u);
    // Asked again after the others, the first menu still has its 4, so the later controllers did
    // not replace it.
    EXPECT_EQ(targets({}, map), 4u);

    // The same buttons in another order make the same menu; another shape moves them otherwise.
    const Shape wide{.radius = 500};
    // Equal results mean that one shared controller is handed out, whatever the order of the
    // entries.
    EXPECT_EQ(MakeController(wide, mapAndShop), MakeController(wide, {mapAndShop.rbegin(), mapAndShop.rend()}));
    // Takes the last key of the first track in the open pose, where the movement ends. A radius of
    // 500 must put it elsewhere than the default shape does.
    const auto openOffset = [](const AnimatorController& controller) {
        const auto& open = controller.states.at(controller.FindState("Open"));
        return open.tracks.at(0).keys.back().value.vector();
    };
    EXPECT_NE(openOffset(*MakeController(wide, map)), openOffset(*MakeController({}, map)));
}

} // namespace

namespace {

// Uses the bar that the game sets up itself, with none of the test buttons above.
class BackKeyTest : public GameTest {};

TEST_F(BackKeyTest, TheBackKeyClosesTheOpenMenuBeforeItAsksToQuit) {
    Launch();
    PassTheSaleAnnouncement();
    ViewManager& views = ViewManager::instance();
    NavigationBar* bar = views.GetNavigationBar();
    ASSERT_NE(bar, nullptr);
    bar->ToggleMenu();
    game().Wait(0.5);
    ASSERT_TRUE(bar->IsOpen());

    // The first press is used up by closing the menu. The next one finds nothing open and brings
    // up the question.
    game().Run("key escape");
    game().Wait(0.5);
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_EQ(views.activeDialog(), nullptr) << "nothing asks to quit while the menu closes";

    game().Run("key escape");
    game().Wait(0.5);
    ASSERT_NE(views.activeDialog(), nullptr);
    EXPECT_EQ(views.activeDialog()->className(), "ConfirmDialog") << "then the game asks whether to quit";
}

} // namespace
