#include "engine/render/SpriteCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

using Variant = SpriteCache::Variant;

class SpriteCacheTest : public testing::Test {
protected:
    /// A picture of `width` by `height` units whose every pixel differs from its neighbours.
    Sprite Picture(const std::string& name, int width, int height, Insets slice = {}) {
        const Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap.Row(y)[x] = 0xff000000u | uint32_t(x * 37 % 256) << 16 | uint32_t(y * 53 % 256) << 8 |
                                   uint32_t((x + y) * 11 % 256);
        EXPECT_TRUE(bitmap.SavePng(folder.path() / (name + ".png")));
        return std::make_shared<SpriteAsset>(name, Vec2{float(width), float(height)}, slice, source, name + ".png");
    }

    static std::vector<uint32_t> Pixels(const Bitmap& bitmap) {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < bitmap.height(); ++y)
            pixels.insert(pixels.end(), bitmap.Row(y).begin(), bitmap.Row(y).end());
        return pixels;
    }

    TemporaryFolder folder;
    std::shared_ptr<const AssetSource> source = std::make_shared<FolderSource>(folder.path());
    LogCapture log;
};

// Decoding ahead makes what drawing would make, from the same plainer bitmaps, each picture once: the drawing after it
// finds them all, and a cache that decoded one by one holds the same bitmaps. A few small pictures are decoded on the
// calling thread, many pixels on the helpers too; a picture that cannot be read is left to drawing, which tells of it.
TEST_F(SpriteCacheTest, DecodingAheadKeepsWhatDrawingWouldDecode) {
    for (const int scale : {1, 6}) {
        SCOPED_TRACE(scale);
        const Sprite tree = Picture("Tree", 40 * scale, 60 * scale);
        const Sprite panel = Picture("Panel", 30 * scale, 30 * scale, {10, 10, 10, 10});
        const Sprite figure = Picture("Figure", 50 * scale, 50 * scale);
        const Sprite broken = std::make_shared<SpriteAsset>("Broken", Vec2{8, 8}, Insets{}, source, "none.png");
        const std::vector<SpriteWant> wants = {
            {tree, {.width = 20 * scale, .height = 30 * scale}},
            {tree, {.width = 20 * scale, .height = 30 * scale, .tint = 0x808080, .flipX = true}},
            {panel, {.width = 90 * scale, .height = 45 * scale, .sliceScale = 0.5f}},
            {figure, {.width = 12, .height = 12, .fromWidth = 25 * scale, .fromHeight = 25 * scale}},
            {figure, {.width = 11, .height = 11, .fromWidth = 25 * scale, .fromHeight = 25 * scale}},
            {broken, {.width = 4, .height = 4}},
        };
        SpriteCache ahead, oneByOne;
        ahead.DecodeAhead(wants);
        // The tree at 20 by 30, the panel whole at half its size, and the figure at 25 by 25, all times the scale.
        EXPECT_EQ(ahead.count(), 3u);
        ahead.EndFrame(SIZE_MAX);
        EXPECT_EQ(ahead.decodedLastFrame(), 3u);
        EXPECT_TRUE(log.TakeErrors().empty());

        for (const auto& [sprite, variant] : wants)
            EXPECT_EQ(Pixels(ahead.Get(sprite, variant)), Pixels(oneByOne.Get(sprite, variant)))
                << sprite->name << " " << variant.width;
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken"), testing::HasSubstr("Broken")));
        ahead.EndFrame(SIZE_MAX);
        EXPECT_EQ(ahead.decodedLastFrame(), 1u) << "only the broken picture, tried again as it was drawn";
        EXPECT_EQ(ahead.count(), oneByOne.count());
    }
}

