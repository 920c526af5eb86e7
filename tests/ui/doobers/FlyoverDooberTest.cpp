/*
 * Sends birds across the board and checks taps, fades, removals, pooling and drawing order against
 * the clock. A flight with the test's bird lands 4.2 s after it is sent and its batch ends at 5 s.
 * A landed bird's object is handed out again for the next flight, so several cases start a second
 * flight while something timed for the first is still due. The fixture's listeners collect clicked
 * birds and ended batches, and Fly() starts a flight.
 */
#include "content/assets/PrefabManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "progression/prestige/PrestigeManager.h"
#include "support/GameTest.h"
#include "ui/core/BaseScreen.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/doobers/DooberPanel.h"
#include "ui/doobers/IDooberTarget.h"
#include "ui/doobers/InteractableDoober.h"

namespace {

// Offers itself as the target for "Seeds" and returns null for other names, which leaves those
// doobers to look elsewhere.
struct Nest : Component, IDooberTarget {
    Node* TryGetDooberTarget(std::string_view name) override { return name == "Seeds" ? &node() : nullptr; }
};
DESCRIBE(Nest, Component);

struct CoveringScreen : BaseScreen {};
DESCRIBE(CoveringScreen, BaseScreen);

// A bird that takes 4 s to cross, so that its batch ends 0.8 s after it has landed.
constexpr const char* BIRD =
    R"({"InteractableDoober": {"button": "#Hit", "clickPFX": "#Puff", "skeletonGraphic": "#Body",
      "sortingLayerName": "UI - Dialog", "options": {"tweenUpTime": 4}},
    "Canvas": {"overrideSorting": false},
    "children": [
      {"name": "Body", "Image": {"solid": true, "color": "#ffffffcc"},
       "Animator": {"controller": {"parameters": {"clicked": false}, "states": {"Fly": {}}}}},
      {"name": "Hit", "size": [160, 160], "Button": {"onClick": "InteractableDoober.OnClick"}},
      {"name": "Puff", "active": false, "ParticleSystem": {"burst": 3}}]})";

class FlyoverDooberTest : public GameTest, public Tracked {
protected:
    FlyoverDooberTest() {
        // No offer of the game's own sends a pigeon meanwhile.
        SetConfig("AdHocRewardConfig", R"({"offers": []})");
        files["views/Bird.json"] = BIRD;
        files["views/Nest.json"] = R"({"Nest": {}})";
        files["views/CoveringScreen.json"] = R"({"CoveringScreen": {}})";
        Launch();
        // An open dialog holds birds still on their path, so one left over from the launch would
        // upset all the timings below.
        views().CloseAllDialogs();
        // Ties the key "Bird" to the template of that name. This has to happen before the first
        // flyover asks for the key.
        PrefabManager::instance().LoadCSV("Key,Value\nBird,Bird\n");
        Listen(InteractableDoober::dooberClicked, [this](InteractableDoober& bird) { clicks.push_back(&bird); });
        // The icon is null when the bird has already landed by the time its batch ends, so the
        // list can hold null entries.
        Listen(DooberPanel::dooberFlyoverAnimationEndedEvent, [this](Node* icon) { ended.push_back(icon); });
    }

    static ViewManager& views() { return ViewManager::instance(); }
    static std::vector<InteractableDoober*> Birds() {
        return views().canvasPanel()->node().GetComponentsInChildren<InteractableDoober>();
    }
    // Meant for a moment when no other bird is out: the count is checked to be exactly 1 and the
    // first bird found is returned. The step is needed because the bird is looked up one frame
    // after it was requested.
    InteractableDoober& Fly() {
        views().AddFlyoverDoobers("Bird", 1, nullptr);
        game().Step();
        EXPECT_EQ(Birds().size(), 1u);
        return *Ref(Birds().at(0));
    }

    std::vector<InteractableDoober*> clicks;
    std::vector<Node*> ended;
};

