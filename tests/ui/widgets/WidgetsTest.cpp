/*
 * Checks the behaviour of small widgets: counting amounts, tabs, button cells, bounces, clips
 * chosen by animator states, and templates shown under an anchor. Each test builds its view from
 * JSON, acts through the widget's own calls or through taps, and moves time on by RunFor or Step.
 * Many of the checks interrupt something that is running, and then ask that text, colour and scale
 * come back to rest.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/widgets/Label.h"
#include "support/ViewTest.h"
#include "ui/cells/ButtonIconLabelCell.h"
#include "ui/cells/TabCell.h"
#include "ui/effects/BounceTextColor.h"
#include "ui/widgets/IconAndAmountBehaviour.h"
#include "ui/widgets/PrefabAndLabelBehaviour.h"

namespace {

using testing::ElementsAre;

class WidgetsTest : public ViewTest, public Tracked {
protected:
    // The first amount appears at once, without a count, so each test starts from a resting 100.
    IconAndAmountBehaviour& ShowAmount() {
        Show(R"({"name": "Amount", "template": "IconAndAmount",
                 "IconAndAmountBehaviour": {"tweenAmount": true, "tweenIcon": true, "iconTweenTime": 1}})");
        Find<IconAndAmountBehaviour>("Amount").RefreshAmount(100);
        return Find<IconAndAmountBehaviour>("Amount");
    }
};

TEST_F(WidgetsTest, AnAmountCountsFromItsFormerTargetAndComesToRest) {
    IconAndAmountBehaviour& amount = ShowAmount();
    EXPECT_EQ(amount.labelText(), "100");

    amount.RefreshAmount(200);
    RunFor(0.25);
    // Asking for the same target again must leave the running count alone: after two quarters of a
    // second it is halfway from 100 to 200, at about 150.
    amount.RefreshAmount(200);
    RunFor(0.25);
    EXPECT_NEAR(std::stod(amount.labelText()), 150, 2);
    EXPECT_EQ(amount.labelColor(), amount.amountIncrementColor);
    EXPECT_GT(amount.iconScale().x, 1.2f);

    // The new count starts from the former target, 200, and not from the 150 on show. Half a
    // second later it is therefore near 190; from 150 it would be near 165.
    amount.RefreshAmount(180);
    RunFor(0.5);
    EXPECT_NEAR(std::stod(amount.labelText()), 190, 1);
    EXPECT_EQ(amount.labelColor(), amount.amountDecrementColor);
    // Together with the half second above this passes the end of the count, so the text must be
    // exact and the colour and scale back at rest.
    RunFor(0.6);
    EXPECT_EQ(amount.labelText(), "180");
    EXPECT_EQ(amount.labelColor(), Color::White());
    EXPECT_EQ(amount.iconScale(), Vec2(1, 1));
}

TEST_F(WidgetsTest, AJumpEndsTheCountAndPopsNeverAddUp) {
    IconAndAmountBehaviour& amount = ShowAmount();
    // Each new amount comes 0.3 seconds after the last, while the icon's pop of 1 second still
    // runs. A pop that took the enlarged scale as its resting one would leave the icon too big.
    for (const double value : {200, 300, 400}) {
        amount.RefreshAmount(value);
        RunFor(0.3);
    }
    // Switched off in the middle of a count, so the jump to 0 has to end that count as well, or it
    // would write over the 0 during the next 2 seconds.
    amount.tweenAmount = false;
    amount.RefreshAmount(0);
    RunFor(2);
    EXPECT_EQ(amount.labelText(), "0");
    EXPECT_EQ(amount.labelColor(), Color::White());
    EXPECT_EQ(amount.iconScale(), Vec2(1, 1));
}

TEST_F(WidgetsTest, ATabShowsItsPanelAloneAndCannotBeTappedTwice) {
    Show(R"({"children": [{"template": "TabStrip"}, {"name": "A"}, {"name": "B"}]})");
    TabCellLayout& tabs = Find<TabCellLayout>("TabStrip");
    for (const char* panel : {"A", "B"}) {
        const auto data = std::make_shared<TabCell::CellData>();
        data->panel = &Find(panel);
        tabs.AddCell(data);
    }
    std::vector<int> changes;
    // Listening starts after the cells are added, so the list holds only the changes made from
    // here on.
    Listen(tabs.tabChangedEvent, [&](int index) { changes.push_back(index); });
    Step();

    // The second tap hits the tab that is already chosen and must report nothing, which is why 1
    // stands only once in the changes.
    for (int i = 0; i < 2; ++i)
        Tap(tabs.GetCell(1)->node().worldBounds().center());
    EXPECT_FALSE(Find("A").activeSelf());
    EXPECT_TRUE(Find("B").activeSelf());
    // An index of -1 chooses no tab: the open panel closes, and the change is reported like any
    // other.
    tabs.SetTabIndex(-1);
    EXPECT_FALSE(Find("B").activeSelf());
    EXPECT_THAT(changes, ElementsAre(1, -1));
}

TEST_F(WidgetsTest, ACellHasItsButtonOnlyWithAHandler) {
    auto& cell = *Show(R"({"template": "ButtonIconLabelCell"})").GetComponent<ButtonIconLabelCell>();
    const Color ownColor = cell.labelColor();
    int clicks = 0;
    const auto data = std::make_shared<ButtonIconLabelCell::CellData>();
    // The handler gives the cell new data without a handler while the click is still being
    // handled. The test's own pointer keeps the old data, and with it this function, alive until
    // the call returns.
    data->clickEvent = [&](ButtonIconLabelCell& clicked) {
        clicked.Populate(std::make_shared<IconAndLabelCellData>());
        ++clicks;
    };
    cell.Populate(data);
    Tap(CentreOf("Info"));
    // Calls the cell directly, past the button that is hidden by now; without a handler the click
    // must do nothing, so the count stays at 1.
    cell.OnClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(cell.buttonContainer->activeSelf());
    EXPECT_EQ(cell.labelColor(), ownColor);
}

TEST_F(WidgetsTest, BouncesEndWhereTheyBegan) {
    Node& node = Show(R"({"Label": {"color": "#0000ff"}, "BounceAnimation": {"intervals": 2},
                          "BounceTextColor": {"fromColor": "#000000", "toColor": "#ff0000"}})");
    // Stops in the middle of the motion, near a peak, to show that both the scale and the colour
    // really move before they are asked to come back.
    RunFor(1.45);
    EXPECT_GT(node.scale().x, 1.15f);
    EXPECT_GT(node.GetComponent<Label>()->color.r, 0.8f);
    // Disabling has to give back the label's own blue, which is neither end of the colour bounce.
    node.GetComponent<BounceTextColor>()->SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(node.scale(), Vec2(1, 1));
    EXPECT_EQ(node.GetComponent<Label>()->color, Color(0, 0, 1, 1));
    // The count is static and not tied to this node, so 0 means that neither bounce left a tween
    // behind.
    EXPECT_EQ(Tween::runningCount(), 0);
}

TEST_F(WidgetsTest, AnimatorStatesChooseTheClip) {
    // "Go" is listed twice and the first entry, "Walk", has to win. "Other" is listed nowhere, so
    // entering it leaves the clip as it was.
    Node& node = Show(R"({"Animator": {"controller": {"states": {"Rest": {}, "Go": {}, "Other": {}}}},
        "FrameAnimation": {"clips": {"Idle": {"frames": "Drone_Lad_Idle_"}, "Walk": {"frames": "Drone_Lad_Walk_"}}},
        "AnimatorStateHandler": {"skeletonGraphic": "#", "statesToAnimations": [{"stateName": "Rest", "animation": "Idle"},
            {"stateName": "Go", "animation": "Walk"}, {"stateName": "Go", "animation": "Idle"}]}})");
    EXPECT_EQ(node.GetComponent<FrameAnimation>()->clip, "Idle");
    node.GetComponent<Animator>()->Play("Go");
    node.GetComponent<Animator>()->Play("Other");
    EXPECT_EQ(node.GetComponent<FrameAnimation>()->clip, "Walk");
}

TEST_F(WidgetsTest, AShownTemplateReplacesWhatWasUnderTheAnchorAndNoTemplateChangesNothing) {
    AddFiles({{"views/Chest.json", R"({"name": "Chest"})"}, {"views/Pouch.json", R"({"name": "Pouch"})"}});
    Show(R"({"name": "Offer", "PrefabAndLabelBehaviour": {"prefabAnchor": "#Anchor", "label": "#Caption"},
             "children": [{"name": "Anchor", "children": [{"name": "Placeholder"}]},
                          {"name": "Caption", "Label": {}}]})");
    auto& offer = Find<PrefabAndLabelBehaviour>("Offer");
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Node* child : Find("Anchor").children())
            names.push_back(child->name());
        return names;
    };
    EXPECT_EQ(offer.shopItemPrefab(), nullptr);
    offer.SetShopItemPrefab(Template::Find("Chest"));
    offer.SetShopItemPrefab(Template::Find("Pouch"));
    // An empty template is no request to clear the anchor: the Pouch stays both shown and
    // reported.
    offer.SetShopItemPrefab(Template());
    Step();
    EXPECT_THAT(shown(), ElementsAre("Pouch"));
    EXPECT_EQ(offer.shopItemPrefab()->name(), "Pouch");

    offer.SetLabelText("Pouch of gems");
    EXPECT_EQ(offer.labelText(), "Pouch of gems");
    // Without an anchor there is nowhere to show the Chest, so the call must leave the reported
    // template at the Pouch.
    offer.prefabAnchor = nullptr;
    offer.SetShopItemPrefab(Template::Find("Chest"));
    EXPECT_EQ(offer.shopItemPrefab()->name(), "Pouch");
}

} // namespace
