/*
 * Checks the things drawn over the game: doobers, toasts, tooltips, dots, fly-ups, feature
 * buttons, milestone marks and iconized lines. The constructor launches the game with its own
 * toaster settings; a test then usually builds a small view from JSON with Show(), triggers the
 * effect through ViewManager or a helper, lets game time pass and reads the nodes below the
 * canvas. Finished doobers and fly-ups are kept and used again, so tests compare pointers to see
 * the reuse and check that nothing of the last use sticks.
 */
#include "content/assets/PrefabManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/ResourceReward.h"
#include "rewards/views/IconizedListHelper.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/doobers/DooberPanel.h"
#include "ui/doobers/IDooberTarget.h"
#include "ui/doobers/InteractableDoober.h"
#include "ui/effects/ButtonShimmer.h"
#include "ui/hud/BaseFeatureButton.h"
#include "ui/iconized/IconizedListItemConfig.h"
#include "ui/notices/BaseNotificationDot.h"
#include "ui/notices/NotificationDotUtil.h"
#include "ui/notices/TooltipPanel.h"
#include "ui/notices/TooltipWindow.h"
#include "ui/progress/MilestoneProgressionMarkCell.h"
#include "ui/widgets/UIFlyUp.h"

namespace {

using testing::Contains;

struct Purse : Component, IDooberTarget {
    Node* TryGetDooberTarget(std::string_view name) override { return name == "Pebbles" ? &node() : nullptr; }
};
DESCRIBE(Purse, Component);

struct QuietScreen : BaseScreen {};
DESCRIBE(QuietScreen, BaseScreen);

// Answers half a second late and reads its flag at the end of that time, so a change made while it
// is waiting still counts.
struct SlowDot : BaseNotificationDot {
    Routine ShouldShowRedDot() override {
        co_await Seconds(0.5);
        shouldShowRedDotResult = waiting;
    }

    bool waiting = true;
};

struct LockedFeature : BaseFeatureButton {
    bool IsUnlocked() const override { return unlocked; }

    bool unlocked = false;
};
DESCRIBE(LockedFeature, BaseFeatureButton);

class OverlaysTest : public GameTest, public Tracked {
protected:
    // The settings and the screen's file are in place before Launch(). The waits in the toast
    // tests build on a displayTime of 2 and a cooldownTime of 1. Dialogs opened by the launch are
    // closed so that they cannot cover a test.
    OverlaysTest() {
        SetConfig("ToasterConfig", R"({"displayTime": 2, "cooldownTime": 1, "screenBlackList": ["QuietScreen"]})");
        files["views/QuietScreen.json"] = R"({"QuietScreen": {}})";
        Launch();
        views().CloseAllDialogs();
    }

    static ViewManager& views() { return ViewManager::instance(); }
    static Node& canvas() { return views().canvasPanel()->node(); }
    // Files the JSON as a view under the key, then makes one instance of it on the canvas. The
    // template stays known after the instance is destroyed, which the flyover test relies on.
    static Node& Show(const std::string& key, const std::string& json) {
        Service<Assets>().AddSource(
            std::make_shared<MemorySource>(MemorySource::Files{{"views/" + key + ".json", json}}));
        return *Ref(Template::Find(key).Instantiate(&canvas()));
    }
    static std::vector<Doober*> Doobers() { return canvas().GetComponentsInChildren<Doober>(); }
    static ToasterWindow& toast() { return *Ref(canvas().GetComponentInChildren<ToasterWindow>()); }
    static std::string ShownToast() {
        return toast().GetState() == ToasterWindow::ToasterState::Displaying ? toast().titleText->text : "";
    }
};

TEST_F(OverlaysTest, AtMostTenDoobersFlyToTheFirstActiveTarget) {
    // The inactive purse comes first and another active one comes last, so landing near First
    // proves both that inactive targets are passed over and that the earliest active one wins.
    const Node& root = Show("Purses", R"({"children": [{"active": false, "Purse": {}},
        {"name": "First", "position": [400, 800], "Purse": {}}, {"Purse": {}}]})");
    std::string heard;
    Listen(DooberPanel::dooberAnimationStartedEvent, [&](const std::string& name) { heard += "+" + name; });
    Listen(DooberPanel::dooberAnimationEndedEvent, [&](const std::string& name) { heard += "-" + name; });

    views().AddDoobers({"Pebbles", nullptr, 0});
    views().AddDoobers({"Nobody's", nullptr, 3});
    EXPECT_THAT(log.TakeWarnings(), Contains("Cannot add generic doobers; target transform is null."));
    views().AddDoobers({"Pebbles", Service<Assets>().FindSprite("Icon_Star"), 37});
    const Ref<Doober> first = Doobers().at(0);
    game().Wait(1.3);
    EXPECT_EQ(Doobers().size(), 10u);
    Vec2 last;
    while (first->activeAndEnabled()) {
        last = first->node().worldPosition();
        game().Step();
    }
    EXPECT_LT((last - root.FindChild("First")->worldPosition()).length(), 60);
    // The events mark the whole batch: one start for ten doobers, and no end when only the first
    // has landed.
    EXPECT_EQ(heard, "+Pebbles");
    game().Wait(1.2);
    EXPECT_EQ(heard, "+Pebbles-Pebbles");
    EXPECT_TRUE(Doobers().empty());

    // The doober comes from the pool and last flew as a star, so a null sprite has to replace that
    // image.
    views().AddDoobers({"Pebbles", nullptr, 1});
    EXPECT_EQ(Doobers().at(0), first.get());
    EXPECT_NE(first->image->sprite->name, "Icon_Star");
}

