/*
 * JSON templates are turned into node trees, and the tests check how references, handlers, styles
 * and overrides are bound on the way. Small components are described to the engine so that the
 * JSON can name their fields and methods, and the fixture supplies a theme and a Radio view that
 * most of the tests build on. Broken input is expected to give no node and one logged error, or a
 * message from Check, which is empty for a sound template.
 */
#include "engine/scene/ViewBinding.h"
#include "support/SceneTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Knob : Component {
    ViewEvent<int> onTurn;
    Color tint;
    float stiffness = 1;
};

// A knob's onTurn reaches SetVolume through the handler name in the JSON, and volume then tells
// which radio was addressed and with what value.
struct Radio : Component {
    Ref<Knob> knob;
    std::vector<Ref<Node>> parts;
    Template spare;
    Sprite logo;
    int volume = 0;
    bool boundAtCreation = false;

    void SetVolume(int value) { volume = value; }
    // Records whether the knob reference was already filled in when OnCreate ran, which code in
    // OnCreate relies on if it uses its references.
    void OnCreate() override { boundAtCreation = knob != nullptr; }
};

struct ClockRadio : Radio {};

} // namespace

DESCRIBE(Knob, Component, onTurn, tint, stiffness);
// SetVolume is listed beside the fields so that JSON can name it as the handler "Radio.SetVolume";
// volume and boundAtCreation are left out, being there for the tests to read.
DESCRIBE(Radio, Component, knob, parts, spare, logo, SetVolume);
DESCRIBE(ClockRadio, Radio);

namespace {

class TemplateTest : public SceneTest {
protected:
    TemplateTest() {
        // The style "Endless" names itself on purpose, for the case that expects "holds itself".
        // Dial gets its size and its tint from the style "Red", the tint by way of the theme value
        // "$red".
        AddFiles({
            {"theme.json", R"({"values": {"red": "#ff0000"},
                "styles": {"Red": {"size": [30, 30], "Knob": {"tint": "$red"}}, "Endless": {"style": "Endless"}}})"},
            {"views/Radio.json", R"({"size": [400, 200], "Radio": {"knob": "#Dial", "parts": ["#Face", "#Face/Dial"]},
                "children": [{"name": "Face", "anchor": "stretch", "margin": [10, 20, 30, 40], "children": [
                    {"name": "Dial", "style": "Red", "Knob": {"onTurn": "Radio.SetVolume"}}]}]})"},
        });
    }
};

