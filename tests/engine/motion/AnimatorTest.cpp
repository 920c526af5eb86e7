/*
 * Plays animators, frame clips and particle systems in small scenes written as JSON and checks
 * what their nodes show after a given time. For most animator tests Animate builds a root with the
 * animator and one child, Body; the test then plays states or sets parameters, lets time pass with
 * Step or RunFor, and reads Body's position, sprite or colour. Events are observed through a probe
 * component on the same root, which notes the numbers it is called with. Expected values follow
 * from the seconds run, with a tolerance where the length of a frame matters.
 */
#include "engine/motion/Animator.h"

#include "engine/motion/FrameAnimation.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/ViewBinding.h"
#include "support/ViewTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands on the animator's own node so that events written as text, such as
// "KeyEventProbe.Note(2)", can reach it. The notes keep the order of the calls, so a test sees
// events that are missing, doubled or out of turn.
struct KeyEventProbe : Component {
    void Note(int number) { notes.push_back(number); }
    // Destroys the node that holds both the probe and the animator whose event is just being
    // raised.
    void Vanish() { node().Destroy(); }

    std::vector<int> notes;
};
// The events name Note and Vanish as text, so both are listed here beside the class.
DESCRIBE(KeyEventProbe, Component, Note, Vanish);

class AnimatorTest : public ViewTest {
protected:
    // The controller is pasted into the scene unquoted, so it must be a whole JSON object. Body
    // rests at (5, 5), which the tests count on when they check offsets and restored positions.
    // The skin "Lad" takes the place of {skin} in sprite names.
    Animator& Animate(const std::string& controller) {
        Show(R"({"name": "Root", "KeyEventProbe": {}, "Animator": {"skin": "Lad", "controller": )" + controller +
             R"(}, "children": [{"name": "Body", "position": [5, 5], "Image": {}}]})");
        return Find<Animator>("Root");
    }
    Node& body() { return Find("Body"); }
    Image& image() { return Find<Image>("Body"); }
    std::vector<int>& notes() { return Find<KeyEventProbe>("Root").notes; }
};

TEST_F(AnimatorTest, TracksDriveNodesComponentsAndSprites) {
    Animator& animator = Animate(R"({"states": {"Idle": {}, "Go": {"tracks": {
        "Body:offset": [[0, [0, 10]], [1, [100, 10]]], "Body:alpha": [[0, 1], [1, 0]], "scale": 2,
        "Body:active": [[0, false], [0.8, true]],
        "Body:sprite": {"frames": "Drone_{skin}_Walk_", "count": 4, "fps": 4}}}}})");
    animator.Play("Go");
    // Play writes the first keys at once, before any frame runs: the offset (0, 10) is added to
    // the resting (5, 5).
    EXPECT_EQ(body().position(), Vec2(5, 15));
    EXPECT_EQ(animator.node().scale(), Vec2(2, 2));
    // At 0.6 s the offset is 60, so x is 65, and alpha is 1 - 0.6. At 4 fps, 0.6 * 4 = 2.4 lands
    // in the third frame, whose name ends in 3 since names count from 1. Body turns active only at
    // 0.8 s.
    RunFor(0.6);
    EXPECT_NEAR(body().position().x, 65, 2);
    EXPECT_NEAR(image().color.a, 0.4, 0.02);
    EXPECT_EQ(image().sprite->name, "Drone_Lad_Walk_3");
    EXPECT_FALSE(body().activeSelf());
    RunFor(1);
    EXPECT_TRUE(body().activeSelf());

    // An animator at rest leaves its nodes alone.
    body().SetPosition({1, 1});
    Step(2);
    EXPECT_EQ(body().position(), Vec2(1, 1));
    // Rebind gives back what the nodes had before the animator wrote to them, the empty sprite
    // included, and returns to the first state.
    animator.Rebind();
    EXPECT_EQ(body().position(), Vec2(5, 5));
    EXPECT_EQ(image().sprite, nullptr);
    EXPECT_EQ(animator.currentState(), "Idle");
}

