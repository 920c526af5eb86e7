/*
 * Checks the dialog stack inside a running game. Dialogs are stacked through `views()` or the
 * `DialogHelper` facade, then tapped or closed, and the outcome is read from nodes, logs and the
 * shared `story`. The hooks of `StoryDialog` and the callbacks from `Telling` write to that one
 * list, so its order shows how they interleave; `Told` lets the game settle and empties it, so
 * each expectation covers what happened since the last. Tests that need another platform or other
 * view files set them before `Start`.
 */
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "progression/prestige/views/PrestigeConfirmDialog.h"
#include "rewards/ResourceReward.h"
#include "rewards/views/RewardCell.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "support/InterfaceTest.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogPanel.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

// Outlives each test, which is why the fixture's constructor clears it.
std::vector<std::string> story;

/// Tells `story` what happens to it.
class StoryDialog : public BaseDialog {
public:
    // `Stack` sets the name after the dialog has been stacked, so a dialog that opens within that
    // very call still reports itself as "?".
    std::string name = "?";
    Action whileClosing;

private:
    void OnOpened() override { story.push_back(name + " opened"); }
    void OnUnstacked() override { story.push_back(name + " unstacked"); }
    void OnHidden() override {
        story.push_back(name + " hidden");
        BaseDialog::OnHidden();
    }
    void OnClosed() override {
        story.push_back(name + " closed");
        // Runs before the base class has done its part of the closing; a callback that throws
        // skips `BaseDialog::OnClosed` altogether.
        if (whileClosing)
            whileClosing();
        BaseDialog::OnClosed();
    }
};
DESCRIBE(StoryDialog, BaseDialog);

class DialogTest : public InterfaceTest {
protected:
    DialogTest() {
        story.clear();
        files["views/StoryDialog.json"] = R"({"template": "FramedDialog", "StoryDialog": {}})";
    }

    // Needs a template that loads: `StackDialog` returns null without one, and the name is written
    // through the pointer unchecked.
    static Ref<StoryDialog> Stack(std::string name, bool hideCurrent = false) {
        auto* dialog = views().StackDialog<StoryDialog>(hideCurrent);
        dialog->name = std::move(name);
        return dialog;
    }
    // Settling comes first, so that hooks waiting for the end of a tween are in the list before it
    // is taken.
    std::vector<std::string> Told() {
        Settle();
        return std::exchange(story, {});
    }
    // Makes new options for each call, because the facade may write into the ones it is given.
    // Each button leaves its own word, so a wrong or second answer shows in the story.
    static std::shared_ptr<ConfirmDialog::Options> Telling() {
        auto options = std::make_shared<ConfirmDialog::Options>();
        options->cancelButtonVisible = options->closeButtonVisible = true;
        options->acceptButtonCallback = [] { story.push_back("accept"); };
        options->cancelButtonCallback = [] { story.push_back("cancel"); };
        options->closeButtonCallback = [] { story.push_back("close"); };
        return options;
    }
    static DialogPanel& panel() { return *views().canvasPanel()->dialogPanel; }

    // A point beside the dialogs, where a tap lands on the background behind them.
    static constexpr Vec2 BACKGROUND{540, 40};
};

TEST_F(DialogTest, CoveredDialogsAreUnstackedAndHiddenOnesOpenAgain) {
    Start();
    const auto a = Stack("a");
    EXPECT_TRUE(IsPlaying("UI_DialogShow"));
    EXPECT_THAT(Told(), ElementsAre("a opened"));
    const auto b = Stack("b");
    EXPECT_THAT(Told(), ElementsAre("b opened"));
    // Hiding touches just the dialog on top: `b` goes, while `a`, merely covered by `b`, stays
    // active.
    Stack("c", true);
    EXPECT_THAT(Told(), ElementsAre("b hidden", "c opened"));
    EXPECT_TRUE(a->node().activeInHierarchy());
    EXPECT_FALSE(b->node().activeInHierarchy());

    game().Tap("CloseButton");
    // What comes back to the top depends on how it was left: the hidden `b` opens again, whereas
    // `a`, covered but never hidden, is told further down that it is unstacked.
    EXPECT_THAT(Told(), ElementsAre("c closed", "b opened"));
    // Opening again must put `b` back above `a` among the siblings, or it would be drawn beneath
    // it.
    EXPECT_GT(b->root().siblingIndex(), a->root().siblingIndex());
    game().TapAt(BACKGROUND);
    EXPECT_THAT(Told(), ElementsAre("b closed", "a unstacked"));
    a->Close();
    EXPECT_THAT(Told(), ElementsAre("a closed"));
    EXPECT_FALSE(panel().node().activeSelf());
}

