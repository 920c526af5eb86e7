/*
 * Sends pointer and key input to small views and checks which node is hit and which events it
 * hears. Hit tests are asked directly at a point, while gestures go through the input and are
 * recorded by handlers on the nodes. Views and buttons are also destroyed in the middle of a
 * gesture, which the input has to survive.
 */
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/ViewTest.h"

namespace {

// Views are shown around this point, so a node with no offset lies under it.
constexpr Vec2 CENTRE{540, 960};

struct Recorder : Component, IPointerHandler, IClickHandler {
    void OnPointerDown(const PointerEvent&) override { events += "down "; }
    void OnPointerUp(const PointerEvent&) override { events += "up "; }
    void OnPointerExit(const PointerEvent&) override { events += "exit "; }
    void OnPointerEnter(const PointerEvent&) override { events += "enter "; }
    void OnPointerClick(const PointerEvent&) override { events += "click "; }

    std::string events;
};

/// Lets the pointer through everything inside its node but the node called "Kept", on the right half of the screen.
struct RightHalfFilter : Component, IPointerFilter {
    bool LetsThrough(const Node& target, Vec2 point) const override {
        return point.x > CENTRE.x && target.name() != "Kept";
    }
    void OnPressedThrough() override { ++presses; }

    int presses = 0;
};

using PointerTest = ViewTest;

TEST_F(PointerTest, HitsFollowWhatIsDrawn) {
    // B is drawn over A, so the answer "A" means that B was passed by. The rotated cases need the
    // true shape of a square with sides of 100: turned by 45 degrees it reaches 70.7 upwards, so
    // an offset of 60 still covers the centre. Offset by 45 both ways it is 63.6 away along the
    // normal of a side, beyond its 50, although an upright box would cover the point.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "B", "Button": {}})", "B"},
        {R"({"name": "B", "Image": {"solid": true}})", "A"},
        {R"({"name": "B", "Image": {"raycastTarget": true}})", "B"},
        {R"({"name": "B", "Button": {"enabled": false}})", "A"},
        {R"({"name": "B", "Button": {}, "scale": [0, 0]})", "A"},
        {R"({"name": "B", "Button": {}, "Canvas": {"sortingOrder": -1}})", "A"},
        {R"({"CanvasGroup": {"blocksRaycasts": false}, "children": [{"name": "B", "Button": {}}]})", "A"},
        {R"({"position": [200, 0], "scale": [-1, 1], "children": [{"name": "B", "position": [200, 0], "Button": {}}]})",
         "B"},
        {R"({"position": [0, 60], "rotation": 45, "name": "B", "Button": {}})", "B"},
        {R"({"position": [45, 45], "rotation": 45, "name": "B", "Button": {}})", "A"},
        {R"({"position": [200, 0], "Mask": {}, "children": [{"name": "B", "position": [-200, 0], "Button": {}}]})",
         "A"},
    };
    for (const auto& [json, hit] : cases) {
        Node& view = Show(fmt::format(R"({{"children": [{{"name": "A", "Button": {{}}}}, {}]}})", json));
        EXPECT_EQ(Ref(HitTest().At(CENTRE))->name(), hit) << json;
        // The view must go before the next case, or its buttons could take the hit.
        view.Destroy();
    }
}

TEST_F(PointerTest, AClickNeedsTheReleaseOnTheSameNodeAndNoDrag) {
    Show(R"({"template": "ScrollList", "overrides": {"Content": {"children": [{"name": "Row", "height": 2000}]}}})");
    auto& row = Find("Row").AddComponent<Recorder>();
    // Emptying the record on each read lets every gesture be checked by itself.
    const auto take = [&] { return std::exchange(row.events, ""); };

    // A move of 15 still counts as a click. One of 100 stays on the tall row but scrolls the list,
    // which cancels the click.
    Swipe(CENTRE, {0, 15});
    EXPECT_EQ(take(), "down up click ");
    Swipe(CENTRE, {0, 100});
    EXPECT_EQ(take(), "down up ");
    // The pressed row still hears the release after the pointer has left it, but gets no click.
    Swipe(CENTRE, {500, 0});
    EXPECT_EQ(take(), "down exit up ");
    // Leaving sideways and coming back does not spoil the click, as the release is on the row
    // again.
    Press(CENTRE);
    MoveTo(CENTRE + Vec2{500, 0});
    Release(CENTRE);
    EXPECT_EQ(take(), "down exit enter up click ");
}

