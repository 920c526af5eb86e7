#include "engine/layout/ScaleToFit.h"
#include "engine/render/DrawList.h"
#include "support/ViewTest.h"

namespace {

class FittingTest : public ViewTest {};

// The lower or narrower side of the room decides; a room larger than the picture leaves it at its size.
TEST_F(FittingTest, ScalesAPictureDownToItsRoom) {
    const std::pair<const char*, float> cases[] = {
        {"[1920, 1080]", 0.5625f}, {"[540, 1920]", 0.5f}, {"[1080, 1920]", 1}, {"[2160, 3840]", 1}};
    for (const auto& [room, scale] : cases) {
        Node& parent = Show(fmt::format(R"({{"size": {}, "children": [{{"name": "Picture", "size": [1080, 2400],
            "ScaleToFit": {{"size": [1080, 1920]}}, "Image": {{"solid": true}}}}]}})",
                                        room));
        Step();
        const Node& picture = *parent.children().front();
        EXPECT_FLOAT_EQ(picture.scale().x, scale) << room;
        EXPECT_FLOAT_EQ(picture.scale().y, scale) << room;
        parent.Destroy();
    }
}

// What is drawn counts wherever it stands, a ribbon above the frame included; what a mask holds counts as the mask.
TEST_F(FittingTest, MeasuresWhatANodeDrawsBelowIt) {
    Node& frame = Show(R"({"size": [400, 300], "scale": [0.5, 0.5], "Image": {"solid": true}, "children": [
        {"name": "Ribbon", "anchor": "top", "position": [0, 60], "size": [300, 100], "Image": {"solid": true}},
        {"name": "Empty", "size": [2000, 2000]},
        {"name": "Hidden", "active": false, "size": [3000, 3000], "Image": {"solid": true}},
        {"name": "List", "position": [0, -100], "size": [200, 100], "Mask": {}, "children": [
            {"size": [200, 5000], "Image": {"solid": true}}]}]})");
    Step();
    const Rect extent = DrawList::Extent(frame);
    EXPECT_FLOAT_EQ(extent.x, -200);
    EXPECT_FLOAT_EQ(extent.width, 400);
    EXPECT_FLOAT_EQ(extent.y, -150);
    EXPECT_FLOAT_EQ(extent.max().y, 210);
}

} // namespace
