/*
 * Drives a scrolling list and a row of pages with simulated fingers, wheel turns and handle drags,
 * then lets frames run and reads where the content has come to rest. The content's y grows as the
 * list moves on, while the normalized position falls from 1 at the top to 0 at the bottom. Time
 * matters throughout: a swipe leaves speed behind, so a check made before or after RunFor sees a
 * different state.
 */
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/ScrollView.h"
#include "support/ViewTest.h"

namespace {

constexpr Vec2 CENTRE{540, 960};
// One row of 4800 makes the list scroll over 4000, so moving the content by 400 lowers the
// normalized position from 1 to 0.9.
constexpr const char* LONG_LIST = R"({"template": "ScrollList",
    "overrides": {"Content": {"ColumnLayout": {"padding": 0}, "children": [{"name": "Row", "height": 4800}]}}})";

class ScrollingTest : public ViewTest {
protected:
    ScrollView& ShowList() { return *Show(LONG_LIST).GetComponent<ScrollView>(); }
};

TEST_F(ScrollingTest, FollowsTheFingerThenCoastsUntilItRestsOrIsTouched) {
    ScrollView& view = ShowList();
    EXPECT_EQ(view.normalizedPosition().y, 1);
    Press(CENTRE);
    MoveTo(CENTRE + Vec2{30, 400});
    // The finger also went 30 sideways, which a list that scrolls up and down must ignore.
    EXPECT_EQ(view.content->position(), (Vec2{0, 400}));
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 0.9f);
    // Holding the finger still for a second lets the speed of the drag die away, so the release
    // that follows does not make the list coast.
    RunFor(1);
    Release(CENTRE + Vec2{30, 400});
    RunFor(1);
    EXPECT_NEAR(view.content->position().y, 400, 1);

    Swipe(CENTRE, {0, 300});
    RunFor(0.2);
    Press(CENTRE);
    const float caught = view.content->position().y;
    RunFor(1);
    // The content stood at about 400 and the swipe dragged it 300 further, so anything above 900
    // needs coasting as well.
    EXPECT_GT(caught, 900);
    EXPECT_EQ(view.content->position().y, caught);
    Release(CENTRE);

    Swipe(CENTRE, {0, 300});
    RunFor(4);
    const float rest = view.content->position().y;
    RunFor(1);
    EXPECT_EQ(view.content->position().y, rest) << "a swipe comes to rest";
}

TEST_F(ScrollingTest, SpringsBackFromItsEnds) {
    ScrollView& view = ShowList();
    Swipe(CENTRE, {0, -300});
    // The finger pulled 300 past the top, but beyond an end the content follows only in part.
    EXPECT_THAT(view.content->position().y, testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    RunFor(1);
    EXPECT_EQ(view.normalizedPosition().y, 1);

    view.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(view.content->position().y, 4000);
    // With its only row hidden the content has nothing left to scroll, so it must return from 4000
    // to 0 and the bar must go.
    Find("Row").SetActive(false);
    RunFor(2);
    EXPECT_EQ(view.content->position().y, 0);
    EXPECT_FALSE(Find("Scrollbar").activeSelf());
}

TEST_F(ScrollingTest, TheWheelAndTheBarMoveItUnlessItIsDisabled) {
    ScrollView& view = ShowList();
    int events = 0;
    view.Listen(view.onValueChanged, [&] { ++events; });
    Input::Current().MovePointer(CENTRE);
    Input::Current().TurnWheel({0, 5});
    Input::Current().TurnWheel({0, -2});
    Step(10);
    // The turns are not summed: 5 upwards does nothing at the top, then 2 downwards moves two
    // steps. Adding them first would give 3 upwards and no movement.
    EXPECT_EQ(view.content->position().y, 2 * view.wheelStep);
    EXPECT_EQ(events, 1);

    Swipe(CentreOf("Handle"), {0, -900});
    EXPECT_EQ(view.normalizedPosition().y, 0);

    events = 0;
    view.SetEnabled(false);
    // This lies beyond the top, so it also shows that a disabled view does not spring back.
    view.content->SetPosition({0, -500});
    Swipe(CENTRE, {0, 300});
    EXPECT_EQ(view.content->position().y, -500);
    EXPECT_EQ(events, 0);
}

TEST_F(ScrollingTest, PagesTakeSidewaysDragsAndTheListsOnThemTheOthers) {
    auto& pages = *Show(fmt::format(R"({{"template": "Pages", "overrides": {{"Content":
        {{"children": [{}, {{"active": false}}, {{"name": "Last"}}]}}}}}})",
                                    LONG_LIST))
                       .GetComponent<PageScroller>();
    std::string events;
    pages.Listen(pages.onPageChangeStart, [&] { events += "start "; });
    pages.Listen(pages.onPageChangeEnd, [&](int page) { events += fmt::format("{} ", page); });

    Swipe(CENTRE, {-20, 200});
    EXPECT_LT(scene.FindComponent<ScrollView>()->normalizedPosition().y, 1);
    // A drag of 40 is too short and falls back to page 0, the first of 300 reaches page 1, and the
    // second stays there because no page follows. The inactive child takes no page number, so
    // "Last" is page 1.
    for (const float travel : {-40.f, -300.f, -300.f}) {
        Swipe(CENTRE, {travel, 10});
        RunFor(1);
    }
    EXPECT_EQ(CentreOf("Last"), CENTRE);
    pages.PreviousPage();
    RunFor(1);
    EXPECT_EQ(events, "start 0 start 1 start 1 start 0 ");
}

// A list on a page that scrolls to a row in its first frame finds the page at the size it is shown at, whichever
// runs first.
TEST_F(ScrollingTest, PagesStandAtTheirScrollersSizeFromTheStart) {
    AddFiles({{"views/SmallPages.json", R"({"template": "Pages", "size": [600, 300],
        "overrides": {"Content": {"children": [{"name": "First"}, {"name": "Second"}]}}})"}});
    Template::Find("SmallPages").Instantiate();
    // No frame runs between Instantiate and these checks, so a size set only by a later layout
    // pass would fail them.
    EXPECT_EQ(Find("First").size(), Vec2(600, 300));
    EXPECT_EQ(Find("Second").size(), Vec2(600, 300));
}

} // namespace
