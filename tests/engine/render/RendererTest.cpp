/*
 * Draws small pictures of known colours through a scene and checks single points of what comes
 * out. A fixture helper paints a bitmap, saves it in a temporary folder and wraps it as a sprite
 * that is read from there; a test shows a node tree given as JSON, sets the sprite on its Image
 * and samples colours around the centre. The scene lasts for the whole test, so a loop over cases
 * destroys each node before it shows the next. World y grows upwards, while bitmap rows run
 * downwards.
 */
#include "engine/render/Renderer.h"

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "support/TemporaryFolder.h"
#include "support/ViewTest.h"

namespace {

// Compared with sampled colours, which carry no alpha; BLACK is also what shows where nothing is
// drawn.
constexpr uint32_t BLACK = 0, RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, WHITE = 0xffffff;
constexpr Vec2 CENTRE{540, 960};

class RendererTest : public ViewTest {
protected:
    /// 80 units square: red and green above, blue and white below.
    Sprite Quarters(Insets slice = {}) {
        // Being const does not keep the pixels from being written: Row gives them out writable.
        const Bitmap bitmap(80, 80);
        // Row 0 is the top of the picture, so red, at low x and low y, is seen at CENTRE + {-20,
        // 20}.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                bitmap.Row(y)[x] = 0xff000000 | (y < 40 ? (x < 40 ? RED : GREEN) : (x < 40 ? BLUE : WHITE));
        EXPECT_TRUE(bitmap.SavePng(folder.path() / "q.png"));
        return std::make_shared<SpriteAsset>("Quarters", Vec2{80, 80}, slice,
                                             std::make_shared<FolderSource>(folder.path()), "q.png");
    }

    /// 80 units square, clear but for its green top right quarter.
    Sprite GreenCorner() {
        const Bitmap bitmap(80, 80);
        // Only the green quarter is written; the rest relies on a new bitmap starting out clear.
        for (int y = 0; y < 40; ++y)
            for (int x = 40; x < 80; ++x)
                bitmap.Row(y)[x] = 0xff000000 | GREEN;
        EXPECT_TRUE(bitmap.SavePng(folder.path() / "corner.png"));
        return std::make_shared<SpriteAsset>("GreenCorner", Vec2{80, 80}, Insets{},
                                             std::make_shared<FolderSource>(folder.path()), "corner.png");
    }

    Image& ShowQuarters(const std::string& json, Insets slice = {}) {
        // The JSON must hold an Image, on the shown node or below it, as the result is
        // dereferenced unchecked. The reference lasts only as long as that node.
        Image& image = *Show(json).GetComponentInChildren<Image>();
        image.sprite = Quarters(slice);
        return image;
    }

    /// Top left, top right, bottom left, bottom right.
    std::vector<uint32_t> Corners(float reach = 20) {
        // The reach is in world units from the centre, and must stay inside the smallest picture
        // shown.
        return {ColorAt(CENTRE + Vec2{-reach, reach}), ColorAt(CENTRE + Vec2{reach, reach}),
                ColorAt(CENTRE + Vec2{-reach, -reach}), ColorAt(CENTRE + Vec2{reach, -reach})};
    }

