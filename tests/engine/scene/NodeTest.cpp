/*
 * Checks how nodes and components live, are found and are placed, by stepping a scene and
 * comparing what happened with exact expectations. A recording component writes each callback it
 * notes into a journal owned by the fixture, and can run a test's action from inside a callback,
 * which is how destruction, errors and quitting are provoked in the middle of a frame. The search
 * tests compare component addresses in tree order. The placement tests compare world coordinates
 * worked out by hand from a parent centred at 540, 960.
 */
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Journal& journal) : m_journal(journal) {}

    // Set by a test to act from inside the callback; left empty, they do nothing.
    Action onUpdate;
    Action onDisable;
    Action onQuit;

private:
    void Note(const char* call) { m_journal.push_back(call); }
    // Both branches must be void for the conditional to compile; the test keeps an empty action
    // from being called.
    void Run(const Action& action) { action ? action() : void(); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    // Noted before the action runs, so the entry is there even when the action throws or destroys
    // the node.
    void OnUpdate() override { Note("update"), Run(onUpdate); }
    void OnLateUpdate() override { Note("late"); }
    void OnEndOfFrame() override { Note("end"); }
    void OnDisable() override { Note("disable"), Run(onDisable); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    // Not noted, so quitting adds no entry of its own to the journal.
    void OnQuit() override { Run(onQuit); }

    // Not owned: the journal must outlive the recorder, whose last entry is written as it is
    // destroyed.
    Journal& m_journal;
};

class SceneLifeTest : public SceneTest {
protected:
    // The journal is a member here and dies before the base class does. Nodes left to the base
    // would note their destruction in a dead journal, so they go first. The loop ends because
    // Destroy takes a node off the root at once.
    ~SceneLifeTest() override {
        while (scene.root().childCount() > 0)
            scene.root().children()[0]->Destroy();
    }

    Recorder& Record(Node& node) {
        // The cast holds because the component added is the Recorder made in this same expression.
        return static_cast<Recorder&>(node.AddComponent(std::make_unique<Recorder>(journal)));
    }

    Journal journal;
};

TEST_F(SceneLifeTest, CallbacksComeInOrderAndFollowTheInheritedState) {
    Node& parent = Node::Create("Parent");
    Record(Node::Create("Child", &parent));
    Step();
    scene.SetPaused(true);
    scene.SetPaused(false);
    parent.SetActive(false);
    // A frame while the parent is inactive adds nothing to the journal.
    Step();
    parent.SetActive(true);
    // The child is enabled again but not started again: start comes once in a component's life.
    Step();
    parent.Destroy();
    EXPECT_THAT(journal, ElementsAre("create", "enable", "start", "update", "late", "end", "pause", "resume", "disable",
                                     "enable", "update", "late", "end", "disable", "destroy"));
}

TEST_F(SceneLifeTest, NodeDestroyedInItsOwnHandlerIsGoneAtOnceAndFreedAfterTheFrame) {
    const int before = Node::liveCount();
    const Ref<Node> node = &Node::Create("Doomed");
    Recorder& recorder = Record(*node);
    recorder.onUpdate = [&] {
        // The handler is still running in the destroyed node's component. References read as empty
        // at once, yet the node's name can still be read, because the memory is kept until the
        // frame is over.
        node->Destroy();
        EXPECT_FALSE(node);
        EXPECT_EQ(recorder.node().name(), "Doomed");
    };
    Step(2);
    // No late or end follows, even in the frame that had already begun.
    EXPECT_THAT(journal, ElementsAre("create", "enable", "start", "update", "disable", "destroy"));
    EXPECT_EQ(Node::liveCount(), before);

    // A new node may take over the freed place; the old reference must not come to mean it.
    Node::Create("Takes the slot");
    EXPECT_FALSE(node);
}

TEST_F(SceneLifeTest, DyingChildMayDestroyItsParent) {
    const Ref<Node> parent = &Node::Create("Parent");
    Node& child = Node::Create("Child", parent);
    // The parent's destruction starts while the child's own is under way and reaches the child
    // again. Disable and destroy must still come once each.
    Record(child).onDisable = [&] { parent->Destroy(); };
    child.Destroy();
    Step();
    EXPECT_FALSE(parent);
    // There is no start, as no frame ran before the child was destroyed; create and enable had
    // come on adding.
    EXPECT_THAT(journal, ElementsAre("create", "enable", "disable", "destroy"));
}

TEST_F(SceneLifeTest, DeferredDestructionWaitsForItsTime) {
    const Ref<Node> soon = &Node::Create("Soon");
    const Ref<Node> later = &Node::Create("Later");
    soon->DestroyAtEndOfFrame();
    later->DestroyAfter(1);
    EXPECT_TRUE(soon);
    // Stops short of the one second that Later was given; the next 0.2 carry the clock past it.
    RunFor(0.9);
    EXPECT_TRUE(!soon && later);
    RunFor(0.2);
    EXPECT_FALSE(later);
}

TEST_F(SceneLifeTest, ExceptionInAHandlerIsLoggedAndTheFrameGoesOn) {
    // Using an empty reference throws, which stands for any failing handler.
    Record(Node::Create("Faulty")).onUpdate = [] { Ref<Node>()->SetActive(false); };
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("null or destroyed Node")));
    // The component whose update threw still gets the later callbacks of the same frame.
    EXPECT_EQ(journal.back(), "end");
}