TEST_F(DialogTest, ChangesOfMindDuringATweenLeaveASoundStack) {
    Start();
    const auto a = Stack("a");
    Told();
    // Closes at once, before either tween has run its course: `brief` never reports opening and
    // `a` never reports being hidden. Still `a` must end up active and at full scale, not stuck at
    // a size from the middle of a tween.
    Stack("brief", true)->Close(true);
    EXPECT_THAT(Told(), ElementsAre("brief closed", "a opened"));
    EXPECT_TRUE(a->node().activeInHierarchy());
    EXPECT_EQ(a->root().scale(), (Vec2{1, 1}));

    a->Close();
    // `a` is already closing when it is asked to hide; the closing wins, so the story has "a
    // closed" and no "a hidden".
    const auto b = Stack("b", true);
    EXPECT_THAT(Told(), ElementsAre("a closed", "b opened"));

    const auto c = Stack("c", true);
    Told();
    // `b` lies hidden under `c`. Closing it there must neither open it first nor disturb the
    // dialog on top.
    b->Close();
    EXPECT_THAT(Told(), ElementsAre("b closed"));
    EXPECT_TRUE(views().IsActiveDialog(c));
}

TEST_F(DialogTest, CloseAllClosesEachOnceWhateverTheirClosingStepsDo) {
    Start();
    Stack("a");
    // Two awkward closing steps: `b` calls for closing the whole stack again from within it, and
    // `c` throws. Neither may close a dialog twice or keep those below from closing.
    Stack("b")->whileClosing = [] { views().CloseAllDialogs(); };
    Stack("c")->whileClosing = [] { throw std::runtime_error("broken"); };
    const auto d = Stack("d");
    Told();
    // `d` is still on its way out when the whole stack is closed, so it would be told twice if
    // closing dialogs were not passed over.
    d->Close();
    views().CloseAllDialogs();

    // Drops the lines about opening and the like told so far, and leaves the closings in their
    // order from the top down.
    std::erase_if(story, [](const std::string& line) { return !line.ends_with("closed"); });
    EXPECT_THAT(Told(), ElementsAre("d closed", "c closed", "b closed", "a closed"));
    EXPECT_EQ(views().activeDialog(), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(DialogTest, ADoubleClickAnswersOnceAndReachesNothingBeneath) {
    Start();
    for (const auto& [button, answer] :
         {std::pair{"AcceptButton", "accept"}, {"CancelButton", "cancel"}, {"CloseButton", "close"}}) {
        // The dialog beneath has the same buttons in the same places, so a tap that slipped
        // through would add a second answer to the story.
        const Ref<ConfirmDialog> beneath = DialogHelper::DisplayConfirmDialog(Telling());
        const Ref<ConfirmDialog> dialog = DialogHelper::DisplayConfirmDialog(Telling());
        Settle();
        // The point is kept because the button can no longer be looked up as reachable once the
        // first tap has started the closing.
        const Vec2 point = Sight::FindReachable(button).point;
        game().TapAt(point);
        game().TapAt(point);
        // Calls the handlers directly, as a late event would, while the dialog still exists; the
        // answer has been given, so they must add nothing.
        dialog->OnAcceptButtonClick();
        dialog->OnCloseButtonClick();

        EXPECT_THAT(Told(), ElementsAre(answer));
        EXPECT_FALSE(dialog);
        EXPECT_TRUE(views().IsActiveDialog(beneath));
        views().CloseAllDialogs();
    }
}

TEST_F(DialogTest, ADialogWithoutATweenIsGoneWhenItsCallbackRuns) {
    Start();
    auto options = Telling();
    options->navElementName = "Offer";
    // Reports from inside the callback whether the dialog still counts as active, which shows that
    // closing comes before the answer.
    options->acceptButtonCallback = [] { story.push_back(views().activeDialog() ? "still there" : "gone"); };
    DialogHelper::DisplayConfirmDialog(std::move(options))->tweenDisabled = true;
    Settle();
    game().Tap("AcceptButton");

    EXPECT_THAT(Told(), ElementsAre("gone"));
    const Json click = AnalyticsEvents("nav_actions").back();
    EXPECT_EQ(click["origin"].StringOr(), "Gameboard");
    EXPECT_EQ(click["nav_element_name"].StringOr(), "Offer");
    EXPECT_EQ(click["sub_nav_element_name"].StringOr(), "confirm_button");
}

TEST_F(DialogTest, TheBackgroundClosesWithoutAnAnswerUnlessClosingIsForced) {
    Start();
    DialogHelper::DisplayConfirmDialog(Telling());
    Settle();
    game().TapAt(BACKGROUND);
    // All three callbacks are set, so an empty story means that a tap on the background counts as
    // none of the answers, not even as "close".
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_EQ(views().activeDialog(), nullptr);

    const Ref<ConfirmDialog> forced = DialogHelper::DisplayAlertDialog("", "", nullptr, false, true);
    Settle();
    game().TapAt(BACKGROUND);
    Settle();
    ASSERT_TRUE(forced);
    forced->closeOnPress = true;
    // The pointer goes down and is not lifted, so a press alone has to be enough. `closeOnPress`
    // also overrides the forced closing that made the dialog ignore the tap before.
    Input::Current().PressPointer(BACKGROUND);
    game().Wait(1);
    EXPECT_FALSE(forced);
}

TEST_F(DialogTest, TheFacadeSetsTheButtonsAndAFrameShowsItsTitleInCapitals) {
    Start();
    auto options = Telling();
    options->cancelButtonCallback = nullptr;
    options->titleText = R"(Süß <sprite name="Icon_Star">)";
    options->messageText = "Hello";
    const Ref<ConfirmDialog> dialog = DialogHelper::DisplayAcceptDialog(options);
    Settle();
    // Capitals can lengthen a text, as "ß" becomes "SS", so the title cannot be converted letter
    // for letter. The sprite tag has to keep its spelling, or its icon would no longer be found by
    // name.
    EXPECT_THAT(TextsOf(dialog), UnorderedElementsAre("Hello", "OK", StartsWith("SÜSS")));
    EXPECT_FALSE(options->cancelButtonVisible);
    EXPECT_THAT(dialog->root().FindDescendant("FrameTitle")->GetComponent<Label>()->text, HasSubstr("Icon_Star"));

    EXPECT_EQ(DialogHelper::DisplayAcceptDialog(nullptr), nullptr);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains("Unable to display accept dialog; options is null."));
}

TEST_F(DialogTest, TheFacadeWritesNothingWhenNoDialogCouldBeStacked) {
    Start();
    // Without the canvas panel there is nowhere to stack a dialog. The facade adjusts options only
    // once a dialog exists, so a caller whose call failed finds them as they were.
    views().canvasPanel()->node().Destroy();
    const auto accept = Telling();
    const auto prestige = Telling();
    prestige->titleText = "Mine";
    const auto rewards = std::make_shared<RewardsConfirmDialog::Options>();
    EXPECT_EQ(DialogHelper::DisplayAcceptDialog(accept), nullptr);
    EXPECT_EQ(DialogHelper::DisplayPrestigeConfirmDialog(prestige), nullptr);
    EXPECT_EQ(DialogHelper::DisplayRewardConfirmDialog(rewards), nullptr);
    EXPECT_TRUE(accept->cancelButtonVisible);
    EXPECT_EQ(prestige->titleText, "Mine");
    EXPECT_EQ(prestige->messageText, "");
    EXPECT_FALSE(rewards->forceClose);
    EXPECT_FALSE(rewards->closeButtonVisible);
}

TEST_F(DialogTest, ThePeriodicUpdateRunsAtOnceAndThenInRealTime) {
    Start();
    int updates = 0;
    auto options = Telling();
    options->updateInterval = 1;
    options->updateCallback = [&](ConfirmDialog&) { ++updates; };
    DialogHelper::DisplayConfirmDialog(options);
    // Stops game time, so the updates that follow can come from real time alone: one on the first
    // step, then two more within 2.5 seconds at an interval of one second, three in all.
    Time::SetTimeScale(0);
    game().Step();
    EXPECT_EQ(updates, 1);
    game().Wait(2.5);
    EXPECT_EQ(updates, 3);
    // The callback refers to the local `updates`, so the dialog is closed before that goes out of
    // scope.
    views().CloseAllDialogs();
}

TEST_F(DialogTest, TheWebBuildPrefersALandscapeTemplateWhichMayBeCappedAndFadeIn) {
    options.game.platform = Platform::Web;
    files["views/StoryDialog@Landscape.json"] = R"({"anchor": "stretch", "StoryDialog": {
        "maxWidth": 500, "maxHeight": 400, "yPositionOffset": 30, "fadeInBackground": true}})";
    Start();
    const auto dialog = Stack("a");
    EXPECT_THAT(story, ElementsAre("? opened")); // without a tween, before anybody could fill it
    // The fade starts from a clear background and ends at the dialog's own colour, compared once
    // the game has settled.
    EXPECT_EQ(panel().backgroundImage->color.a, 0);
    Settle();
    // The template stretches over its parent, so without the two caps the dialog would take the
    // parent's size.
    EXPECT_EQ(dialog->root().size(), (Vec2{500, 400}));
    EXPECT_EQ(dialog->root().position(), (Vec2{0, 30}));
    EXPECT_EQ(panel().backgroundImage->color, dialog->backgroundColor);
}