TEST_F(OverlaysTest, DoobersWaitForTheCamera) {
    Show("Purse", R"({"Purse": {}})");
    views().SetMainCameraEnabled(false);
    views().AddDoobers({"Pebbles", nullptr, 1});
    // A doober that has landed drops out of the list, so finding one after these three seconds
    // shows that it waited.
    game().Wait(3);
    views().SetMainCameraEnabled(true);
    game().Step();
    EXPECT_EQ(Doobers().size(), 1u);
}

TEST_F(OverlaysTest, FlyoversArePausedCountedAndDismissed) {
    // Wanted only for its template; left on the canvas, this instance would be a doober of its
    // own.
    Show("Bird", R"({"InteractableDoober": {"options": {"tweenUpTime": 10}}})").Destroy();
    PrefabManager::instance().LoadCSV("Key,Value\nBird,Bird\n");
    views().AddFlyoverDoobers("Bird", 1, nullptr);
    game().Wait(5);
    ASSERT_EQ(views().GetNumInteractableDoobersOnScreen(), 1);
    const Node& bird = Doobers().at(0)->node();
    const Vec2 place = bird.position();

    views().PlayAllInteractableDooberMoveAnimations(false);
    game().Wait(1);
    EXPECT_EQ(bird.position(), place);
    views().PlayAllInteractableDooberMoveAnimations(true);
    game().Wait(1);
    EXPECT_GT(bird.position().x, place.x);
    views().DismissAllInteractiveDoobers();
    EXPECT_EQ(views().GetNumInteractableDoobersOnScreen(), 0);
    // Six seconds were flown, and seven more go past the tweenUpTime of 10, so anything still
    // scheduled for the dismissed bird comes due here and must do no harm.
    game().Wait(7);
}

TEST_F(OverlaysTest, ToastsComeInTurnAndATapSkipsThePause) {
    for (const char* title : {"größe", "two", "three"})
        views().EnqueueToaster({title});
    game().Wait(1);
    // Capitals follow the Unicode rules, where ß becomes SS, so the text grows from five letters
    // to six.
    EXPECT_EQ(ShownToast(), "GRÖSSE");
    EXPECT_FALSE(toast().descriptionText->node().activeSelf());
    // At 4.3 seconds the first toast is over and the second is not up yet; at 4.9 it is. The tap
    // then brings the third within 0.6 seconds, far less than the 2 of display and 1 of pause.
    game().Wait(3.3);
    EXPECT_EQ(ShownToast(), "");
    game().Wait(0.6);
    EXPECT_EQ(ShownToast(), "TWO");
    game().Tap("Toast");
    game().Wait(0.6);
    EXPECT_EQ(ShownToast(), "THREE");
}

TEST_F(OverlaysTest, AToastWaitsForABlackListedScreenToClose) {
    views().LoadScreen<QuietScreen>();
    game().Wait(1);
    views().EnqueueToaster({"later"});
    game().Wait(2);
    EXPECT_EQ(ShownToast(), "");
    views().UnloadActiveScreen();
    game().Wait(1);
    EXPECT_EQ(ShownToast(), "");
    game().Wait(1);
    EXPECT_EQ(ShownToast(), "LATER");
}

TEST_F(OverlaysTest, ATooltipStaysOnTheScreenAndCanBeShownAgain) {
    Node& target = Show("Target", R"({"anchor": "top", "style": "Blocker"})");
    for (int round = 0; round < 2; ++round) {
        views().ShowTooltip(&target, "Help", TooltipAlignment::Top);
        game().Wait(0.5);
        const Ref tooltip = canvas().GetComponentInChildren<TooltipWindow>();
        EXPECT_EQ(tooltip->canvasGroup->alpha, 1);
        // Asked for above a target at the top edge, the window would leave the screen; it is held
        // with its upper edge 25 short of 1920, at 1895.
        EXPECT_NEAR(tooltip->node().worldBounds().max().y, 1920 - 25, 0.01);
        // Held down over its target, it has no side to point from.
        EXPECT_FALSE(tooltip->tail->activeInHierarchy());
        game().TapAt({5, 1000});
        game().Wait(0.5);
        EXPECT_FALSE(tooltip->activeAndEnabled());
    }
}

