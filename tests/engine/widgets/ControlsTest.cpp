/*
 * Works toggles, a slider and a dropdown with taps and drags at screen points, and checks both
 * what they show and which change events they send. Each test listens before its first touch and
 * compares the whole record, so an event sent twice or for nothing fails it.
 */
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "support/ViewTest.h"

namespace {

using ControlsTest = ViewTest;

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    auto& group = *Show(R"({"ToggleGroup": {}, "RowLayout": {}, "children": [
        {"name": "A", "template": "Tab", "Toggle": {"group": "#Tabs", "isOn": true}},
        {"name": "B", "template": "Tab", "Toggle": {"group": "#Tabs"}}], "name": "Tabs"})")
                       .GetComponent<ToggleGroup>();
    std::string events;
    for (const char* name : {"A", "B"})
        group.Listen(Find<Toggle>(name).onValueChanged,
                     [&, name](bool on) { events += fmt::format("{}{:d} ", name, on); });

    Tap(CentreOf("B"));
    // B is already on and the group may not yet be left with none on, so this second tap must send
    // nothing.
    Tap(CentreOf("B"));
    EXPECT_EQ(events, "A0 B1 ");
    EXPECT_TRUE(Find("B").FindChild("On")->activeSelf());
    EXPECT_FALSE(Find("A").FindChild("On")->activeSelf());

    group.allowSwitchOff = true;
    Tap(CentreOf("B"));
    EXPECT_EQ(group.activeToggle(), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = *Show(R"({"template": "Slider", "Slider": {"minValue": 2, "maxValue": 12, "wholeNumbers": true}})")
                        .GetComponent<Slider>();
    std::vector<float> values;
    slider.Listen(slider.onValueChanged, [&](float value) { values.push_back(value); });

    // The press is 5 to the right of the middle, where the range 2 to 12 gives 7; whole numbers
    // pull the handle back to 540.
    Press({545, 960});
    EXPECT_NEAR(CentreOf("Handle").x, 540, 0.01);
    MoveTo({1000, 100});
    Release({1070, 100});
    slider.SetValue(NAN);
    slider.interactable = false;
    Tap({700, 960});
    // 7 is the press, 12 the drag past the right end, 2 the minimum that NAN falls to; the release
    // and the tap while not interactable add nothing.
    EXPECT_THAT(values, testing::ElementsAre(7, 12, 2));
}

TEST_F(ControlsTest, ADropdownOpensAboveAllElseAndClosesOnAChoiceOrOutside) {
    auto& dropdown = *Show(R"({"template": "Dropdown"})").GetComponent<Dropdown>();
    Show(R"({"position": [0, -400], "size": [1000, 600], "Button": {}})");
    dropdown.SetOptions({"Ash", "Birch", "Cedar"});
    std::vector<int> values;
    dropdown.Listen(dropdown.onValueChanged, [&](int value) { values.push_back(value); });

    Tap({540, 960});
    Tap({10, 10});
    EXPECT_FALSE(dropdown.list->activeSelf());
    Tap({540, 960});
    // The list is open for the second time, so rows left over from the first opening would raise
    // this count.
    EXPECT_EQ(Find("Content").childCount(), 4);
    Tap(CentreOf("Cedar"));
    EXPECT_FALSE(dropdown.list->activeSelf());
    EXPECT_EQ(dropdown.captionText->text, "Cedar");
    EXPECT_THAT(values, testing::ElementsAre(2));
}

} // namespace