    TemporaryFolder folder;
};

TEST_F(RendererTest, DrawsASpriteInEachWay) {
    // The expected colours follow from the picture. An alpha of 0.2 over black leaves 255 * 0.2 =
    // 51, which is 0x33. A tint multiplies, so cyan turns red to black and white to cyan.
    // Mirroring in x twice and in y once leaves only the flip in y. A tiled 160 square holds four
    // tiles that meet at the centre, so the point up and left of it lies 60, 60 into its tile:
    // white. The tile offset counts tiles, so 7.5 shifts by half a tile and that point reads blue.
    const std::pair<const char*, std::vector<uint32_t>> cases[] = {
        {R"({"Image": {}})", {RED, GREEN, BLUE, WHITE}},
        {R"({"scale": [-1, 1], "Image": {}})", {GREEN, RED, WHITE, BLUE}},
        {R"({"scale": [-1.2, 0.8], "Image": {}})", {GREEN, RED, WHITE, BLUE}},
        {R"({"scale": [-1, 1], "children": [{"scale": [-1, -1], "Image": {}}]})", {BLUE, WHITE, RED, GREEN}},
        {R"({"rotation": 90, "Image": {}})", {GREEN, WHITE, RED, BLUE}},
        {R"({"Image": {"color": "#00ffff"}})", {BLACK, GREEN, BLUE, 0x00ffff}},
        {R"({"GrayscaleEffect": {}, "children": [{"Image": {}}]})", {0x4c4c4c, 0x959595, 0x1c1c1c, WHITE}},
        {R"({"Image": {"fillAmount": 0.5}})", {RED, BLACK, BLUE, BLACK}},
        {R"({"Image": {"fillAmount": 0.5, "fillMethod": "Down"}})", {RED, GREEN, BLACK, BLACK}},
        {R"({"Image": {"fillAmount": 0.75, "fillMethod": "Clockwise"}})", {BLACK, GREEN, BLUE, WHITE}},
        {R"({"Image": {"fillAmount": 0.25, "fillMethod": "CounterClockwise"}})", {RED, BLACK, BLACK, BLACK}},
        {R"({"size": [160, 160], "Image": {"type": "Tiled"}})", {WHITE, BLUE, GREEN, RED}},
        {R"({"size": [160, 160], "Image": {"type": "Tiled", "tileOffset": [7.5, 0]}})", {BLUE, WHITE, RED, GREEN}},
        {R"({"position": [50, 0], "Mask": {}, "children": [{"position": [-50, 0], "Image": {}}]})",
         {BLACK, GREEN, BLACK, WHITE}},
        {R"({"CanvasGroup": {"alpha": 0.2}, "children": [{"Image": {}}]})", {0x330000, 0x003300, 0x000033, 0x333333}},
    };
    for (const auto& [json, corners] : cases) {
        ShowQuarters(json);
        EXPECT_EQ(Corners(), corners) << json;
        // The shown node is the root's last child; left there, it would be drawn along with the
        // next case.
        scene.root().children().back()->Destroy();
    }
}

// Drawn pixel for pixel, only the part of a sprite that is not clear is blended: it must land where the whole would.
TEST_F(RendererTest, ASpriteWithClearPartsIsDrawnInItsPlace) {
    const std::pair<const char*, std::vector<uint32_t>> cases[] = {
        {R"({"Image": {}})", {BLACK, GREEN, BLACK, BLACK}},
        {R"({"scale": [-1, 1], "Image": {}})", {GREEN, BLACK, BLACK, BLACK}},
        {R"({"scale": [1, -1], "Image": {}})", {BLACK, BLACK, BLACK, GREEN}},
        {R"({"CanvasGroup": {"alpha": 0.2}, "children": [{"Image": {}}]})", {BLACK, 0x003300, BLACK, BLACK}},
        {R"({"position": [50, 0], "Mask": {}, "children": [{"position": [-50, 0], "Image": {}}]})",
         {BLACK, GREEN, BLACK, BLACK}},
    };
    for (const auto& [json, corners] : cases) {
        Show(json).GetComponentInChildren<Image>()->sprite = GreenCorner();
        EXPECT_EQ(Corners(), corners) << json;
        // The green quarter's inner edges meet at the centre, so a part placed a few units off
        // would show here though the wider samples still matched.
        EXPECT_EQ(Corners(2), corners) << json << ", beside the centre";
        scene.root().children().back()->Destroy();
    }
}

// The half picture is green all over, so that it shows which of the two was read.
TEST_F(RendererTest, ASpriteDrawnAtHalfItsSizeOrLessIsReadFromItsHalfPicture) {
    // Called only to write q.png; the sprite it returns is dropped.
    Quarters();
    std::filesystem::create_directories(folder.path() / "sprites/half");
    std::filesystem::rename(folder.path() / "q.png", folder.path() / "sprites/Q.png");
    // The same pixels under a second key, whose index entry names no half picture.
    std::filesystem::copy_file(folder.path() / "sprites/Q.png", folder.path() / "sprites/Whole.png");
    const Bitmap half(40, 40);
    for (int y = 0; y < 40; ++y)
        std::ranges::fill(half.Row(y), 0xff000000 | GREEN);
    ASSERT_TRUE(half.SavePng(folder.path() / "sprites/half/Q.png"));
    // The temporary stream closes at the end of this statement, so the index is wholly written
    // before the assets read it.
    std::ofstream(folder.path() / "sprites/index.json")
        << R"({"Q": {"width": 80, "height": 80, "half": [40, 40]}, "Whole": {"width": 80, "height": 80}})";
    const auto assets = std::make_shared<Assets>();
    assets->AddSource(std::make_shared<FolderSource>(folder.path()));

    // In this view 80 units come to no more than half the picture's pixels, and 88 to more. The
    // case of 88 by 80 shows that one side above the half is enough to read the whole picture.
    const std::tuple<const char*, const char*, std::vector<uint32_t>> cases[] = {
        {"Q", R"({"size": [80, 80], "Image": {}})", {GREEN, GREEN, GREEN, GREEN}},
        // Shrunk far, it is resized from the bitmap at the raster's scale.
        {"Q", R"({"size": [80, 80], "scale": [0.4, 0.4], "Image": {}})", {GREEN, GREEN, GREEN, GREEN}},
        {"Q", R"({"size": [88, 80], "Image": {}})", {RED, GREEN, BLUE, WHITE}},
        {"Q", R"({"size": [160, 160], "Image": {}})", {RED, GREEN, BLUE, WHITE}},
        // A sprite of a source without half pictures, such as a downloaded one.
        {"Whole", R"({"size": [80, 80], "Image": {}})", {RED, GREEN, BLUE, WHITE}},
    };
    for (const auto& [key, json, corners] : cases) {
        Image& image = *Show(json).GetComponentInChildren<Image>();
        image.sprite = assets->FindSprite(key);
        // At a scale of 0.4 the picture is 32 units across and ends 16 from the centre, so the
        // usual reach of 20 would miss it.
        EXPECT_EQ(Corners(10), corners) << key << " " << json;
        scene.root().children().back()->Destroy();
    }
}

TEST_F(RendererTest, NineSlicingKeepsTheBordersAtTheirSize) {
    // The left and top borders of 50 hold the picture's colour change at 40. A point 30 in from
    // the edge reads source pixel 30, red; one 60 in is past the border and reads just beyond 50,
    // green or, in both directions, white. Plain stretching by ten would read pixel 6 at most and
    // give red at all three points.
    ShowQuarters(R"({"size": [800, 800], "Image": {}})", {50, 50, 10, 10});
    EXPECT_EQ(ColorAt(CENTRE + Vec2{-370, 370}), RED);
    EXPECT_EQ(ColorAt(CENTRE + Vec2{-340, 370}), GREEN);
    EXPECT_EQ(ColorAt(CENTRE + Vec2{-340, 340}), WHITE);
}

TEST_F(RendererTest, SortingLayersOverrideTheTreeAndCanBeCapturedAlone) {
    Show(R"({"Camera": {}, "children": [
        {"name": "Low", "Canvas": {"captureLayer": "Shared"}, "Image": {"solid": true, "color": "#ff0000"}},
        {"name": "High", "Canvas": {}, "Image": {"solid": true, "color": "#00ff00"}}]})");
    EXPECT_EQ(ColorAt(CENTRE), GREEN);
    // Only the named layer is captured, so the green canvas above it is left out. The centre lies
    // 50 from the left and 50 from the bottom of the area; rows count from the top, hence 150.
    EXPECT_EQ(Renderer::Current().Capture({490, 910, 200, 200}, 1, {"Shared"}).At(50, 150), (Color{1, 0, 0, 1}));

