/*
 * Swipes, presses and drags on small views and checks what the gesture handlers make of them.
 * ShowList() builds a scrolling list with a scrollbar and two animators, and the cases on
 * scrolling, snapping and limiting start from it. The swipe and the held button have views of
 * their own. Time moves by RunFor() and Step(), so expected counts belong to exact spans.
 */
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "support/ViewTest.h"
#include "ui/gestures/PressEventTrigger.h"
#include "ui/gestures/ScrollRectHandlers.h"
#include "ui/widgets/UIUtil.h"

namespace {

class GesturesTest : public ViewTest, public Tracked {
protected:
    // Two children of height 900 make the list long enough to scroll, with "Middle" between them.
    // One animator starts enabled and one disabled, to tell them apart after a move. The 2 s let
    // the list come to rest, so the scrollbar is hidden when a case begins.
    ScrollView& ShowList() {
        Show(R"({"name": "List", "template": "ScrollList", "ScrollRectMoveHandler": {},
            "ScrollRectElasticityLimiter": {"scrollRect": "#"},
            "overrides": {"Scrollbar": {"CanvasGroup": {}, "HideScrollbarWhenInactive": {}},
                "Content": {"children": [{"name": "Lively", "height": 900, "Animator": {}}, {"name": "Middle"},
                                         {"name": "Still", "height": 900, "Animator": {"enabled": false}}]}}})");
        RunFor(2);
        return Find<ScrollView>("List");
    }
};

TEST_F(GesturesTest, AMovingListHoldsItsAnimatorsAndShowsItsScrollbar) {
    ShowList();
    std::string heard;
    // A begin writes "(" and an end ")", so "()" means one begin followed by one end. Restarts
    // while the list coasts would show as extra brackets.
    Listen(Find<ScrollRectMoveHandler>("List").onBeginMoveCallbacks, [&] { heard += "("; });
    Listen(Find<ScrollRectMoveHandler>("List").onEndMoveCallbacks, [&] { heard += ")"; });
    EXPECT_EQ(Find<CanvasGroup>("Scrollbar").alpha, 0);

    Swipe(CentreOf("List"), {0, 200});
    EXPECT_FALSE(Find<Animator>("Lively").enabled());
    EXPECT_EQ(Find<CanvasGroup>("Scrollbar").alpha, 1);
    RunFor(5);
    EXPECT_EQ(heard, "()");
    EXPECT_TRUE(Find<Animator>("Lively").enabled());
    // The animator that was off before the move stays off, so the handler gives back just what it
    // had switched off itself.
    EXPECT_FALSE(Find<Animator>("Still").enabled());
    EXPECT_EQ(Find<CanvasGroup>("Scrollbar").alpha, 0);
}

TEST_F(GesturesTest, AListAtRestNoticesAMoveAtOnce) {
    ScrollView& list = ShowList();
    const ScrollRectMoveHandler& handler = Find<ScrollRectMoveHandler>("List");
    list.SetVerticalNormalizedPosition(0.5f);
    Step(2); // the list tells of the move at the end of a frame, and the watcher wakes for the next
    EXPECT_TRUE(handler.isMoving()) << "its last look was long ago, though it slept since";
}

TEST_F(GesturesTest, APullOverTheEndIsLimited) {
    const ScrollView& list = ShowList();
    const Vec2 start = CentreOf("List");
    Press(start);
    // The pull goes on far beyond the end, yet the position stops at 1.05, where 1 is the top:
    // 0.05 of overshoot however deep the drag.
    for (const float depth : {50.f, 500.f, 700.f})
        MoveTo(start - Vec2{0, depth});
    Step();
    EXPECT_NEAR(list.normalizedPosition().y, 1.05, 0.001);
}