TEST_F(SceneLifeTest, ReloadFromARoutineSparesOnlyKeptNodes) {
    int builds = 0;
    scene.Load([&] { ++builds; });
    const Ref<Component> asker = &Spawn<Component>();
    const Ref<Node> kept = &Node::Create("Kept", &asker->node());
    // A child of a node that the reload destroys, so it must be moved out to survive; it ends up
    // directly under the root.
    kept->KeepOnReload();
    // The reload is asked for by a routine whose own component it destroys.
    asker->CallAfter(0, [&] { scene.Reload(); });
    asker->CallAfter(1, [] { FAIL() << "outlived its owner"; });
    RunFor(2);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(asker);
    EXPECT_THAT(scene.root().children(), ElementsAre(kept.get()));
}

TEST_F(SceneLifeTest, QuitWaitsForItsOwnRoutines) {
    Recorder& recorder = Record(Node::Create("Saver"));
    // Running before the quit began, this long routine must not hold it up; only the one started
    // in onQuit does.
    recorder.CallAfter(100, [] {});
    recorder.onQuit = [&] { recorder.CallAfter(1, [] {}); };
    scene.BeginQuit(5);
    // The routine takes 1 second: unfinished at 0.9, finished by 1.1, well within the limit of 5.
    EXPECT_FALSE(RunUntil([&] { return scene.quitFinished(); }, 0.9));
    EXPECT_TRUE(RunUntil([&] { return scene.quitFinished(); }, 0.2));
}

TEST_F(SceneLifeTest, QuitGivesUpAtItsTimeLimit) {
    Recorder& recorder = Record(Node::Create("Stuck"));
    // Would take 100 seconds, so only the limit of 5 can end the quit: not by 4.9, but by 5.1.
    recorder.onQuit = [&] { recorder.CallAfter(100, [] {}); };
    scene.BeginQuit(5);
    EXPECT_FALSE(RunUntil([&] { return scene.quitFinished(); }, 4.9));
    EXPECT_TRUE(RunUntil([&] { return scene.quitFinished(); }, 0.2));
}

/// Kinds that the searches are asked about: a base, a class that derives from it, and an interface beside both.
class Listener {
public:
    virtual ~Listener() = default;
};
class Lamp : public Component {};
class Beacon : public Lamp, public Listener {};
class Bell : public Component, public Listener {};

using ComponentSearchTest = SceneTest;