// On the landscape screen as on the upright one, the chest counts the cards still to come as its first card turns face
// up, and shows no count when that card is the only one.
TEST_F(DialogTest, TheLandscapeChestCountsOnlyTheCardsStillToCome) {
    options.game.platform = Platform::Web;
    Start();
    ASSERT_EQ(views().canvasType(), CanvasType::Landscape);
    // With two cards the count reads "1" and is visible; with one the text is "0" and its counter
    // is hidden.
    for (const int cards : {2, 1}) {
        SCOPED_TRACE(cards);
        const auto chestOptions = std::make_shared<RewardsConfirmDialog::Options>();
        chestOptions->rewards = {std::make_shared<ResourceReward>("Premium", 5)};
        if (cards == 2)
            chestOptions->rewards.push_back(std::make_shared<ResourceReward>("Points", 100));
        const Ref<RewardsConfirmDialog> chest = DialogHelper::DisplayRewardConfirmDialog(chestOptions);
        ASSERT_TRUE(chest);
        game().Wait(3);
        ASSERT_TRUE(chest->rewardCell->node().activeInHierarchy());
        EXPECT_EQ(chest->remainingRewardsCounter->activeInHierarchy(), cards > 1);
        EXPECT_EQ(chest->remainingRewardsText->text, std::to_string(cards - 1));
        // The first chest has to be gone before the next pass stacks its own.
        views().CloseAllDialogs();
        Settle();
    }
}