TEST_F(PointerTest, AButtonAnswersOnlyWhileItCanAndMayDieAtAnyMoment) {
    const std::string json = R"({"CanvasGroup": {}, "children": [{"name": "Buy", "template": "ButtonGreen"}]})";
    auto& group = *Show(json).GetComponent<CanvasGroup>();
    auto& button = Find<Button>("Buy");
    int clicks = 0;
    // The listener destroys the button's whole view from inside the button's own click.
    button.Listen(button.onClick, [&] {
        ++clicks;
        group.node().Destroy();
    });

    const uint32_t resting = ColorAt(CENTRE);
    button.interactable = false;
    EXPECT_NE(ColorAt(CENTRE), resting);
    Tap(CENTRE);
    button.interactable = true;
    // The button is enabled again here, so it is the group alone that blocks this tap.
    group.interactable = false;
    Tap(CENTRE);
    EXPECT_EQ(clicks, 0);

    group.interactable = true;
    // Both taps are sent before a frame is run. The first click destroys the button, so the second
    // tap must not count.
    for (int tap = 0; tap < 2; ++tap) {
        Input::Current().PressPointer(CENTRE);
        Input::Current().ReleasePointer(CENTRE);
    }
    Step();
    EXPECT_EQ(clicks, 1);

    Node& second = Show(json);
    Press(CENTRE);
    // The pressed node disappears while the pointer is down; the move and release that follow must
    // cope without it.
    second.Destroy();
    MoveTo(CENTRE + Vec2{50, 0});
    Release(CENTRE);
}

TEST_F(PointerTest, AFilterLetsPressesThroughItsNodeWhereItSaysAndHearsOfEach) {
    Node& view = Show(R"({"children": [
        {"name": "Beneath", "size": [1000, 300], "Button": {}},
        {"name": "Cover", "size": [1000, 300], "Button": {}, "children": [
            {"name": "Inner", "size": [100, 100], "position": [-200, 0], "Button": {}},
            {"name": "Kept", "size": [100, 100], "position": [400, 0], "Button": {}}]}]})");
    // Left of the centre the cover and its children take presses as usual. On the right they pass
    // to the button beneath, except on Kept.
    auto& filter = Find("Cover").AddComponent<RightHalfFilter>();
    auto& beneath = Find("Beneath").AddComponent<Recorder>();
    const std::pair<Vec2, const char*> cases[] = {
        {CENTRE + Vec2{-200, 0}, "Inner"}, {CENTRE + Vec2{200, 0}, "Beneath"}, {CENTRE + Vec2{400, 0}, "Kept"}};
    for (const auto& [point, hit] : cases)
        EXPECT_EQ(Ref(HitTest().At(point))->name(), hit) << point.x;

    Tap(CENTRE + Vec2{200, 0});
    EXPECT_EQ(beneath.events, "down up click ");
    // Only the tap is counted: the hit test made at this same point earlier did not call
    // OnPressedThrough.
    EXPECT_EQ(filter.presses, 1);
    Tap(CENTRE + Vec2{-200, 0});
    Tap(CENTRE + Vec2{400, 0});
    EXPECT_EQ(filter.presses, 1);
    view.Destroy();
}

TEST_F(PointerTest, AKeyIsDownForOneFrame) {
    // A key sent between frames is seen in the next one and is gone in the one after.
    Input::Current().PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(Input::Current().WasPressed(Key::Escape));
    Step();
    EXPECT_FALSE(Input::Current().WasPressed(Key::Escape));
}

} // namespace
