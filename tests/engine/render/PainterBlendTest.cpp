#include "engine/render/Painter.h"
#include "engine/render/PainterPixels.h"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "engine/render/SpriteCache.h"
#include "support/TemporaryFolder.h"

namespace {

// A sprite copied pixel for pixel, alone or tiled, at full strength or faded, is blended straight on the target's
// pixels, and so is a bitmap without an alpha channel; it must match, to the bit, what Cairo blends, which a sprite cut
// to a shape still takes. The sprite has clear, faint, opaque and
// overbright pixels in rows of an odd width, and the target is opaque or not, and neither black nor clear. A third
// sprite has runs of clear and of opaque pixels longer than a blend of several at a time takes, which it skips or
// copies. Each is blended both by the processor's wider registers, where it has them, and four pixels at a time.
TEST(PainterBlendTest, ASpriteLaidOnThePixelsIsBlendedAsCairoBlendsIt) {
    const TemporaryFolder folder;
    const Bitmap picture(23, 13);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 23; ++x) {
            const uint32_t alpha = (x + y) % 5 == 0 ? 0 : (x * 3 + y) % 4 == 0 ? 255 : (x * 37 + y * 11) % 256;
            // A colour beyond its opacity still adds to what lies below, as far as full.
            const uint32_t red = (x * y) % 9 == 1 ? std::min(255u, alpha + 90) : x * 11 % 256 * alpha / 255;
            picture.Row(y)[x] = alpha << 24 | red << 16 | (y * 19 * alpha / 255) << 8 | (alpha * 3 / 4);
        }
    ASSERT_TRUE(picture.SavePng(folder.path() / "p.png"));
    const Bitmap solid(23, 13, true);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 23; ++x)
            solid.Row(y)[x] = 0xff000000u | uint32_t(x * 11) << 16 | uint32_t(y * 19);
    ASSERT_TRUE(solid.SavePng(folder.path() / "s.png"));
    const Bitmap runs(23, 13);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 23; ++x) {
            const int run = (x + y) % 23;
            runs.Row(y)[x] = run < 9    ? 0
                             : run < 18 ? 0xff000000u | uint32_t(x * 11) << 16 | uint32_t(y * 19)
                                        : picture.Row(y)[x];
        }
    ASSERT_TRUE(runs.SavePng(folder.path() / "r.png"));
    const Bitmap unchannelled(23, 13, true);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 23; ++x)
            unchannelled.Row(y)[x] = uint32_t((x + y) % 3 * 0x70) << 24 | uint32_t(x * 11) << 16 | uint32_t(y * 19);
    SpriteCache sprites;
    // Local space runs upward; alone, the sprite lands with its top left corner on the pixel (7, 9).
    const Affine toPixels{{1, 0}, {0, -1}, {0, 40}};
    const auto draw = [&](const Bitmap& target, const char* file, bool tiled, float alpha, bool cut) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                target.Row(y)[x] = (x + y) % 3 == 0 ? 0 : 0xc0000000u | uint32_t(x * 3) << 16 | 0x2000 | uint32_t(y);
        const Sprite sprite = std::make_shared<SpriteAsset>(file, Vec2{23, 13}, Insets{},
                                                            std::make_shared<FolderSource>(folder.path()), file);
        Painter painter(target, sprites, 1);
        painter.Begin(toPixels, 1, {0, 0, 60, 40}, false);
        // Beyond the target's edges, the cut leaves every pixel whole but sends the sprite through Cairo.
        const Vec2 around[] = {{-0.5f, -0.5f}, {60.5f, -0.5f}, {60.5f, 40.5f}, {-0.5f, 40.5f}};
        if (cut)
            painter.ClipTo(around);
        // A bitmap without an alpha channel, whatever its pixels hold there, is opaque.
        if (std::string_view(file) == "unchannelled")
            return painter.DrawBitmap(unchannelled, {7, 18, 23, 13}, alpha);
        if (tiled)
            painter.DrawSprite(sprite, {3, 2, 51, 35}, {.color = {1, 1, 1, alpha}, .tile = Rect{-6, 5, 23, 13}});
        else
            painter.DrawSprite(sprite, {7, 18, 23, 13}, {.color = {1, 1, 1, alpha}});
    };
    // Faded, a sprite is blended through Cairo's opacity, which it keeps in sixteen bits and blends by eight.
    const std::tuple<const char*, bool, bool, float> cases[] = {
        {"p.png", false, false, 1},        {"p.png", true, false, 1},           {"s.png", false, false, 1},
        {"s.png", true, false, 1},         {"p.png", false, true, 1},           {"p.png", true, true, 1},
        {"r.png", false, false, 1},        {"r.png", true, false, 1},           {"r.png", true, true, 1},
        {"p.png", false, false, 0.5f},     {"p.png", false, true, 0.08f},       {"s.png", false, false, 0.646f},
        {"s.png", false, true, 0.999f},    {"r.png", false, false, 0.3f},       {"r.png", false, true, 0.0041f},
        {"unchannelled", false, false, 1}, {"unchannelled", false, true, 0.3f},
    };
    bool& wideRows = painter_pixels::WideRows();
    const bool wide = wideRows;
    for (const auto& [file, tiled, opaqueTarget, alpha] : cases)
        for (const bool fourAtATime : {false, true}) {
            wideRows = wide && !fourAtATime;
            const Bitmap ours(60, 40, opaqueTarget), cairos(60, 40, opaqueTarget);
            draw(ours, file, tiled, alpha, false);
            draw(cairos, file, tiled, alpha, true);
            int differences = 0;
            const uint32_t channels = opaqueTarget ? 0xffffffu : 0xffffffffu;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 60; ++x)
                    differences += (ours.Row(y)[x] & channels) != (cairos.Row(y)[x] & channels);
            EXPECT_EQ(differences, 0) << file << (tiled ? " tiled" : "") << (opaqueTarget ? " on an opaque target" : "")
                                      << " at " << alpha << (fourAtATime ? ", four at a time" : "");
        }
    wideRows = wide;
}

} // namespace