    Find<Canvas>("Low").sortingOrder = 1;
    EXPECT_EQ(ColorAt(CENTRE), RED);
    // The layer outranks the order: High wins again although Low keeps its higher sortingOrder.
    Find<Canvas>("High").sortingLayer = "UI - Gameboard";
    EXPECT_EQ(ColorAt(CENTRE), GREEN);
    scene.FindComponent<Camera>()->SetEnabled(false);
    EXPECT_EQ(ColorAt(CENTRE), BLACK);
    // What an outside service shows while the game gives way to it.
    Find<Canvas>("Low").overDisabledCamera = true;
    // High stays hidden with its camera, or its higher layer would cover Low in green.
    EXPECT_EQ(ColorAt(CENTRE), RED);
}

TEST_F(RendererTest, WhatCannotBeDrawnLeavesTheRestOfTheFrameAlone) {
    // The odd picture sits 300 above the centre, clear of the second one, whose red quarter tells
    // whether the rest of the frame was still drawn.
    Image& odd = ShowQuarters(R"({"position": [0, 300], "Image": {}})");
    ShowQuarters(R"({"Image": {}})");
    for (const float scale : {0.f, 1e-9f, 1e20f, NAN, INFINITY}) {
        odd.node().SetScale({scale, 1});
        EXPECT_EQ(ColorAt(CENTRE + Vec2{-20, 20}), RED) << scale;
    }
    odd.node().SetScale(1);
    // The last value is finite but close to the largest float, so that further arithmetic on it
    // can overflow.
    for (const float place : {NAN, INFINITY, -INFINITY, 3e38f}) {
        odd.node().SetPosition({place, 300});
        EXPECT_EQ(ColorAt(CENTRE + Vec2{-20, 20}), RED) << place;
    }
    odd.node().SetPosition({0, 300});

    odd.node().SetScale(1);
    odd.node().SetSize({160, 160});
    odd.type = ImageType::Tiled;
    // An offset that cannot be measured is none, and a tile that cannot be measured is no tiling.
    for (const auto& [scale, offset, shown] : {std::tuple(1.f, INFINITY, WHITE),
                                               {1.f, NAN, WHITE},
                                               {INFINITY, 0.f, RED},
                                               {NAN, 0.f, RED},
                                               {0.f, 0.f, RED},
                                               {-1.f, 0.f, RED}}) {
        // The sampled point is 60, 60 into the node from its top left. Tiles of 80 show white
        // there; one picture stretched over 160 shows its pixel 30, 30, which is red.
        odd.spriteScale = scale;
        odd.tileOffset = {offset, 0};
        EXPECT_EQ(ColorAt(CENTRE + Vec2{-20, 320}), shown) << scale << " " << offset;
        EXPECT_EQ(ColorAt(CENTRE + Vec2{-20, 20}), RED) << scale << " " << offset;
    }

    odd.type = ImageType::Simple;
    odd.node().SetSize({80, 80});
    odd.sprite = std::make_shared<SpriteAsset>("Broken", Vec2{8, 8}, Insets{}, odd.sprite->source, "none.png");
    EXPECT_EQ(Corners()[0], RED);
    // Exactly one error is expected, so the odd scales, places and tilings above must have logged
    // none.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(RendererTest, TheCacheHoldsOnlyWhatIsInViewAndStaysBounded) {
    // Spans 2500 to 3500 above the centre, well out of view.
    Image& image = ShowQuarters(R"({"position": [0, 3000], "size": [1000, 1000], "Image": {}})");
    // The colour is not needed; asking for it has the scene drawn, which is what could fill the
    // cache.
    ColorAt(CENTRE);
    EXPECT_EQ(Renderer::Current().sprites().count(), 0u);

    image.node().SetPosition({});
    for (int frame = 0; frame < 30; ++frame) {
        // Runs from 0.5 to 1.08; of all these scales a single bitmap may remain.
        image.node().SetScale(0.5f + 0.02f * float(frame));
        ColorAt(CENTRE);
    }
    EXPECT_EQ(Renderer::Current().sprites().count(), 1u);

    for (int frame = 0; frame < 30; ++frame) {
        // Heights from 1000 to 1058, each drawn once.
        image.node().SetSize({1000, 1000 + 2 * float(frame)});
        ColorAt(CENTRE);
    }
    // Each scale and size is a bitmap of its own, nearly as large as the screen: a few screens' worth of them stay.
    EXPECT_LE(Renderer::Current().sprites().count(), 14u) << "of 60 sizes drawn";
}

} // namespace