TEST_F(FlyoverDooberTest, ATapAnimatesAndTellsOnce) {
    InteractableDoober& bird = Fly();
    // Over the board by then.
    game().Wait(3.4);
    // Holds the bird in place. The waits below add up to 4.8 s from the start, and without the
    // pause it would land at 4.2 s.
    bird.moveTween.SetPaused(true);
    game().Tap("Hit");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], &bird);
    EXPECT_TRUE(bird.node().FindChild("Body")->GetComponent<Animator>()->GetBool("clicked"));
    EXPECT_TRUE(bird.clickPFX->node().activeSelf());

    // The fade waits 1 s and then runs for 1 s. At 0.9 s the alpha is still the template's own, cc
    // or 204 / 255 = 0.8; at 1.4 s it lies between that and 0.
    bird.FadeDooberTo(0, 1, 1);
    game().Wait(0.9);
    EXPECT_FLOAT_EQ(bird.skeletonGraphic->color.a, 0.8f);
    game().Wait(0.5);
    EXPECT_GT(bird.skeletonGraphic->color.a, 0);
    EXPECT_LT(bird.skeletonGraphic->color.a, 0.8f);
}

TEST_F(FlyoverDooberTest, APooledBirdFliesAgainAsNew) {
    const Ref<InteractableDoober> first = &Fly();
    // Changes whatever a flight can leave behind: the click, the button and the alpha. The 6 s
    // that follow reach past the end of the batch at 5 s.
    first->OnClick();
    first->button->interactable = false;
    first->FadeDooberTo(0, 0.5f, 0);
    game().Wait(6);
    EXPECT_TRUE(Birds().empty());

    InteractableDoober& again = Fly();
    // The same address proves that the bird came from the pool, without which the checks below
    // would say nothing about resetting.
    EXPECT_EQ(&again, first.get());
    EXPECT_FALSE(again.clicked());
    EXPECT_TRUE(again.button->interactable);
    EXPECT_FLOAT_EQ(again.skeletonGraphic->color.a, 0.8f);
    EXPECT_FALSE(again.clickPFX->node().activeSelf());
    EXPECT_FALSE(again.node().FindChild("Body")->GetComponent<Animator>()->GetBool("clicked"));
}

TEST_F(FlyoverDooberTest, AFadeStillToComeWhenABirdLandsLeavesTheBirdThatTakesItsIconAlone) {
    const Ref<InteractableDoober> first = &Fly();
    game().Wait(3.5);
    first->OnClick();
    // It lands at 4.2 s, before this fade has begun.
    first->FadeDooberTo(0, 1, 1);
    game().Wait(1);
    ASSERT_TRUE(Birds().empty());
    // The first bird's fade was due at about 4.5 s, just as this flight begins on the same icon.
    // After 2 s more that fade would be long finished, so an untouched 0.8 shows that it was
    // dropped.
    const Ref<InteractableDoober> second = &Fly();
    ASSERT_EQ(second.get(), first.get());
    game().Wait(2);
    EXPECT_FLOAT_EQ(second->skeletonGraphic->color.a, 0.8f);
}

TEST_F(FlyoverDooberTest, OnlyFlyoverBatchesEndAsFlyovers) {
    Template::Find("Nest").Instantiate(&views().canvasPanel()->node());
    // Two ordinary doobers fly to the nest. Their end must not be reported by the flyover event.
    views().AddDoobers({"Seeds", nullptr, 2});
    game().Wait(3);
    EXPECT_TRUE(ended.empty());

    // A tapped bird whose end comes while it is still out leaves at once, and only at its own end.
    InteractableDoober& untapped = Fly();
    const Node* icon = &untapped.node();
    // Paused, the bird cannot land, so its batch ends at 5 s while it is still out. That end
    // reports its icon but leaves the untapped bird where it is.
    untapped.moveTween.SetPaused(true);
    game().Wait(1);
    // Sent directly and not through Fly(), which expects a single bird. This one starts about 1 s
    // after the first, so its batch ends at about 6 s.
    views().AddFlyoverDoobers("Bird", 1, nullptr);
    game().Step();
    const Ref<InteractableDoober> tapped = Birds().at(1);
    tapped->moveTween.SetPaused(true);
    tapped->OnClick();
    // Now some 5 s have passed: the first batch has ended and the second has not, so both birds
    // are still there even though one was tapped.
    game().Wait(4);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], icon);
    EXPECT_EQ(Birds().size(), 2u);
    game().Wait(1);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_FALSE(tapped);
    EXPECT_EQ(Birds().size(), 1u) << "untapped, it stays";
}