// The landscape screen is 1080 high: a taller dialog shrinks until it and its title ribbon are on it, a lower one keeps
// its size, and either tweens from there.
TEST_F(DialogTest, ADialogTallerThanTheScreenShrinksToFitItRibbonIncluded) {
    options.game.platform = Platform::Web;
    // The tall part alone would need a scale of 1080 / 1400, about 0.77, to fit. A scale below
    // 0.75 therefore shows that frame and ribbon were reckoned in as well.
    files["views/StoryDialog.json"] = R"({"template": "FramedDialog", "StoryDialog": {"tweenDisabled": false},
        "children": [{"name": "Tall", "size": [820, 1400], "Image": {"solid": true}}]})";
    Start();
    const Rect screen = Scene::Current().root().rect();
    const auto tall = Stack("tall");
    Settle();
    // Measures what is drawn, carried into world space, since the ribbon may reach beyond the
    // root's own rectangle.
    const Rect drawn = tall->root().worldTransform().Bounds(DrawList::Extent(tall->root()));
    EXPECT_LT(tall->root().scale().y, 0.75f);
    EXPECT_GE(drawn.y, screen.y);
    EXPECT_LE(drawn.max().y, screen.max().y);
    // Guards the other side: a dialog shrunk far more than needed would pass the checks above.
    EXPECT_GT(drawn.height, screen.height * 0.95f);

    tall->Close();
    auto options = Telling();
    options->messageText = "Hello";
    const Ref<ConfirmDialog> low = DialogHelper::DisplayAcceptDialog(options);
    Settle();
    EXPECT_FLOAT_EQ(low->root().scale().y, 1);
}

