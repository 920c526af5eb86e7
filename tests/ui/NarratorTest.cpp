/*
 * Plays narrator dialogs in a running game and checks what is said, who is shown on which side,
 * where the bubble rests and which taps count. The fixture is itself the tutorial that its dialogs
 * talk to: they ask it what is pointed at and report lines and closings to it, so a test reads the
 * outcome from its counters. Tests call Start() first, set anything pointed at before they open a
 * dialog, and then let game time pass before they tap or measure.
 */
#include "engine/input/Input.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "support/InterfaceTest.h"
#include "ui/core/BaseScreen.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"
#include "ui/narrator/NarratorConfirmDialog.h"
#include "ui/narrator/NarratorDialog.h"

using testing::IsSupersetOf;

namespace {

// Adds nothing to its base: the name to read and the list of notices come from the JSON that a
// test files under this type's name.
struct NamedScreen : BaseScreen {};
DESCRIBE(NamedScreen, BaseScreen);

class NarratorTest : public InterfaceTest, public Tracked, public INarratorTutorial {
protected:
    // Only counts, so the total also includes lines that were completed before they were ever
    // shown.
    void CompleteCurrentStep() override { ++steps; }
    std::vector<Ref<Node>> GetPointedTargets() const override { return pointed; }

    // Overwrites the tutorial and the close callback, so whatever a caller puts in those two is
    // lost. Both lead back into the fixture, which must outlive any call to them.
    Ref<NarratorDialog> Narrate(NarratorDialog::Options said) {
        said.tutorial = this;
        said.onCloseCallback = [this] { ++closings; };
        return DialogHelper::DisplayNarratorDialog(std::make_shared<NarratorDialog::Options>(std::move(said)));
    }
    void Tap() { game().TapAt({540, 960}); }
    // Reads the first image under the figure and follows every pointer unchecked, so a narrator
    // with a sprite must already stand on the panel.
    static std::string FaceOf(const NarratorPanel& panel) {
        return panel.narrator()->node().GetComponentInChildren<Image>()->sprite->name;
    }
    // A transform that flips one axis has a negative determinant. The world transform multiplies
    // in the parents' flips, so a label turned back inside a mirrored bubble gives -1 * -1 = 1 and
    // counts as readable.
    static bool Mirrored(const Component& part) { return part.node().worldTransform().determinant() < 0; }

