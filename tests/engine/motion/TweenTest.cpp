/*
 * Runs tweens on one node of a test scene and checks where they start, end, loop, pause and die. A
 * tween is started by a static call, shaped by chained calls and moved on by RunFor or Step; the
 * fixture counts completions, so a test can tell a tween that finished from one that was cut off.
 * Easing functions and keyed curves are checked at the end without a scene.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/Curve.h"
#include "engine/reflect/Codec.h"
#include "support/SceneTest.h"

namespace {

class TweenTest : public SceneTest {
protected:
    void Count() { ++completions; }
    // The action holds the fixture's own pointer, so it must not run after the test ends.
    Action counted() {
        return [this] { Count(); };
    }

    Node& node = Node::Create("Node");
    int completions = 0;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactly) {
    const Tween tween = Tween::MoveX(node, 0.3f, 1).SetDelay(1).OnComplete(counted());
    RunFor(0.5);
    // Moved during the delay, so the tween must start from 100: half a second into its run x is
    // about halfway to 0.3, while y is left alone.
    node.SetPosition({100, 7});
    RunFor(1);
    EXPECT_NEAR(node.position().x, 50, 2);
    RunFor(1);
    // Compared exactly: the last step writes the target itself.
    EXPECT_EQ(node.position(), Vec2(0.3f, 7));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.running());
}

TEST_F(TweenTest, AZeroLengthTweenCompletesOnALaterFrame) {
    // The inner tween is made while the outer one completes. Were it run in the same step, a chain
    // of such tweens could keep a frame from ever ending.
    Tween::Delay(node, 0, [&] { Tween::Delay(node, 0, counted()); });
    Step();
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsStartAnewAndPingPongsComeBack) {
    Tween::MoveX(node, 100, 1).Loop(2).OnComplete(counted());
    Tween::Rotate(node, 100, 1).PingPong(1).OnComplete(counted());
    // Loop(2) makes two runs in all, so x is 25 into the second. PingPong(1) goes there and back
    // once, so the rotation is on its way down at 75 and ends at 0.
    RunFor(1.25);
    EXPECT_NEAR(node.position().x, 25, 2);
    EXPECT_NEAR(node.rotation(), 75, 2);
    RunFor(1);
    EXPECT_EQ(node.position().x, 100);
    EXPECT_EQ(node.rotation(), 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsAndPausedOnesWait) {
    // With the scale at 0, x never leaves 0.
    Time::SetTimeScale(0);
    Tween::MoveX(node, 100, 1);
    const Tween real = Tween::MoveY(node, 100, 1).Unscaled();
    RunFor(0.5);
    real.SetPaused(true);
    RunFor(2);
    EXPECT_NEAR(node.position().y, 50, 2);
    real.SetPaused(false);
    // 0.5 s before the pause and 0.6 s after it pass the full second.
    RunFor(0.6);
    EXPECT_EQ(node.position(), Vec2(0, 100));
}

TEST_F(TweenTest, ACancelledTweenStaysWhereItIsAndDoesNotComplete) {
    Tween::MoveX(node, 100, 1).OnComplete(counted());
    const Tween rising = Tween::MoveY(node, 100, 1).OnComplete(counted());
    RunFor(0.5);
    Tween::CancelAll(node);
    const Tween again = Tween::MoveY(node, 0, 1).OnComplete(counted());
    // The new tween starts from the 50 where the cancelled one stopped: a quarter of the way to 0
    // is 37.5.
    RunFor(0.25);
    again.Cancel();
    RunFor(2);
    EXPECT_NEAR(node.position().x, 50, 4);
    EXPECT_NEAR(node.position().y, 37.5, 4);
    // The old handle must not take the newer tween on the same node for its own.
    EXPECT_FALSE(rising.running() || again.running());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, DiesWithItsOwnerEvenInsideItsOwnStep) {
    Component& component = node.AddComponent<Component>();
    Tween::Delay(component, 0.1f, counted());
    component.Destroy();
    // The node goes in the tween's last step, when t is exactly 1, so not even this tween may
    // report completion. The endless rotation goes with the node.
    Tween::Value(node, 0, 1, 0.2f, [&](float t) { t == 1 ? node.Destroy() : void(); }).OnComplete(counted());
    Tween::Rotate(node, 90, 1).Loop();
    RunFor(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::runningCount(), 0);
}

TEST_F(TweenTest, AStepThatThrowsEndsOnlyItsOwnTween) {
    Tween::Value(node, 0, 1, 1, [](float) { throw std::runtime_error("bad step"); });
    Tween::Delay(node, 0.5f, counted());
    RunFor(2);
    // One error in two seconds: the tween is dropped at its first throw, not tried again each
    // frame.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(completions, 1);
}

TEST(EaseTest, NoEaseJumps) {
    // Step is left out because jumping is its purpose. The others may change by at most 0.02 in a
    // thousandth of their length.
    for (const auto& [name, ease] : EnumEntries(Ease()))
        for (int i = 0; ease != Ease::Step && i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02) << name << " at " << i;
}

TEST(CurveTest, EasesBetweenItsKeysAndHoldsBeyondThem) {
    // Read, written and read again, so the ease and the two keys at time 2 must survive the
    // writing.
    const auto curve =
        FromJson<Curve>(ToJson(FromJson<Curve>(Json::Parse(R"([[1, 10], [2, 20, "InQuad"], [2, 0], [4, 8]])"))));
    // A key's ease shapes the stretch that leads to it: at 1.5, 10 + 10 * 0.5² = 12.5. Of two keys
    // at one time the later holds, so 2 gives 0; equal times are allowed, falling ones are not.
    for (const auto [time, value] : {Vec2{0, 10}, {1.5f, 12.5f}, {2, 0}, {3, 4}, {9, 8}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_THROW(FromJson<Curve>(Json::Parse("[[2, 0], [1, 0]]")), JsonError);
}

} // namespace