// Each frame's keys are written over those of the frame before: a shorter key, or one without the skin, keeps
// nothing of a longer one, and a new skin shows at once.
TEST_F(AnimatorTest, SpriteKeysOfOneFrameLeaveNothingInTheNext) {
    Show(R"({"name": "Root", "Animator": {"skin": "Elder", "controller": {"states": {"Go": {"tracks": {
             "Body:sprite": {"frames": "Drone_{skin}_Walk_", "count": 4, "fps": 4}, "Cart:sprite": "Cart_UpLaden_1"}}}}},
             "children": [{"name": "Body", "Image": {}}, {"name": "Cart", "Image": {}}]})");
    Animator& animator = Find<Animator>("Root");
    const auto shown = [&] { return Find<Image>("Body").sprite->name + " " + Find<Image>("Cart").sprite->name; };
    // Go is the only state, so it plays without being asked for.
    EXPECT_EQ(shown(), "Drone_Elder_Walk_1 Cart_UpLaden_1");
    RunFor(0.3);
    EXPECT_EQ(shown(), "Drone_Elder_Walk_2 Cart_UpLaden_1");
    // SetSkin shows without a Step, and the time in the state runs on: 0.3 s is frame 2 before and
    // after, and 0.8 s is frame 4.
    animator.SetSkin("Lad");
    EXPECT_EQ(shown(), "Drone_Lad_Walk_2 Cart_UpLaden_1");
    RunFor(0.5);
    EXPECT_EQ(shown(), "Drone_Lad_Walk_4 Cart_UpLaden_1");
}

// The sprites of a state's keys are found once, and again whenever what they are found by changes: the state, the
// skin (set by its field too) and the sprites at hand. An unknown one stays an error each time it is shown.
TEST_F(AnimatorTest, SpriteKeysFollowTheStateTheSkinAndTheSpritesAtHand) {
    Animator& animator = Animate(R"({"states": {"Walk": {"loop": true, "tracks": {
        "Body:sprite": {"frames": "Drone_{skin}_Walk_", "count": 2, "fps": 4}}},
        "Stand": {"tracks": {"Body:sprite": "Drone_{skin}_Walk_4"}}}})");
    const auto shown = [&] { return image().sprite ? image().sprite->name : "none"; };
    EXPECT_EQ(shown(), "Drone_Lad_Walk_1");
    animator.Play("Stand");
    EXPECT_EQ(shown(), "Drone_Lad_Walk_4");
    // Written straight to the field, the new skin shows only with the next frame.
    animator.skin = "Elder";
    Step();
    EXPECT_EQ(shown(), "Drone_Elder_Walk_4");

    animator.Play("Walk");
    animator.skin = "Ghost";
    // Two frames show the unknown sprite, hence the two errors below.
    Step(2);
    EXPECT_EQ(shown(), "none");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Drone_Ghost_Walk_1"), HasSubstr("Drone_Ghost_Walk_1")));
    // The sprite that was not found a moment ago must be looked for again once the index changes.
    AddFiles({{"sprites/index.json", R"({"Drone_Ghost_Walk_1": {"width": 3, "height": 4},
                                         "Drone_Ghost_Walk_2": {"width": 3, "height": 4}})"}});
    RunFor(0.3);
    EXPECT_EQ(shown(), "Drone_Ghost_Walk_2");
    // The name stays the same and only the size differs, so a sprite kept from the old index would
    // be caught here. The time is still short of 0.5 s, where the loop would go back to the first
    // frame.
    AddFiles({{"sprites/index.json", R"({"Drone_Ghost_Walk_2": {"width": 7, "height": 8}})"}});
    Step();
    EXPECT_EQ(image().sprite->size, Vec2(7, 8));
}

TEST_F(AnimatorTest, ParametersAndEndsLeadFromStateToState) {
    Animator& animator = Animate(R"({"parameters": {"Hop": "trigger", "Sleepy": false, "Mood": 0},
        "transitions": [{"to": "Angry", "when": {"Mood": 2}}],
        "states": {"Idle": {"transitions": [{"to": "Asleep", "when": {"Sleepy": true}}]}, "Asleep": {},
                   "Hop": {"tracks": {"Body:y": [[0, 50], [1, 90]]}, "restore": true, "next": "Idle"},
                   "Angry": {"length": 1}}})");
    // No transition leads to Hop: the trigger enters the state of its own name. Hop has no
    // condition on Sleepy, so that parameter waits until Hop ends.
    animator.SetTrigger("Hop");
    animator.SetBool("Sleepy", true);
    RunFor(0.9);
    EXPECT_EQ(animator.currentState(), "Hop");
    // At 1.2 s Hop's one-second track is over. Its "next" leads to Idle, whose condition already
    // holds, so Asleep follows; "restore" puts y back to 5.
    RunFor(0.3);
    EXPECT_EQ(animator.currentState(), "Asleep");
    EXPECT_EQ(body().position().y, 5);

    // Asleep has no transitions of its own; the ones beside the states apply in it too.
    animator.SetInteger("Mood", 2);
    RunFor(0.5);
    EXPECT_EQ(animator.currentState(), "Angry");
    EXPECT_NEAR(animator.normalizedTime(), 0.5, 0.05);
}