    int steps = 0;
    int closings = 0;
    std::vector<Ref<Node>> pointed;
};

TEST_F(NarratorTest, SaysItsQueueOneTapAtATimeWhileTheGameIsPaused) {
    Start();
    const auto dialog =
        Narrate({.message = "one", .narratorOptions = CommonNarrator::DEFAULT_HAPPY, .pauseGame = true});
    dialog->Queue("two", CommonNarrator::DEFAULT_SAD);
    game().Wait(1);
    // One second in, the line does not accept a tap yet. Half a second more is enough although the
    // time scale is 0, so the dialog cannot be waiting on scaled time.
    Tap();
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(FaceOf(*dialog->narratorPanel), "Narrator_rowan_Happy");

    game().Wait(0.5);
    const Ref<Narrator> figure = dialog->narratorPanel->narrator();
    // The first tap ends "one"; the second meets "two" in the same moment, too early to end it, so
    // the count is 1 and not 2.
    Tap();
    Tap();
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(IsPlaying("UI_Next"));
    game().Wait(1.5);
    EXPECT_THAT(TextsOf(dialog), IsSupersetOf({"two", "Tap to continue"}));
    EXPECT_EQ(dialog->narratorPanel->narrator(), figure);
    EXPECT_EQ(FaceOf(*dialog->narratorPanel), "Narrator_rowan_Sad");

    Tap();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(closings, 1);
    // The Ref turns false when its object is gone: the last tap must close the dialog at once and
    // give the time scale back.
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(NarratorTest, ATapOnWhatTheHandShowsGoesPastTheNarratorWhoseWordsAreThenAllHeard) {
    Start();
    Node& spot = Node::Create("Spot", &views().canvasPanel()->node());
    spot.SetSize({200, 200});
    auto& layer = spot.AddComponent<Canvas>();
    layer.sortingLayer = "UI - Gameboard";
    layer.sortingOrder = 1;
    int clicks = 0;
    auto& button = spot.AddComponent<Button>();
    button.Listen(button.onClick, [&] { ++clicks; });

    // Over the dim, which lets the tap through, and under the bubble and the narrator, which take it unless they make
    // way for what a hand points at: the bubble rises above it, and the narrator steps to the other side.
    const Vec2 dim{540, 1300};
    const Vec2 bubble{540, 700};
    const Vec2 figure{270, 260};
    // In all six rows the last value equals the second: what counts is whether the spot is pointed
    // at, not where it lies.
    for (const auto& [at, isPointed, through] : {std::tuple{dim, true, true},
                                                 {dim, false, false},
                                                 {bubble, true, true},
                                                 {bubble, false, false},
                                                 {figure, true, true},
                                                 {figure, false, false}}) {
        steps = closings = clicks = 0;
        spot.SetWorldPosition(at);
        pointed = isPointed ? std::vector<Ref<Node>>{&spot} : std::vector<Ref<Node>>{};
        const auto dialog = Narrate({.message = "one", .narratorOptions = CommonNarrator::DEFAULT_HAPPY});
        dialog->Queue("two", CommonNarrator::DEFAULT_SAD);
        // The bubble has grown, and "Tap to continue", which is for the bubble alone, is not shown yet.
        game().Wait(0.5);
        const std::string where = fmt::format("at {}, {}pointed", at.y, isPointed ? "" : "not ");
        EXPECT_EQ(Mirrored(*dialog->narratorPanel->narrator()), at == figure && isPointed) << where;
        EXPECT_FALSE(Mirrored(*dialog->messageText)) << where;
        EXPECT_EQ(dialog->messageBackground->worldBounds().Overlaps(spot.worldBounds()), at == bubble && !isPointed)
            << where;
        // A quick finger lifts within the frame in which it came down.
        Input::Current().PressPointer(at);
        Input::Current().ReleasePointer(at);
        game().Step();
        EXPECT_EQ(clicks, through ? 1 : 0) << where;
        // Half a second is too early for an ordinary tap, so an unpointed row stays at 0. A tap on
        // the pointed spot completes the shown line and the queued one together, hence 2.
        EXPECT_EQ(steps, through ? 2 : 0) << where;
        EXPECT_EQ(closings, through ? 1 : 0) << where;
        EXPECT_EQ(dialog == nullptr, through) << where;
        views().CloseAllDialogs();
    }
}

TEST_F(NarratorTest, TheBubbleClearsTheHandThatReachesOutOfWhatItPointsAt) {
    Start();
    // Clear of the bubble, with a hand from below that reaches down into it.
    Node& spot = Node::Create("Spot", &views().canvasPanel()->node());
    spot.SetSize({200, 120});
    spot.AddComponent<Button>();
    spot.SetWorldPosition({540, 920});
    // Only the spot is handed to the dialog. The hand is its child, so the bubble has to clear
    // what hangs on a pointed node as well as the node itself.
    Node& hand = Node::Create("Hand", &spot);
    hand.SetSize({120, 160});
    hand.SetWorldPosition({540, 780});
    pointed = {&spot};
    const auto dialog = Narrate({.message = "one", .narratorOptions = CommonNarrator::DEFAULT_HAPPY});
    game().Wait(0.5);
    EXPECT_FALSE(dialog->messageBackground->worldBounds().Overlaps(hand.worldBounds()));
    EXPECT_FALSE(dialog->messageBackground->worldBounds().Overlaps(spot.worldBounds()));
}

TEST_F(NarratorTest, TheBubbleAndTheNameKeepClearOfTheNoticeOfTheDialogSpokenOver) {
    Start();
    // A notice in the bubble's way, high above the name plate, which stands at the speaker's feet; the button, whose
    // hand reaches down from it, lies below the notice and below the bubble.
    const Ref<ConfirmDialog> beneath = DialogHelper::DisplayConfirmDialog(std::make_shared<ConfirmDialog::Options>());
    Node& notice = Node::Create("Notice", &views().canvasPanel()->node());
    notice.SetSize({900, 100});
    notice.SetWorldPosition({540, 600});
    beneath->notices = {&notice};
    Node& spot = Node::Create("Spot", &views().canvasPanel()->node());
    spot.SetSize({300, 100});
    spot.AddComponent<Button>();
    Node& hand = Node::Create("Hand", &spot);
    hand.SetSize({120, 160});
    Settle();

    // Filled by the first row, with no notice and nothing pointed at, as the height of an
    // undisturbed bubble. That row has to stay first.
    std::optional<float> bubbleBottom;
    for (const auto& [noticed, spotY, nameShown] : {std::tuple{false, 0.f, true},
                                                    {true, 0.f, true},
                                                    {true, 420.f, true},
                                                    {false, 420.f, true},
                                                    // over the name plate, which steps aside with the narrator
                                                    {false, 80.f, false}}) {
        notice.SetActive(noticed);
        spot.SetWorldPosition({540, spotY});
        // Always 120 below the spot: 300 for a spot at 420, -40 for one at 80. A spotY of 0 means
        // that nothing is pointed at.
        hand.SetWorldPosition({540, spotY - 120});
        pointed = spotY > 0 ? std::vector<Ref<Node>>{&spot} : std::vector<Ref<Node>>{};
        const auto dialog = Narrate({.message = "one", .narratorOptions = CommonNarrator::DEFAULT_HAPPY});
        game().Wait(0.5);
        const std::string where = fmt::format("{}noticed, spot at {}", noticed ? "" : "not ", spotY);
        const Rect bubble = dialog->messageBackground->worldBounds();
        if (!bubbleBottom)
            bubbleBottom = bubble.min().y;
        // With a notice, the bubble stands on its top edge plus the margin, whether or not a
        // button is pointed at below. Without one it keeps its undisturbed height, even with a
        // spot at 420.
        if (noticed)
            EXPECT_FLOAT_EQ(bubble.min().y, notice.worldBounds().max().y + NarratorDialog::BUBBLE_MARGIN) << where;
        else
            EXPECT_FLOAT_EQ(bubble.min().y, *bubbleBottom) << where;
        if (!pointed.empty())
            EXPECT_FALSE(bubble.Overlaps(spot.worldBounds()) || bubble.Overlaps(hand.worldBounds())) << where;
        EXPECT_EQ(dialog->narratorPanel->narratorNameContainer->activeInHierarchy(), nameShown) << where;
        dialog->Close(true);
        Settle();
    }
    // Not beneath the narrator, it is not spoken over.
    notice.SetActive(true);
    // The notice is active and nothing is pointed at, so only the new confirm dialog, now between
    // the narrator and the owner of the notice, can explain why the bubble stays at its usual
    // height.
    pointed.clear();
    DialogHelper::DisplayConfirmDialog(std::make_shared<ConfirmDialog::Options>());
    const auto dialog = Narrate({.message = "one", .narratorOptions = CommonNarrator::DEFAULT_HAPPY});
    game().Wait(0.5);
    EXPECT_FLOAT_EQ(dialog->messageBackground->worldBounds().min().y, *bubbleBottom);
}

TEST_F(NarratorTest, OverAScreenTheBubbleKeepsClearOfTheNameThatTheScreenGivesToRead) {
    // The screen's name stands where the bubble would, as the homebase's does in landscape.
    files["views/NamedScreen.json"] = R"({"anchor": "stretch", "NamedScreen": {"notices": ["#Name"]},
        "children": [{"name": "Name", "anchor": "bottom", "position": [0, 560], "size": [900, 100]}]})";
    Start();
    const auto bubbleBottom = [this] {
        const auto spoken = Narrate({.message = "one", .narratorOptions = CommonNarrator::DEFAULT_HAPPY});
        game().Wait(0.5);
        const float bottom = spoken->messageBackground->worldBounds().min().y;
        spoken->Close(true);
        Settle();
        return bottom;
    };
    const float onTheBoard = bubbleBottom();