// A part that moves by an animation of its own, such as a chest that drops in from above the screen, comes and goes
// across the edge by design: the dialog keeps the size of what it lays out, during the flight and after it.
TEST_F(DialogTest, ADialogKeepsItsSizeWhileAPartFliesInFromOffTheScreen) {
    options.game.platform = Platform::Web;
    // `Body` waits 1500 above its place for a second and lands at 1.3 seconds. The checks at 0.5
    // and 2 seconds thus see it once off the screen and once at rest.
    files["views/StoryDialog.json"] = R"({"template": "FramedDialog", "StoryDialog": {"tweenDisabled": false},
        "children": [
          {"name": "Low", "size": [820, 300], "Image": {"solid": true}},
          {"name": "Drop", "size": [200, 200], "LayoutElement": {"ignoreLayout": true},
           "Animator": {"controller": {"states": {
             "Fall": {"tracks": {"Body:offset": [[0, [0, 1500]], [1, [0, 1500]], [1.3, [0, 0], "InQuad"]]}}}}},
           "children": [{"name": "Body", "size": [200, 200], "Image": {"solid": true}}]}]})";
    Start();
    const auto dialog = Stack("dropping");
    game().Wait(0.5);
    ASSERT_EQ(dialog->root().FindDescendant("Body")->position().y, 1500);
    EXPECT_FLOAT_EQ(dialog->root().scale().y, 1);
    game().Wait(1.5);
    EXPECT_FLOAT_EQ(dialog->root().scale().y, 1);
}

// Rays that the dialog's animation turns behind a reward reach past the screen's edge for a moment, by their corners:
// the dialog keeps its size while they turn, as it does for a part that flies in.
TEST_F(DialogTest, ADialogKeepsItsSizeWhileItsAnimationTurnsAPartBehindIt) {
    // Turned by 40 degrees, the square of 1040 is about 1465 wide, well beyond the dialog, and it
    // shrinks back to 1040 as the rotation runs out.
    files["views/StoryDialog.json"] = R"({"size": [1040, 1600], "StoryDialog": {"tweenDisabled": false},
        "Animator": {"controller": {"states": {"Reveal": {"tracks": {"Rays:rotation": [[0, 40], [1, 0, "OutQuad"]]}}}}},
        "children": [{"name": "Rays", "size": [1040, 1040], "Image": {"solid": true}},
                     {"name": "Card", "size": [360, 480], "Image": {"solid": true}}]})";
    Start();
    const auto dialog = Stack("revealing");
    const Node& rays = *dialog->root().FindDescendant("Rays");
    // Waits just past the opening tween, whose own scaling would spoil the comparison, but not so
    // long that the rays have stopped turning.
    game().Wait(BaseDialog::TWEEN_TIME + 0.05);
    ASSERT_GT(rays.rotation(), 10);
    for (; rays.rotation() > 0; game().Wait(0.05))
        ASSERT_FLOAT_EQ(dialog->root().scale().y, 1) << "with the rays at " << rays.rotation();
    EXPECT_FLOAT_EQ(dialog->root().scale().y, 1);
}