TEST_F(AnimatorTest, AStateHeldForManyFramesLeavesInTheFrameItsConditionHolds) {
    Animator& animator = Animate(R"({"parameters": {"Sleepy": false},
        "states": {"Idle": {"loop": true, "length": 1, "tracks": {"Body:y": [[0, 5], [1, 9]]},
                            "transitions": [{"to": "Asleep", "when": {"Sleepy": true}}]},
                   "Asleep": {"length": 1, "next": "Idle"}}})");
    RunFor(2);
    animator.SetBool("Sleepy", true);
    animator.SetBool("Sleepy", false);
    RunFor(0.1);
    EXPECT_EQ(animator.currentState(), "Idle") << "a parameter set back within the frame opens nothing";
    animator.SetBool("Sleepy", true);
    RunFor(0.1);
    EXPECT_EQ(animator.currentState(), "Asleep");
    // Sleepy must be false before Asleep ends, or Idle would lead straight back to it.
    animator.SetBool("Sleepy", false);
    // Asleep lasts one second: it still holds after 0.9 s and has ended after 1.2 s.
    RunFor(0.8);
    EXPECT_EQ(animator.currentState(), "Asleep");
    RunFor(0.3);
    EXPECT_EQ(animator.currentState(), "Idle") << "a state's end is watched for in every frame";
}

TEST_F(AnimatorTest, EveryEventIsRaisedOnceARoundHoweverLongTheFrames) {
    // The raw string needs the delimiter j because the event texts contain a bracket followed by a
    // quote, which would end a plain one.
    Animator& animator = Animate(R"j({"states": {"Idle": {},
        "Once": {"events": [[0.1, "KeyEventProbe.Note(2)"], [0, "KeyEventProbe.Note(1)"]], "next": "Idle"},
        "Loop": {"loop": true, "length": 1, "events": [[0.5, "KeyEventProbe.Note(3)"]]}}})j");
    // At this speed a single frame spans more than a whole state.
    animator.speed = 120;
    animator.Play("Once");
    Step(5);
    animator.Play("Loop");
    Step();
    // Once lists its events out of order, yet they come by time, 1 before 2, and do not return in
    // the later frames. The single step in Loop covers two rounds, so 3 comes twice.
    EXPECT_THAT(notes(), ElementsAre(1, 2, 3, 3));
}

TEST_F(AnimatorTest, AnEventMayDestroyTheAnimator) {
    // The handle can be asked whether the animator still exists, where a plain reference would
    // dangle. The second event falls at the same moment as the one that destroys the node, and the
    // state would also enter itself anew.
    const Ref animator = &Animate(R"({"states": {"Idle": {"next": "Idle",
        "events": [[0.1, "KeyEventProbe.Vanish"], [0.1, "KeyEventProbe.Vanish"]]}}})");
    RunFor(0.5);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, DisablingHoldsItAndDeactivatingResetsIt) {
    Animator& animator = Animate(R"({"states": {"Idle": {}, "Go": {"tracks": {"Body:x": [[0, 0], [1, 100]]}}}})");
    animator.node().SetActive(false);
    // A state played on an inactive node is kept for when it wakes, but its time stands still
    // until then.
    animator.Play("Go");
    RunFor(2);
    animator.node().SetActive(true);
    RunFor(0.25);
    animator.SetEnabled(false);
    RunFor(2);
    animator.SetEnabled(true);
    RunFor(0.25);
    // Only the two stretches of 0.25 s count, not the seconds spent inactive or disabled, so x is
    // halfway from 0 to 100.
    EXPECT_NEAR(body().position().x, 50, 2);

    animator.node().SetActive(false);
    animator.node().SetActive(true);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, ABrokenFileIsAnErrorThatNamesThePlace) {
    AddFiles({{"animators/Bad.json", R"({"states": {"Idle": {"next": "Nowhere"}}})"},
              {"views/Holder.json", R"({"Animator": {"controller": "Bad"}})"}});
    EXPECT_THAT(Template::Find("Holder").Check(),
                AllOf(HasSubstr("animators/Bad.json"), HasSubstr("Idle"), HasSubstr("Nowhere")));

    // An unknown property is reported once and costs only its own track: x is still written.
    Animate(R"({"states": {"Idle": {"tracks": {"Body:wobble": 1, "Body:x": 9}}}})");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("wobble")));
    EXPECT_EQ(body().position().x, 9);
}