    views().LoadScreen<NamedScreen>();
    Settle();
    ASSERT_EQ(views().activeScreen()->notices.size(), 1u);
    const Node* name = views().activeScreen()->notices.front().get();
    ASSERT_NE(name, nullptr);
    // Proves the setup: the name must cover a point 50 above the bubble's usual lower edge, or
    // there would be nothing to avoid.
    ASSERT_TRUE(name->worldBounds().Contains({540, onTheBoard + 50})) << "in the bubble's way";
    EXPECT_FLOAT_EQ(bubbleBottom(), name->worldBounds().max().y + NarratorDialog::BUBBLE_MARGIN);

    // Over a dialog on the screen, the dialog is what is spoken over.
    DialogHelper::DisplayConfirmDialog(std::make_shared<ConfirmDialog::Options>());
    Settle();
    EXPECT_FLOAT_EQ(bubbleBottom(), onTheBoard);
}

TEST_F(NarratorTest, TheWordsStayInsideTheBubbleInEveryFrameOfEveryLine) {
    Start();
    const auto dialog = Narrate({.message = "A short line.", .narratorOptions = CommonNarrator::DEFAULT_HAPPY});
    // The long line is another speaker's, who takes the other side with the bubble mirrored.
    dialog->Queue("A line long enough to wrap over three or four lines of the bubble, so that the bubble must grow "
                  "taller than it was for the short one before it, and at once.",
                  CommonNarrator::MARTA_ANGRY);
    dialog->Queue("And short again.", CommonNarrator::DEFAULT_HAPPY);
    const auto inside = [](const Rect& outer, const Rect& inner) {
        // Half a unit for rounding: against a left edge at 100, text starting at 99.6 passes and
        // at 99.4 fails.
        constexpr float slack = 0.5f;
        return inner.min().x >= outer.min().x - slack && inner.min().y >= outer.min().y - slack &&
               inner.max().x <= outer.max().x + slack && inner.max().y <= outer.max().y + slack;
    };
    game().Step();
    for (int line = 0; line < 3; ++line) {
        // From the frame in which the line is set, through the bubble's growth, to the tap that may end it.
        for (int frame = 0; frame < 90; game().Step(), ++frame) {
            // The step sits in the loop's head, so the frame left by the last tap is measured
            // before time moves on. After a failure the break skips the remaining frames, and the
            // tap below may come too early for its line.
            Label& words = *dialog->messageText;
            const Rect text = words.node().worldTransform().Bounds(words.TextRect());
            if (!inside(dialog->messageBackground->worldBounds(), text)) {
                ADD_FAILURE() << "line " << line << " outside its bubble from frame " << frame;
                break;
            }
        }
        EXPECT_FALSE(dialog->messageText->Overflows()) << "line " << line;
        Tap();
    }
    EXPECT_FALSE(dialog);
}