// A dialog laid out across the landscape screen is wider than the frame, which widens with the same border on each
// side; one within the frame's width, as most are, leaves it as drawn.
TEST_F(DialogTest, AFrameWidensToADialogWiderThanItself) {
    options.game.platform = Platform::Web;
    files["views/StoryDialog.json"] = R"({"template": "FramedDialog", "width": 1600, "StoryDialog": {},
        "children": [{"name": "Wide", "size": [1600, 300], "Image": {"solid": true}}]})";
    Start();
    const Node& standing = *Template::Find("DialogFrame").Instantiate(nullptr);
    // The frame is drawn for contents 820 wide; what it has beyond that is the border of both
    // sides together, and it must stay the same at 1600.
    const float border = standing.size().x - 820;

    const auto wide = Stack("wide");
    Settle();
    const Node& frame = wide->root();
    EXPECT_FLOAT_EQ(frame.size().x, 1600 + border);
    const Rect inside = frame.worldBounds(), content = wide->node().worldBounds();
    EXPECT_FLOAT_EQ(content.x - inside.x, inside.max().x - content.max().x);
    EXPECT_FLOAT_EQ(wide->root().scale().x, 1);
    wide->Close();
    Settle();

    auto message = Telling();
    message->messageText = "Hello";
    const Ref<ConfirmDialog> narrow = DialogHelper::DisplayAcceptDialog(message);
    Settle();
    EXPECT_FLOAT_EQ(narrow->root().size().x, standing.size().x);
}

TEST_F(DialogTest, ADialogWithoutATemplateLeavesTheStackAlone) {
    files.erase("views/StoryDialog.json");
    Start();
    const Ref<ConfirmDialog> open = DialogHelper::DisplayConfirmDialog(Telling());
    // Asks for the current dialog to be hidden, yet that must not happen before the new one is
    // known to load, or the player would be left with neither.
    EXPECT_EQ(views().StackDialog<StoryDialog>(true), nullptr);
    Settle();
    EXPECT_THAT(log.TakeWarnings(), testing::Contains("Unable to load dialog prefab: StoryDialog"));
    EXPECT_TRUE(views().IsActiveDialog(open));
    EXPECT_TRUE(open->node().activeInHierarchy());
}

TEST_F(DialogTest, TheInputLockSparesTheCloseButtonAndRestoresOnlyWhatItTook) {
    Start();
    const Ref<ConfirmDialog> dialog = DialogHelper::DisplayConfirmDialog(Telling());
    Settle();
    // Switched off before the lock is applied, so the lock did not take it and must not give it
    // back.
    dialog->cancelButton->interactable = false;
    dialog->DisableSelectableComponents(false, true);
    EXPECT_FALSE(dialog->acceptButton->interactable);
    EXPECT_TRUE(dialog->root().FindDescendant("CloseButton")->GetComponent<Button>()->interactable);
    EXPECT_TRUE(dialog->root().FindDescendant("FrameSpinner")->activeSelf());
    dialog->ReenableSelectableComponents();
    EXPECT_TRUE(dialog->acceptButton->interactable);
    EXPECT_FALSE(dialog->cancelButton->interactable);
    EXPECT_FALSE(dialog->root().FindDescendant("FrameSpinner")->activeSelf());
}

} // namespace