TEST_F(FlyoverDooberTest, TheEndOfAnEarlierFlightLeavesTheBirdThatTookItsIconAlone) {
    const Ref<InteractableDoober> first = &Fly();
    // It lands at 4.2 s, and its batch ends at 5 s.
    game().Wait(4.5);
    ASSERT_TRUE(Birds().empty());
    const Ref<InteractableDoober> second = &Fly();
    ASSERT_EQ(second.get(), first.get());
    // The tap makes this bird one that leaves when its batch ends. The end of the first batch, at
    // 5 s, falls into the 0.6 s below and must not be taken for its own.
    second->OnClick();
    game().Wait(0.6);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], nullptr);
    EXPECT_TRUE(second);
    EXPECT_EQ(views().GetNumInteractableDoobersOnScreen(), 1);
}

TEST_F(FlyoverDooberTest, ARemovalTimedForAnEarlierFlightLeavesTheBirdThatTookItsIconAlone) {
    const Ref<InteractableDoober> first = &Fly();
    first->OnClick();
    // Due 10 s after the first flight began. The second takes over the icon at 4.5 s, and the 6 s
    // wait below reaches 10.5 s, just past that moment.
    first->RemoveAfter(10);
    game().Wait(4.5);
    const Ref<InteractableDoober> second = &Fly();
    ASSERT_EQ(second.get(), first.get());
    second->moveTween.SetPaused(true);
    game().Wait(6);
    ASSERT_TRUE(second);

    // A removal asked for during the current flight does take effect, so the earlier one was
    // ignored for belonging to another flight.
    second->RemoveAfter(1);
    game().Wait(1.1);
    EXPECT_FALSE(second);
}

TEST_F(FlyoverDooberTest, ABirdSentWhileADialogIsOpenWaitsOnItsPathUntilItCloses) {
    ConfirmDialog* dialog = DialogHelper::DisplayAlertDialog("Wait", "for it", [] {});
    game().Wait(0.5);
    InteractableDoober& bird = Fly();
    // Gives the bird time to take its place on the path before that place is noted.
    game().Wait(0.5);
    const Vec2 place = bird.node().position();
    game().Wait(2);
    EXPECT_EQ(bird.node().position(), place);
    dialog->Close();
    game().Wait(1);
    EXPECT_NE(bird.node().position(), place);
}

TEST_F(FlyoverDooberTest, APrestigeRemovesABirdInFlight) {
    const Ref<InteractableDoober> bird = &Fly();
    // The event removes the bird within a frame, and the removal must not be reported as a click.
    PrestigeManager::onPrestigeEvent();
    game().Step();
    EXPECT_FALSE(bird);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FlyoverDooberTest, ABirdIsDrawnUnderTheScreenThatCoversTheBoard) {
    InteractableDoober& bird = Fly();
    const Canvas& canvas = *bird.node().GetComponent<Canvas>();
    // The template turns the override off, so the bird itself must have switched it on for its
    // sorting layer to count.
    EXPECT_TRUE(canvas.overrideSorting);
    EXPECT_EQ(canvas.sortingLayer, "UI - Dialog");
    views().LoadScreen<CoveringScreen>();
    game().Wait(0.5);
    EXPECT_EQ(canvas.sortingLayer, InteractableDoober::GAMEBOARD_CANVAS_SORTING);
    views().UnloadActiveScreen();
    game().Wait(0.5);
    EXPECT_EQ(canvas.sortingLayer, "UI - Dialog");

    views().LoadScreen<CoveringScreen>();
    game().Wait(0.5);
    // The first part moved a bird that was already flying. This one is sent with the screen up and
    // must start on the lower layer.
    views().AddFlyoverDoobers("Bird", 1, nullptr);
    game().Step(2);
    for (const InteractableDoober* each : Birds())
        EXPECT_EQ(each->node().GetComponent<Canvas>()->sortingLayer, InteractableDoober::GAMEBOARD_CANVAS_SORTING);
}

} // namespace