TEST_F(NarratorTest, AnotherSpeakerTakesTheOtherSideAndTheWordsStayReadable) {
    Start();
    // The sides must come out the same with the tween and without it. The second speaker stands
    // mirrored and the third does not, so each new speaker changes the side.
    for (const bool tween : {true, false}) {
        const auto dialog = Narrate({.message = "one",
                                     .narratorOptions = CommonNarrator::DEFAULT_NEUTRAL,
                                     .dismissDelay = false,
                                     .tween = tween});
        dialog->Queue("two", CommonNarrator::MARTA_ANGRY);
        dialog->Queue("three", CommonNarrator::PIP_NEUTRAL);
        for (const auto& [voice, mirrored] : {std::pair{"Narrator_marta", true}, {"Narrator_pip", false}}) {
            Settle();
            Tap();
            game().Step(2);
            EXPECT_TRUE(IsPlaying(voice));
            Settle();
            EXPECT_EQ(Mirrored(*dialog->narratorPanel->narrator()), mirrored);
            EXPECT_FALSE(Mirrored(*dialog->messageText));
            EXPECT_FALSE(Mirrored(*dialog->narratorPanel->narratorNameText));
        }
        views().CloseAllDialogs();
    }
}

TEST_F(NarratorTest, AnAlertFallsBackOnTheDefaultNarratorWhoseFigureIsReused) {
    Start();
    // Kept past the closing of its dialog. The second alert names no narrator, so it falls back on
    // the default one and finds the same object, now with a neutral face.
    const Ref<Narrator> figure =
        DialogHelper::DisplayNarratorAlertDialog("a", CommonNarrator::DEFAULT_ANGRY)->narratorPanel->narrator();
    Settle();
    views().CloseAllDialogs();
    const Ref<NarratorConfirmDialog> dialog = DialogHelper::DisplayNarratorAlertDialog("b");
    Settle();
    EXPECT_EQ(dialog->narratorPanel->narrator(), figure);
    EXPECT_EQ(FaceOf(*dialog->narratorPanel), "Narrator_rowan_Neutral");

    game().scene().Reload(); // the pool goes together with the dialog
    game().WaitUntilReady();
    // The reload destroys the pooled figure too, so a Ref to it must turn false and not keep
    // pointing into the old scene.
    EXPECT_FALSE(figure);
}

} // namespace