// Of each variant of a picture that is opaque in part, the largest rectangle of opaque pixels, found past rows that
// hold smaller ones: the plain picture's, the same once tinted or drained of colour, and mirrored with the picture.
TEST_F(SpriteCacheTest, TheOpaqueAreaIsTheLargestOpaqueRectangleOfEachVariant) {
    // A wide low block near the top, a thin column at the right and, the largest, a square low on the left; the rest
    // translucent.
    const auto opaqueAt = [](int x, int y) {
        return (x >= 2 && x < 30 && y >= 1 && y < 4) || (x >= 37 && x < 39) || (x >= 4 && x < 16 && y >= 14 && y < 26);
    };
    const Bitmap bitmap(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            bitmap.Row(y)[x] = opaqueAt(x, y) ? 0xff336699u : 0x40102030u;
    ASSERT_TRUE(bitmap.SavePng(folder.path() / "Shapes.png"));
    const Sprite shapes = std::make_shared<SpriteAsset>("Shapes", Vec2{40, 30}, Insets{}, source, "Shapes.png");

    const Variant plain{.width = 40, .height = 30};
    const auto with = [&](auto change) {
        Variant variant = plain;
        change(variant);
        return variant;
    };
    const std::pair<Variant, Rect> cases[] = {
        {plain, {4, 14, 12, 12}},
        {with([](Variant& v) { v.tint = 0x80ff40; }), {4, 14, 12, 12}},
        {with([](Variant& v) { v.grayscale = true; }), {4, 14, 12, 12}},
        {with([](Variant& v) { v.flipX = true; }), {24, 14, 12, 12}},
        {with([](Variant& v) { v.flipY = true; }), {4, 4, 12, 12}},
        {with([](Variant& v) { v.flipX = v.flipY = true, v.tint = 0x4080ff; }), {24, 4, 12, 12}},
    };
    // Asked first of the plain picture, and last.
    for (const bool reversed : {false, true}) {
        SpriteCache cache;
        EXPECT_EQ(cache.KnownOpaqueArea(shapes, plain), std::nullopt) << "not kept yet";
        for (size_t i = 0; i < std::size(cases); ++i) {
            const auto& [variant, expected] = cases[reversed ? std::size(cases) - 1 - i : i];
            const Bitmap made = cache.Get(shapes, variant);
            const Rect area = cache.KnownOpaqueArea(shapes, variant).value_or(Rect{-1, -1, 0, 0});
            EXPECT_EQ(area, expected) << variant.tint << " " << variant.flipX << variant.flipY;
            for (int y = int(area.y); y < int(area.max().y); ++y)
                for (int x = int(area.x); x < int(area.max().x); ++x)
                    ASSERT_EQ(made.Row(y)[x] >> 24, 0xffu) << x << ", " << y;
        }
    }
}

// A turning sprite's past steps leave once a new step is made and they have gone unused for a few frames; an upright
// bitmap unused as long stays, and so does a step still in use.
TEST_F(SpriteCacheTest, ATurnThatMovesOnLeavesNoPastStepsBehind) {
    const Sprite sails = Picture("Sails", 40, 40);
    const Variant upright{.width = 40, .height = 40};
    const auto step = [&](int turn) {
        Variant variant = upright;
        variant.turn = turn;
        variant.turnedWidth = variant.turnedHeight = 40;
        return variant;
    };
    SpriteCache cache;
    ASSERT_TRUE(cache.Get(sails, step(0)));
    ASSERT_TRUE(cache.Get(sails, step(90)));
    cache.EndFrame(SIZE_MAX);
    EXPECT_EQ(cache.count(), 3u) << "the upright picture and two steps";
    for (int frame = 0; frame < 12; ++frame) {
        cache.Get(sails, step(90));
        cache.EndFrame(SIZE_MAX);
    }
    EXPECT_EQ(cache.count(), 3u) << "nothing new was turned, so nothing is searched";
    // A budget of exactly the upright bitmap's bytes and two steps' keeps all three, and one byte less sends away one
    // of those not drawn in the frame.
    const size_t three = cache.Get(sails, upright).byteCount() + 2 * cache.Get(sails, step(90)).byteCount();
    cache.Get(sails, step(45));
    cache.EndFrame(three);
    EXPECT_EQ(cache.count(), 3u) << "step 0 left, step 90 in use and the upright picture stay, step 45 joins them, "
                                    "and a quarter turn of a square is as large as it was upright";
    cache.Get(sails, step(45));
    cache.EndFrame(three - 1);
    EXPECT_EQ(cache.count(), 2u) << "step 45 was the only one drawn in the frame";
}

// Each new step of a turn is written over the bitmap of the step it moves on from, and gives what a cache that never
// saw the earlier steps makes. A step that this frame drew, or that something else still holds, is left as it was.
TEST_F(SpriteCacheTest, ANewStepOfATurnIsWrittenOverTheStepLeftBehindAndOnlyThat) {
    const Sprite sails = Picture("Sails", 30, 20);
    const auto step = [](int turn, int width = 30, int height = 20) {
        return Variant{.width = 30, .height = 20, .turn = turn, .turnedWidth = width, .turnedHeight = height};
    };
    const auto fresh = [&](const Variant& variant) {
        SpriteCache alone;
        Rect ink;
        const Bitmap bitmap = alone.Get(sails, variant, &ink);
        return std::pair{Pixels(bitmap), ink};
    };
    SpriteCache cache;
    const auto expectFresh = [&](const Variant& variant) {
        Rect ink;
        const Bitmap bitmap = cache.Get(sails, variant, &ink);
        EXPECT_EQ(std::pair(Pixels(bitmap), ink), fresh(variant)) << "step " << variant.turn;
        return bitmap;
    };
    expectFresh(step(0));
    cache.EndFrame(SIZE_MAX);
    const size_t count = cache.count();
    for (const int turn : {1, 2, 25, 24, 90, 91, 150})
        expectFresh(step(turn)), cache.EndFrame(SIZE_MAX);
    EXPECT_EQ(cache.count(), count) << "each step took the place of the one before";

    // Drawn in the same frame, both steps stay as they are.
    const Bitmap drawn = expectFresh(step(10));
    const std::vector<uint32_t> drawnPixels = Pixels(drawn);
    expectFresh(step(11));
    EXPECT_EQ(Pixels(drawn), drawnPixels);
    cache.EndFrame(SIZE_MAX);
    // Still held after its frame, a step is not written over.
    expectFresh(step(12));
    EXPECT_EQ(Pixels(drawn), drawnPixels);
    cache.EndFrame(SIZE_MAX);
    // Another size of the sails is a turn of its own.
    expectFresh(step(13, 60, 40));
    expectFresh(step(40, 30, 20));
    EXPECT_EQ(cache.count(), count + 2) << "the step still held and the larger sails' step took no other's place";
}

} // namespace