TEST_F(ComponentSearchTest, FindsEachComponentByItsBasesAndInterfacesInTheTreesOrder) {
    Node& top = Node::Create("Top");
    Node& hidden = Node::Create("Hidden", &top);
    Node& shown = Node::Create("Shown", &top);
    // Hidden comes before Shown in the tree, so a search that wrongly counted inactive nodes would
    // meet its beacon first.
    hidden.SetActive(false);
    Bell& topBell = top.AddComponent<Bell>();
    Beacon& hiddenBeacon = hidden.AddComponent<Beacon>();
    Lamp& shownLamp = shown.AddComponent<Lamp>();
    Beacon& shownBeacon = shown.AddComponent<Beacon>();
    Bell& shownBell = shown.AddComponent<Bell>();

    // Each class is asked about twice, so that a kept answer is used too.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(top.GetComponentsInChildren<Lamp>(), ElementsAre(&shownLamp, &shownBeacon));
        EXPECT_THAT(top.GetComponentsInChildren<Lamp>(Include::Inactive),
                    ElementsAre(&hiddenBeacon, &shownLamp, &shownBeacon));
        EXPECT_THAT(top.GetComponentsInChildren<Listener>(Include::Inactive),
                    ElementsAre(&topBell, &hiddenBeacon, &shownBeacon, &shownBell));
        // The lamp added first is no Listener, so the first match is the beacon, added before the
        // bell.
        EXPECT_EQ(shown.GetComponent<Listener>(), &shownBeacon);
        EXPECT_EQ(shown.GetComponent<Beacon>(), &shownBeacon);
        EXPECT_THAT(shown.GetComponents<Bell>(), ElementsAre(&shownBell));
        EXPECT_EQ(top.GetComponentInChildren<Beacon>(), &shownBeacon);
        EXPECT_EQ(hidden.GetComponent<Bell>(), nullptr);
    }
}

using PlacementTest = SceneTest;

void ExpectNear(Vec2 actual, Vec2 expected) {
    // Compared by distance, since rotation and its inverse are not exact in floats.
    EXPECT_LT((actual - expected).length(), 0.01f) << actual.x << ", " << actual.y;
}

TEST_F(PlacementTest, StretchedChildFollowsItsParent) {
    Node& parent = Node::Create("Parent");
    Node& child = Node::Create("Child", &parent);
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsets({10, 20}, {-30, -40});
    // The parent starts as 100 square around 540, 960, so its lower corner is 490, 910, and the
    // offset of 10, 20 gives 500, 930.
    ExpectNear(child.worldBounds().min(), {500, 930});
    parent.SetSize({400, 200});
    // The parent now spans 340 to 740 and 860 to 1060. Adding 10, 20 at the low corner and -30,
    // -40 at the high one leaves 350 to 710 and 880 to 1020.
    EXPECT_EQ(child.worldBounds(), (Rect{350, 880, 360, 140}));
}

TEST_F(PlacementTest, MirrorsNestAndReparentingCanKeepTheWorldPlacement) {
    Node& outer = Node::Create("Outer");
    Node& inner = Node::Create("Inner", &outer);
    outer.SetScale({-2, 2});
    inner.SetPosition({100, 0});
    // The point is at 110 in the outer node, and 540 - 2 * 110 = 320. Once the inner node is
    // mirrored too, it is at 90, and 540 - 2 * 90 = 360.
    ExpectNear(inner.LocalToWorld({10, 0}), {320, 960});
    inner.SetScale({-1, 1});
    ExpectNear(inner.LocalToWorld({10, 0}), {360, 960});

    Node& other = Node::Create("Other");
    other.SetScale({-1, 1});
    other.SetRotation(30);
    inner.SetParent(&other, Keep::World);
    // The world scale was 2 in both axes, so 5 up in the node is 10 up in the world, and the new
    // parent's mirror and turn must not change that.
    ExpectNear(inner.LocalToWorld({10, 5}), {360, 970});
    ExpectNear(inner.WorldToLocal({360, 970}), {10, 5});

    // The other node is by now the parent of inner, so this would close a loop; it is refused with
    // one error.
    other.SetParent(&inner);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot put")));
}

} // namespace
