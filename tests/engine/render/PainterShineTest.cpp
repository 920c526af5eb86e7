#include "engine/render/Painter.h"
#include "engine/render/PainterPixels.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/render/SpriteCache.h"
#include "support/TemporaryFolder.h"

namespace {

// A band of light across a sprite copied pixel for pixel is added straight on the target's pixels; it must match, to
// a shade, the band that Cairo lights through its slanted clip and the sprite's mask, which a sprite cut to a shape
// still takes. The sprite has clear, faint and opaque pixels, and the target is neither black nor clear.
TEST(PainterShineTest, ABandLitOnThePixelsMatchesCairosToAShade) {
    const TemporaryFolder folder;
    const Bitmap picture(46, 21);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 46; ++x) {
            const uint32_t alpha = (x + y) % 7 == 0 ? 0 : (x * 5 + y * 3) % 4 == 0 ? 255 : (x * 37 + y * 11) % 256;
            picture.Row(y)[x] = alpha << 24 | (x * 5 % 256 * alpha / 255) << 16 | (y * 12 * alpha / 255) << 8;
        }
    ASSERT_TRUE(picture.SavePng(folder.path() / "p.png"));
    const Sprite sprite = std::make_shared<SpriteAsset>("p", Vec2{46, 21}, Insets{},
                                                        std::make_shared<FolderSource>(folder.path()), "p.png");
    SpriteCache sprites;
    const Rect frame{0, 0, 60, 40};
    // Local space runs upward; the sprite lands with its top left corner on the pixel (7, 9).
    const Affine toPixels{{1, 0}, {0, -1}, {0, 40}};
    const auto draw = [&](const Bitmap& target, float position, float alpha, bool cut, float intensity = 1) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                target.Row(y)[x] = 0xff000000u | uint32_t(x * 4) << 16 | 0x4000 | uint32_t(y * 6);
        Painter painter(target, sprites, 1);
        painter.Begin(toPixels, 1, frame, false);
        // Beyond the target's edges, the cut leaves every pixel whole but sends the sprite through Cairo.
        const Vec2 around[] = {{-0.5f, -0.5f}, {60.5f, -0.5f}, {60.5f, 40.5f}, {-0.5f, 40.5f}};
        if (cut)
            painter.ClipTo(around);
        painter.DrawSprite(sprite, {7, 10, 46, 21},
                           {.color = {1, 1, 1, alpha}, .shineIntensity = intensity, .shinePosition = position},
                           Affine{});
    };
    const std::tuple<float, float> cases[] = {{0.05f, 1}, {0.3f, 1}, {0.5f, 0.6f}, {0.72f, 1}, {0.97f, 0.6f}};
    for (const auto& [position, alpha] : cases) {
        const Bitmap ours(60, 40), cairos(60, 40), plain(60, 40);
        draw(ours, position, alpha, false);
        draw(cairos, position, alpha, true);
        draw(plain, position, alpha, false, 0);
        int most = 0, lit = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                for (const int shift : {0, 8, 16, 24})
                    most = std::max(
                        most, std::abs(int(ours.Row(y)[x] >> shift & 0xff) - int(cairos.Row(y)[x] >> shift & 0xff)));
                lit += (cairos.Row(y)[x] & 0xff) > (plain.Row(y)[x] & 0xff) + 8;
            }
        EXPECT_LE(most, 2) << most << " " << position << " at " << alpha;
        EXPECT_GT(lit, 0) << position << " at " << alpha;
    }
}

// The band lights each pixel by its share of the band and the ink of the sprite's pixel under it, whatever clip cuts
// the sprite, and no pixel outside the clip: drawn whole, a pixel lit with others, eight or four at a time, is lit to
// the bit as when it is drawn through clips three pixels wide, where it is lit alone. The bands of the narrower
// sprites leave four or more whole pixels after the groups of eight.
TEST(PainterShineTest, ABandLitWholeMatchesTheBandLitThroughNarrowClips) {
    const TemporaryFolder folder;
    const auto fill = [](const Bitmap& target) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 110; ++x)
                target.Row(y)[x] = 0xff000000u | uint32_t(x * 37 % 256) << 16 | uint32_t(y * 29 % 256) << 8 |
                                   uint32_t((x + y) * 13 % 256);
    };
    bool& wideRows = painter_pixels::WideRows();
    const bool wide = wideRows;
    for (const int width : {92, 62, 67}) {
        const Bitmap picture(width, 21);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t alpha = (x * 3 + y) % 5 == 0 ? 0 : (x * 37 + y * 11) % 256;
                picture.Row(y)[x] = alpha << 24 | (x * 5 % 256 * alpha / 255) << 16 | (y * 12 * alpha / 255);
            }
        const std::string file = std::to_string(width) + ".png";
        ASSERT_TRUE(picture.SavePng(folder.path() / file));
        const Sprite sprite = std::make_shared<SpriteAsset>("p", Vec2{float(width), 21}, Insets{},
                                                            std::make_shared<FolderSource>(folder.path()), file);
        SpriteCache sprites;
        // The sprite lands with its top left corner on the pixel (7, 9).
        const auto draw = [&](const Bitmap& target, const Rect& clip, float position) {
            Painter painter(target, sprites, 1);
            painter.Begin({{1, 0}, {0, -1}, {0, 40}}, 1, clip, false);
            painter.DrawSprite(sprite, {7, 10, float(width), 21},
                               {.color = {1, 1, 1, 1}, .shineIntensity = 1.4f, .shinePosition = position});
        };
        for (const float position : {0.2f, 0.45f, 0.6f, 0.85f})
            for (const bool fourAtATime : {false, true}) {
                const Bitmap whole(110, 40), narrow(110, 40);
                fill(whole);
                fill(narrow);
                wideRows = wide && !fourAtATime;
                draw(whole, {0, 0, 110, 40}, position);
                for (int x = 0; x < 110; x += 3)
                    draw(narrow, {float(x), 0, 3, 40}, position);
                int differences = 0;
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 110; ++x)
                        differences += whole.Row(y)[x] != narrow.Row(y)[x];
                EXPECT_EQ(differences, 0)
                    << width << " wide at " << position << (fourAtATime ? ", four at a time" : "");
            }
    }
    wideRows = wide;
}

} // namespace