TEST_F(TemplateTest, InnerTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
    // Right names ClockRadio where the template has a Radio: the derived component takes the place
    // of the base one and keeps what the template set on it. Its spare refers to the shelf's own
    // template, which is allowed because a reference does not instantiate it.
    AddFiles({{"views/Shelf.json", R"json({"children": [
        {"name": "Left", "template": "Radio"},
        {"name": "Right", "template": "Radio", "ClockRadio": {"spare": "Shelf"},
         "overrides": {"Dial": {"Knob": {"stiffness": 0, "onTurn": "Radio.SetVolume(11)"}}}}]})json"}});
    // The name is found without regard to case: "shelf" gives views/Shelf.json.
    const Node* shelf = Template::Find("shelf").Instantiate();
    ASSERT_TRUE(shelf);
    const auto radios = shelf->GetComponentsInChildren<Radio>();
    ASSERT_EQ(radios.size(), 2u);
    Radio& left = *radios[0];
    Radio& right = *radios[1];

    EXPECT_TRUE(left.boundAtCreation);
    EXPECT_TRUE(right.IsExactly<ClockRadio>());
    EXPECT_EQ(right.spare.name(), "Shelf");
    // The radio is 400 by 200 around (540, 960), so its lower left corner is (340, 860). The
    // margins are left 10, top 20, right 30 and bottom 40, with y upward: x is 340 + 10, y is 860
    // + 40, the width 400 - 40 and the height 200 - 60.
    EXPECT_EQ(left.parts[0]->worldBounds(), (Rect{350, 900, 360, 140}));
    EXPECT_EQ(right.knob->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(right.knob->stiffness, 0);
    left.knob->onTurn(3);
    right.knob->onTurn(4);
    EXPECT_EQ(left.volume, 3);
    // The argument written in the handler, 11, wins over the 4 that the event carried.
    EXPECT_EQ(right.volume, 11);
}

TEST_F(TemplateTest, AReferenceFindsTheNearestNodeOfItsNameFromItsOwnNodeOutward) {
    AddFiles({{"views/Tree.json", R"({"children": [
        {"name": "Home", "children": [
            {"name": "Deep", "children": [{"name": "Far"}]},
            {"name": "Holder", "Radio": {"parts": ["#Holder", "#Deep", "#Far", "#Lamp", "#Side/Far", "#Shed/Far"]}}]},
        {"name": "Side", "children": [
            {"name": "Shed", "children": [{"name": "Far"}, {"name": "Lamp"}]}, {"name": "Far"}, {"name": "Lamp"}]}]})"}});
    const Node* tree = Template::Find("Tree").Instantiate();
    ASSERT_TRUE(tree);
    const auto at = [&](std::string_view path) { return Ref<Node>(tree->FindChild(path)); };
    // From Holder, "#Far" is found within Home before Side is looked at. "#Lamp" is not in Home,
    // so the search widens to the whole tree, where Side/Lamp wins over the deeper Side/Shed/Lamp
    // although Shed is listed first.
    EXPECT_THAT(tree->GetComponentInChildren<Radio>()->parts,
                ElementsAre(at("Home/Holder"), at("Home/Deep"), at("Home/Deep/Far"), at("Side/Lamp"), at("Side/Far"),
                            at("Side/Shed/Far")));
}

TEST_F(TemplateTest, CloneOfALiveNodeRefersToItselfAndKeepsOuterReferences) {
    Radio& original = *Template::Find("Radio").Instantiate<Radio>();
    Node& outside = Node::Create("Outside");
    original.parts.push_back(&outside);
    original.knob->stiffness = 5;

    // References to nodes inside the original are turned to their counterparts in the copy, those
    // to nodes outside stay, and values changed since instantiation, such as the stiffness of 5,
    // come along.
    Radio& copy = *CloneNode(original.node(), nullptr).GetComponent<Radio>();
    EXPECT_TRUE(copy.knob->node().IsWithin(copy.node()));
    EXPECT_EQ(copy.knob->stiffness, 5);
    EXPECT_EQ(copy.parts.back(), &outside);
    copy.knob->onTurn(7);
    EXPECT_EQ(copy.volume, 7);
    EXPECT_EQ(original.volume, 0);
}

TEST_F(TemplateTest, BrokenTemplateNamesTheFileAndTheNodeAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Toaster": {})", "unknown component \"Toaster\""},
        {R"("Knob": {"shine": 1})", "no field \"shine\""},
        {R"("Knob": {"onTurn": "Radio.Explode"})", "unknown handler"},
        {R"("Knob": {"onTurn": "Radio.SetVolume"})", "no Radio here or above"},
        {R"("Knob": {"tint": "$mauve"})", "unknown theme value"},
        {R"("Radio": {"logo": "Nothing"})", "unknown sprite"},
        {R"("Radio": {"knob": "#Nowhere"})", "no node \"Nowhere\""},
        {R"("Radio": {"knob": "#"})", "has no Knob"},
        {R"("style": "Blue")", "unknown style"},
        {R"("style": "Endless")", "holds itself"},
        {R"("template": "Broken")", "holds itself"},
        {R"("template": "Missing")", "unknown template"},
        {R"("overrides": {"Ghost": {}})", "no node \"Ghost\""},
        {R"("size": "big")", "at size"},
        {R"("colour": 1)", "unknown key"},
    };
    // Taken before the first failure and compared at the end, so a node left over from any failed
    // instantiation shows.
    const int nodes = Node::liveCount();
    for (const auto& [member, message] : cases) {
        // The same path is written anew in each round, so Find has to work from the new contents
        // and not from an earlier parse.
        AddFiles({{"views/Broken.json", R"({"children": [{"name": "Culprit", )" + member + "}]}"}});
        EXPECT_FALSE(Template::Find("Broken").Instantiate());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("views/Broken.json"), HasSubstr("Broken/Culprit"),
                                                        HasSubstr(message))));
    }
    // The text breaks off inside the array on its second line, which is the line the message has
    // to name.
    AddFiles({{"views/Broken.json", "{\n\"children\": ["}});
    EXPECT_THAT(Template::Find("Broken").Check(), AllOf(HasSubstr("views/Broken.json"), HasSubstr("line 2")));
    EXPECT_EQ(Node::liveCount(), nodes);
}

using ShippedTemplatesTest = SceneTest;

TEST_F(ShippedTemplatesTest, AllAreSound) {
    AddBuiltInAssets();
    const std::vector<std::string> paths = assets->List("views");
    for (const std::filesystem::path path : paths)
        EXPECT_EQ(Template::Find(path.stem().string()).Check(), "");
}

} // namespace