TEST_F(AnimatorTest, AFrameClipLoopsOrHoldsItsLastFrame) {
    Show(R"({"name": "Lad", "FrameAnimation": {"clip": "Walk",
             "clips": {"Walk": {"frames": "Drone_Lad_Walk_", "count": 4, "fps": 4}}}})");
    FrameAnimation& lad = Find<FrameAnimation>("Lad");
    // 1.3 s at 4 fps is 5.2 frames, which in a loop of four is the second.
    RunFor(1.3);
    EXPECT_EQ(lad.sprite->name, "Drone_Lad_Walk_2");
    // Unlooped and with 0.5 as the last argument, the clip is over within 0.6 s; four frames at 4
    // fps would take a whole second.
    lad.Play("Walk", false, 0.5f);
    RunFor(0.6);
    EXPECT_EQ(lad.sprite->name, "Drone_Lad_Walk_4");
    EXPECT_FALSE(lad.isPlaying());
}

TEST_F(AnimatorTest, AFrameClipEndsAtItsFirstMissingFrameHoweverManyItClaims) {
    Show(R"({"name": "Lad", "FrameAnimation": {"clip": "Walk",
             "clips": {"Walk": {"frames": "Drone_Lad_Walk_", "count": 1000, "fps": 4}}}})");
    // Sprites exist up to 4, so the search stops at the first gap with one error instead of
    // hundreds.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Drone_Lad_Walk_5")));
    FrameAnimation& lad = Find<FrameAnimation>("Lad");
    // 4.4 frames in, the clip has wrapped to its first frame, which shows that it loops over four
    // and not 1000.
    RunFor(1.1);
    EXPECT_EQ(lad.sprite->name, "Drone_Lad_Walk_1");
}

TEST_F(AnimatorTest, ParticlesAreEmittedDrawnAndGone) {
    Show(R"({"name": "Puff", "ParticleSystem": {"sprite": "White_Square", "color": "#ff0000", "burst": 3, "rate": 10,
             "lifetime": [2, 2], "direction": [90, 90], "speed": [200, 200], "size": [16, 16]}})");
    const ParticleSystem& puff = Find<ParticleSystem>("Puff");
    // The burst of 3 and about 10 or 11 from the rate are all alive, since each lives 2 s. The
    // burst has risen 200 * 1.1 = 220, and its squares reach 8 further, so 223 is covered and 260
    // is not.
    RunFor(1.1);
    EXPECT_NEAR(puff.particleCount(), 13, 1);
    EXPECT_EQ(ColorAt(CentreOf("Puff") + Vec2{0, 223}), 0xff0000u);
    EXPECT_NE(ColorAt(CentreOf("Puff") + Vec2{0, 260}), 0xff0000u);
    RunFor(2);
    EXPECT_FALSE(puff.isPlaying());
}

TEST_F(AnimatorTest, AbsurdParticleCountsAreBounded) {
    Show(R"({"name": "Puff", "ParticleSystem": {"sprite": "White_Square", "duration": 10, "burst": 20000,
             "maxParticles": 2147483647, "lifetime": [5, 5]}})");
    ParticleSystem& puff = Find<ParticleSystem>("Puff");
    // The burst is there before any frame runs, held to 10,000 whatever maxParticles asks for.
    EXPECT_EQ(puff.particleCount(), 10'000);

    puff.Clear();
    // Times even a short frame, this rate is far beyond what an int holds.
    puff.rate = 1e38f;
    RunFor(0.1);
    EXPECT_EQ(puff.particleCount(), 10'000);

    // A rate below zero leaves nothing that a sound one would have to make up for.
    puff.Clear();
    puff.rate = -1e38f;
    RunFor(0.5);
    puff.rate = 10;
    // A quarter of a second at 10 gives 2 or 3 particles, as if the negative rate had never been.
    RunFor(0.25);
    EXPECT_NEAR(puff.particleCount(), 2, 1);
}

} // namespace