TEST_F(OverlaysTest, ATooltipsTailJoinsTheEdgeFacingItsTarget) {
    Node& target = Show("Target", R"({"anchor": "left", "position": [200, 0], "size": [120, 120]})");
    const float targetX = target.worldBounds().center().x;
    struct Case {
        TooltipAlignment alignment;
        bool tailBelow;
    };
    for (const Case& c : {Case{TooltipAlignment::Top, true}, Case{TooltipAlignment::Bottom, false}}) {
        views().ShowTooltip(&target, "Tap a workshop to put it to work, and it earns while you wait.", c.alignment);
        game().Wait(0.5);
        const Ref tooltip = canvas().GetComponentInChildren<TooltipWindow>();
        const Rect window = tooltip->node().worldBounds();
        ASSERT_TRUE(tooltip->tail->activeInHierarchy());
        const Rect tail = tooltip->tail->worldBounds();
        // The portrait window stands in the middle; its tail slides along the edge to the target.
        EXPECT_NEAR(window.center().x, 540, 0.5);
        EXPECT_NEAR(tail.center().x, targetX, 0.5);
        const float edge = c.tailBelow ? window.min().y : window.max().y;
        // The tail must cross the edge, so that no gap shows, with its middle outside the window.
        // Below the window it stands at 0 degrees; above, it is turned by 180.
        EXPECT_LT(tail.min().y, edge);
        EXPECT_GT(tail.max().y, edge);
        EXPECT_EQ(c.tailBelow, tail.center().y < edge);
        EXPECT_EQ(tooltip->tail->rotation(), c.tailBelow ? 0 : 180);
    }
    // A narrow window keeps its tail clear of its round corners.
    views().ShowTooltip(&target, "Help", TooltipAlignment::Top);
    game().Wait(0.5);
    const Ref narrow = canvas().GetComponentInChildren<TooltipWindow>();
    EXPECT_GT(narrow->tail->worldBounds().min().x, narrow->node().worldBounds().min().x + 20);
    views().ShowTooltip(&target, "Help", TooltipAlignment::Center);
    game().Wait(0.5);
    EXPECT_FALSE(canvas().GetComponentInChildren<TooltipWindow>()->tail->activeInHierarchy());
}

TEST_F(OverlaysTest, ADotFollowsItsFeatureAndDotsLineUp) {
    using namespace NotificationDotUtil;
    Node& button = Show("Dotted", "{}");
    const Node* green = SetNotificationDotVisibility(&button, true, GREEN_DOT);
    SlowDot& dot = button.AddComponent<SlowDot>();
    game().Wait(11);
    EXPECT_EQ(button.childCount(), 2);
    EXPECT_EQ(green->position().x, -60);

    game().WaitUntil([&, count = dot.refreshCount()] { return dot.refreshCount() > count; });
    dot.ForceRefreshOnNextUpdate();
    game().Wait(0.7);
    // An answer begun at the forced refresh would have read the flag at 0.5 seconds, before this
    // change at 0.7. So the dot can only vanish by 1.2 through a later answer, and until that ends
    // the old one stands.
    dot.waiting = false;
    EXPECT_TRUE(HasVisibleNotificationDot(&button));
    game().Wait(0.5);
    EXPECT_FALSE(HasVisibleNotificationDot(&button));
    EXPECT_EQ(green->position().x, 0);
}

TEST_F(OverlaysTest, AFlyUpRisesFadesAndIsReused) {
    UIFlyUp* flyUp = UIFlyUp::CreateAndAttachBonus(&canvas(), {.text = "+5", .offset = {10, 0}});
    game().Wait(flyUp->animationTime / 2);
    EXPECT_NEAR(flyUp->containerTransform->position().y, flyUp->delta.y / 2, 4);
    EXPECT_NEAR(flyUp->alphaCanvasGroup->alpha, 0.5, 0.03);
    game().Wait(flyUp->animationTime);
    // One and a half animation times have passed, so the first fly-up is free again. The delay
    // holds back its second run, which lets the test see that alpha and position were reset.
    EXPECT_EQ(UIFlyUp::CreateAndAttachBonus(&canvas(), {.text = "+6", .delay = 1}), flyUp);
    EXPECT_EQ(flyUp->alphaCanvasGroup->alpha, 1);
    EXPECT_EQ(flyUp->containerTransform->position(), Vec2());
}