TEST_F(GesturesTest, SnappingBringsAChildToTheTopOrTheMiddle) {
    ScrollView& list = ShowList();
    // The last argument picks the goal: false brings the child to the top edge, true to the middle
    // of the list.
    UIUtil::SnapToChildVertical(&list, &Find("Middle"), true, false);
    EXPECT_NEAR(CentreOf("Middle").y, Find("List").worldBounds().max().y, 0.01);
    UIUtil::SnapToChildVertical(&list, &Find("Middle"), true, true);
    EXPECT_NEAR(CentreOf("Middle").y, CentreOf("List").y, 0.01);
    // "Still" is the last child, so the list stops at position 0, its lower end, and does not
    // scroll past it.
    UIUtil::SnapToChildVertical(&list, &Find("Still"), true, false);
    EXPECT_NEAR(list.normalizedPosition().y, 0, 0.001);
}

TEST_F(GesturesTest, ASwipeHasADirectionOnlyNearAnAxis) {
    Show(R"({"name": "Pad", "size": [600, 600], "SwipeEventTrigger": {}})");
    std::optional<SwipeDirection> direction;
    Listen(Find<SwipeEventTrigger>("Pad").onSwipe, [&](const SwipeEventData& swipe) { direction = swipe.direction; });
    using enum SwipeDirection;
    // A diagonal swipe is reported with the direction None, while an empty optional means no
    // report at all: 9 is too short, and 400 from the centre of a pad 600 wide ends 100 outside
    // it. {-100, 50} still counts as Left, though it leans about 27 degrees off the axis.
    const std::pair<Vec2, std::optional<SwipeDirection>> cases[] = {
        {{20, 100}, Up},  {{0, -50}, Down}, {{-100, 50}, Left}, {{200, 0}, Right},
        {{90, 90}, None}, {{9, 0}, {}},     {{400, 0}, {}}};
    for (const auto& [offset, expected] : cases) {
        // Without the reset, a swipe that reports nothing would show the direction of the one
        // before.
        direction.reset();
        Swipe(CentreOf("Pad"), offset);
        EXPECT_EQ(direction, expected) << offset.x << " " << offset.y;
    }
}

TEST_F(GesturesTest, AHeldButtonRepeatsFasterUntilItIsSwitchedOff) {
    Show(R"({"name": "Buy", "Button": {"clickSound": ""}, "ButtonPressAndHoldHandler": {}})");
    Button& button = Find<Button>("Buy");
    int clicks = 0;
    // Leaves the button on for each click except the 405th, which switches it off from inside its
    // own click event.
    Listen(button.onClick, [&] { button.interactable = ++clicks != 405; });

    Press(CentreOf("Buy"));
    // A hold begins with a pause: nothing at 0.35 s, three clicks by 1.05 s, and ten in a single
    // step by 2.35 s.
    RunFor(0.35);
    EXPECT_EQ(clicks, 0);
    RunFor(0.7);
    EXPECT_EQ(clicks, 3);
    RunFor(1.3);
    const int before = clicks;
    Step();
    EXPECT_EQ(clicks, before + 10);
    RunFor(2);
    // The finger is still down, but the count stays at exactly 405, so the repeating ends with the
    // click that switches the button off.
    EXPECT_EQ(clicks, 405);

    // A new press starts with the first pause again and not at the speed the last one had reached.
    Release(CentreOf("Buy"));
    button.interactable = true;
    Press(CentreOf("Buy"));
    RunFor(0.35);
    EXPECT_EQ(clicks, 405);
}

TEST_F(GesturesTest, ScrollingToAChildMovesOnlyTheAxisThatScrolls) {
    ScrollView& list = ShowList();
    const float x = CentreOf("Middle").x;
    UIUtil::ScrollToChild(&list, &Find("Middle"), true);
    EXPECT_NEAR(CentreOf("Middle").y, list.content->parent()->worldBounds().max().y, 0.01);
    // Compared exactly, since a list that scrolls vertically must not touch x at all.
    EXPECT_EQ(CentreOf("Middle").x, x);
}

} // namespace