TEST_F(OverlaysTest, FeatureButtonsAppearAfterOneIntervalLockedOrActive) {
    const Node& bar = Show(
        "Features", R"({"FeatureButtonsBar": {}, "children": [{"template": "FeatureButton", "LockedFeature": {}}]})");
    LockedFeature& feature = *bar.GetComponentInChildren<LockedFeature>();
    // The bar looks at its buttons at intervals: nothing at 0.5 seconds, the locked look by 1.2,
    // and the unlocking noticed within another second.
    game().Wait(0.5);
    EXPECT_FALSE(feature.node().activeSelf());
    game().Wait(0.7);
    EXPECT_TRUE(feature.node().FindChild("Lock")->activeInHierarchy());
    EXPECT_FALSE(feature.icon->activeAndEnabled());
    feature.unlocked = true;
    game().Wait(1);
    EXPECT_FALSE(feature.node().FindChild("Lock")->activeInHierarchy());
    EXPECT_TRUE(feature.icon->activeAndEnabled());
}

TEST_F(OverlaysTest, MilestoneMarksStandAtTheStartsOfEqualSegments) {
    const Node& bar = Show("Marks", R"({"size": [400, 40], "children": [{"template": "MilestoneMarks"}]})");
    auto& layout = *bar.GetComponentInChildren<MilestoneProgressionMarkCellLayout>();
    MilestoneProgressionMarkCellLayout::DataList marks;
    // Mark i gets index i - 2, so marks 0 and 1 are negative and pending, while mark 2, with index
    // 0, is reached and starts at 200 in the 400 wide bar.
    for (int index = -2; index < 2; ++index)
        marks.emplace_back(std::make_shared<MilestoneProgressionMarkCellData>())->index = index;
    layout.PopulateCells(marks);
    for (int i = 0; i < 4; ++i) {
        const MilestoneProgressionMarkCell& mark = *layout.GetCell(i);
        EXPECT_EQ(mark.node().offsetMin().x, 100 * i);
        EXPECT_EQ(mark.node().size(), Vec2(100, 40));
        EXPECT_EQ(mark.pendingIcon->activeAndEnabled(), i < 2);
        EXPECT_EQ(mark.reachedIcon->activeAndEnabled(), i >= 2);
    }
}

TEST_F(OverlaysTest, IconizedLinesComeFromConfigurationsAndAmounts) {
    // The replacement is itself a key: "what" leads to Coins, which reads Gold, and so Perk
    // becomes "Gold doubled".
    LocalizationManager::instance().LoadCSV("Key,English\nPerk,{{what}} doubled\nCoins,Gold\n");
    const auto config =
        std::make_shared<IconizedListItemConfig>(IconizedListItemConfig{.appendEventTemplateName = true,
                                                                        .iconName = "Icon_Star",
                                                                        .nameKey = "Perk",
                                                                        .descriptionKey = "Absent",
                                                                        .replacementKeys = {{"what", "Coins"}}});
    const auto lines =
        IconizedListHelper::GetCellDatas(std::vector<std::shared_ptr<IconizedListItemConfig>>{nullptr, config});
    // The null entry is dropped, and a key missing from the table, like Absent, gives an empty
    // description and not the key itself.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->icon->name, "Icon_Star");
    EXPECT_EQ(lines[0]->name, "Gold doubled");
    EXPECT_EQ(lines[0]->description, "");

    const auto amounts = IconizedListHelper::GetCellDatas(StringMap<double>{{"Premium", 10}, {"Points", 1500}});
    ASSERT_EQ(amounts.size(), 2u);
    EXPECT_EQ(amounts[0]->icon, ResourceReward("Premium", 10).GetIcon());
}

TEST_F(OverlaysTest, ALowEndDeviceIsSparedTheEffects) {
    // So high a threshold puts this machine among the low-end ones, and the second Launch() starts
    // the game under it.
    files["data/quality/quality_settings.json"] = R"({"LowMemDeviceThreshold": 2000000000})";
    Launch();
    Node& root = Show("Plain", R"({"template": "ButtonGreen", "ButtonShimmer": {}, "Purse": {}})");
    // The root carries a Purse, so a target exists and the missing doobers are due to the device
    // alone.
    views().AddDoobers({"Pebbles", nullptr, 5});
    EXPECT_TRUE(Doobers().empty());

    const UIFlyUp& flyUp = *UIFlyUp::CreateAndAttachBonus(&root, {"+1"});
    game().Wait(flyUp.animationTime / 2);
    EXPECT_GT(flyUp.containerTransform->position().y, 0);
    EXPECT_EQ(flyUp.alphaCanvasGroup->alpha, 1);
    game().Wait(1);
    EXPECT_EQ(root.GetComponent<ButtonShimmer>(), nullptr);

    // A dialog opens at once, but still closes with its tween.
    const Ref<ConfirmDialog> dialog = DialogHelper::DisplayAlertDialog("a", "a", nullptr);
    EXPECT_EQ(dialog->root().scale().x, 1);
    dialog->Close();
    // Still there right after Close(), since the object lives until the closing tween has run.
    EXPECT_TRUE(dialog);
}

} // namespace
