#include "engine/render/BitmapFilters.h"
#include "engine/render/PainterPixels.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

/// The turn into a new bitmap of this size.
Bitmap Turned(const Bitmap& source, double radians, double scaleX, double scaleY, int width, int height,
              Rect* ink = nullptr) {
    const Bitmap turned(width, height);
    TurnInto(source, radians, scaleX, scaleY, turned, {}, ink);
    return turned;
}

/// The outline as the plain sum over the disc makes it: each copy of the shape scaled by its weight, the strongest
/// kept.
std::vector<uint8_t> GrownByEveryCopy(const Bitmap& source, float radius) {
    const int width = source.width(), height = source.height(), reach = int(std::ceil(radius));
    std::vector<uint8_t> grown(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int fromX = x - dx, fromY = y - dy;
                    if (fromX < 0 || fromY < 0 || fromX >= width || fromY >= height)
                        continue;
                    const float share = std::clamp(radius + 1 - std::hypot(float(dx), float(dy)), 0.f, 1.f);
                    const auto weight = uint16_t(share * 256);
                    const auto coverage = uint8_t(uint16_t((source.Row(fromY)[fromX] >> 24) * weight) >> 8);
                    grown[y * width + x] = std::max(grown[y * width + x], coverage);
                }
    return grown;
}

// Whatever the radius, whole or in part, each pixel of the outline is as strong as the strongest weighted copy of the
// shape that reaches it, empty rows and the edges of the picture among them.
TEST(BitmapFiltersTest, AnOutlineIsTheStrongestWeightedCopyOfTheShape) {
    const Bitmap glyphs(23, 17);
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x) {
            // Rows 0-2 and 11 stay clear; the rest hold strokes of every strength, up to the picture's edges.
            const uint32_t alpha =
                y < 3 || y == 11 ? 0 : uint32_t((x * 53 + y * 31) % 7 < 3 ? (x * 37 + y * 11) % 256 : 0);
            glyphs.Row(y)[x] = alpha << 24;
        }
    const Color color{0.2f, 0.6f, 1, 0.8f};
    for (const float radius : {0.4f, 1.f, 1.5f, 2.3f, 3.f, 4.7f, 7.5f}) {
        const Bitmap outline = Silhouette(glyphs, radius, color);
        const std::vector<uint8_t> expected = GrownByEveryCopy(glyphs, radius);
        for (int y = 0; y < glyphs.height(); ++y)
            for (int x = 0; x < glyphs.width(); ++x) {
                const uint32_t alpha = expected[y * glyphs.width() + x] * uint32_t(color.a * 256) >> 8;
                ASSERT_EQ(outline.Row(y)[x] >> 24, alpha) << "radius " << radius << " at " << x << ", " << y;
            }
    }
}

/// The same turn as Cairo samples it bilinearly, the source clear outside its pixels.
Bitmap TurnedByCairo(const Bitmap& source, double radians, double scaleX, double scaleY, int width, int height) {
    Bitmap result(width, height);
    const Bitmap::Context context = result.NewContext();
    cairo_t* cairo = context.get();
    cairo_translate(cairo, width / 2., height / 2.);
    cairo_rotate(cairo, radians);
    cairo_scale(cairo, scaleX, scaleY);
    cairo_translate(cairo, -source.width() / 2., -source.height() / 2.);
    cairo_set_source_surface(cairo, source.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint(cairo);
    cairo_surface_flush(result.surface());
    return result;
}

/// A picture of every strength of every channel, with clear and opaque parts up to its edges.
Bitmap Patterned(int width, int height) {
    const Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t alpha = (x + y) % 5 == 0 ? 0 : (x * 7 + y * 13) % 3 == 0 ? 255 : (x * 37 + y * 11) % 256;
            const auto channel = [&](uint32_t seed) { return (seed * 41 % 256) * alpha / 255; };
            picture.Row(y)[x] = alpha << 24 | channel(x + 3 * y) << 16 | channel(5 * x + y) << 8 | channel(x * y + 7);
        }
    return picture;
}

// Upright or a quarter turn, at its own size, a picture lands pixel for pixel; at any other turn, scale or mirror it
// is sampled as Cairo samples it, to a shade, clear where the source is not.
TEST(BitmapFiltersTest, ATurnSamplesThePixelsAroundEachPixelsCentre) {
    const Bitmap source = Patterned(21, 14);
    const auto at = [](const Bitmap& bitmap, int x, int y) { return bitmap.Row(y)[x]; };
    const Bitmap upright = Turned(source, 0, 1, 1, 23, 16);
    const Bitmap quarter = Turned(source, std::numbers::pi / 2, 1, 1, 16, 23);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            ASSERT_EQ(at(upright, x + 1, y + 1), at(source, x, y)) << x << ", " << y;
            ASSERT_EQ(at(quarter, 14 - y, x + 1), at(source, x, y)) << x << ", " << y;
        }
    for (int x = 0; x < 23; ++x)
        ASSERT_EQ(at(upright, x, 0) | at(upright, x, 15), 0u);

    const std::tuple<double, double, double> turns[] = {
        {0.3, 1, 1}, {2 * std::numbers::pi * 37 / 180, 1, 1}, {-1.1, 0.7, 1.3}, {2.5, -1, 1}, {4, 1.6, 0.45}};
    for (const auto& [radians, scaleX, scaleY] : turns) {
        const int width = 36, height = 34;
        const Bitmap ours = Turned(source, radians, scaleX, scaleY, width, height);
        const Bitmap cairos = TurnedByCairo(source, radians, scaleX, scaleY, width, height);
        int most = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (const int shift : {0, 8, 16, 24}) {
                    const int difference = int(at(ours, x, y) >> shift & 0xff) - int(at(cairos, x, y) >> shift & 0xff);
                    most = std::max(most, std::abs(difference));
                    ASSERT_LE(at(ours, x, y) >> shift & 0xff, at(ours, x, y) >> 24) << "premultiplied";
                }
        EXPECT_LE(most, 4) << "turn " << radians << ", scale " << scaleX << " by " << scaleY;
    }
}

/// A turn sampled one pixel at a time: the centre of each pixel of the result comes from a 16.16 point of the source,
/// and the four pixels from the whole part of that point on, those outside clear, are mixed by its fractions to 8 bits,
/// each column down first and then the two across, each channel rounded at each step.
Bitmap TurnedOneByOne(const Bitmap& source, double radians, double scaleX, double scaleY, int width, int height) {
    const Bitmap result(width, height);
    const auto fixed = [](double value) { return int32_t(std::lround(value * 65536)); };
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < source.width() && y < source.height() ? source.Row(y)[x] : 0u;
    };
    const auto mix = [](uint32_t a, uint32_t b, uint32_t weight) {
        uint32_t mixed = 0;
        for (const int shift : {0, 8, 16, 24})
            mixed |= (((a >> shift & 0xff) * (256 - weight) + (b >> shift & 0xff) * weight + 128) >> 8) << shift;
        return mixed;
    };
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double acrossX = cosine / scaleX, acrossY = -sine / scaleY, downX = sine / scaleX, downY = cosine / scaleY;
    for (int y = 0; y < height; ++y) {
        const double u = 0.5 - width / 2., v = y + 0.5 - height / 2.;
        const int32_t startX = fixed(source.width() / 2. + u * acrossX + v * downX - 0.5);
        const int32_t startY = fixed(source.height() / 2. + u * acrossY + v * downY - 0.5);
        for (int x = 0; x < width; ++x) {
            const int32_t pointX = startX + fixed(acrossX) * x, pointY = startY + fixed(acrossY) * x;
            const int left = pointX >> 16, top = pointY >> 16;
            const uint32_t across = pointX >> 8 & 0xff, down = pointY >> 8 & 0xff;
            result.Row(y)[x] = mix(mix(at(left, top), at(left, top + 1), down),
                                   mix(at(left + 1, top), at(left + 1, top + 1), down), across);
        }
    }
    return result;
}

/// The smallest rectangle that holds the pixels of a bitmap that are not clear.
Rect InkOf(const Bitmap& bitmap) {
    int left = bitmap.width(), right = 0, top = bitmap.height(), bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.Row(y)[x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    return bottom > top ? Rect{float(left), float(top), float(right - left), float(bottom - top)} : Rect{};
}

// At each step of a whole turn, plain and mirrored, grown and shrunk, a turn taken four or eight samples at a time
// gives the very pixels of one taken one by one, in the runs of whole groups and in the few left at a row's ends, and
// finds the rectangle that holds its ink as it goes, also where the faint edges of a picture mix in part to clear.
TEST(BitmapFiltersTest, ATurnAtEveryStepIsTheSameToTheBitWhateverTheSamplesTakenAtOnce) {
    const Bitmap patterned = Patterned(37, 23), faint(9, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            faint.Row(y)[x] = x == 0 || y == 0 || x == 8 || y == 6 ? 0x01000000u : 0xff808080u;
    bool& wideRows = painter_pixels::WideRows();
    const bool wide = wideRows;
    for (const bool eight : {false, true}) {
        if (eight && !wide)
            continue;
        wideRows = eight;
        for (int turn = 0; turn < 180; ++turn)
            for (const auto& [scaleX, scaleY] : {std::pair{1., 1.}, std::pair{-1., 1.}, std::pair{-1.3, 0.7}})
                for (const Bitmap* source : {&patterned, &faint}) {
                    const double radians = 2 * std::numbers::pi * turn / 180;
                    Rect ink{-1, -1, -1, -1};
                    const Bitmap ours = Turned(*source, radians, scaleX, scaleY, 53, 49, &ink);
                    const Bitmap expected = TurnedOneByOne(*source, radians, scaleX, scaleY, 53, 49);
                    const auto where = [&] {
                        return fmt::format("{} at a time, {} wide, step {}, scale {} by {}", eight ? "eight" : "four",
                                           source->width(), turn, scaleX, scaleY);
                    };
                    for (int y = 0; y < 49; ++y)
                        ASSERT_TRUE(std::ranges::equal(ours.Row(y), expected.Row(y))) << where() << ", row " << y;
                    ASSERT_EQ(ink, InkOf(expected)) << where();
                }
    }
    wideRows = wide;
}

// A turn written over the pixels of earlier steps, each reshaped within their room to its own size, gives the very
// pixels and ink of a turn into a new bitmap, and leaves nothing of them behind: steps near and far, plain, mirrored
// and scaled, larger and smaller, and one of no picture at all.
TEST(BitmapFiltersTest, ATurnWrittenOverAnEarlierOnesPixelsLeavesNothingOfItBehind) {
    const Bitmap source = Patterned(37, 23);
    struct Step {
        int turn;
        double scaleX, scaleY;
        bool empty = false;
    };
    const Step steps[] = {{0, 1, 1},     {1, 1, 1},        {2, 1, 1},      {45, 1, 1},    {44, -1, 1},
                          {7, 1.3, 0.8}, {90, 1, 1},       {91, 0.5, 0.5}, {33, 1, 1},    {179, -1.2, 1},
                          {120, 1, 1},   {60, 1, 1, true}, {61, 1.4, 1.4}, {3, 0.3, 0.3}, {135, 1, 1}};
    constexpr int ROOM = 64;
    Bitmap earlier = Bitmap::WithRoom(1, 1, ROOM, ROOM);
    Rect earlierInk;
    for (const Step& step : steps) {
        const double radians = 2 * std::numbers::pi * step.turn / 180;
        const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
        const double across = 37 * std::abs(step.scaleX), down = 23 * step.scaleY;
        const int width = int(std::ceil(across * c + down * s)) + 2, height = int(std::ceil(across * s + down * c)) + 2;
        const Bitmap picture = step.empty ? Bitmap() : source;
        Bitmap into = earlier.Reshaped(width, height);
        ASSERT_TRUE(into) << "step " << step.turn;
        earlier = {};
        Rect ink;
        TurnInto(picture, radians, step.scaleX, step.scaleY, into, earlierInk, &ink);
        Rect freshInk;
        const Bitmap fresh = Turned(picture, radians, step.scaleX, step.scaleY, width, height, &freshInk);
        for (int y = 0; y < height; ++y)
            ASSERT_TRUE(std::ranges::equal(into.Row(y), fresh.Row(y))) << "step " << step.turn << ", row " << y;
        ASSERT_EQ(ink, freshInk) << "step " << step.turn;
        earlier = std::move(into);
        earlierInk = ink;
    }
}

// The pixels at a picture's edges, where a sample reaches past it, come out as they would within a clear border, at
// every turn, scale and mirror: none is dropped or read twice where a row's run of whole samples begins or ends.
TEST(BitmapFiltersTest, ATurnSamplesAPicturesEdgesAsWithinAClearBorder) {
    constexpr int BORDER = 3;
    for (const auto& [width, height] : {std::pair{21, 14}, std::pair{8, 9}, std::pair{2, 2}}) {
        const Bitmap source = Patterned(width, height), bordered(width + 2 * BORDER, height + 2 * BORDER);
        for (int y = 0; y < height; ++y)
            std::ranges::copy(source.Row(y), bordered.Row(y + BORDER).begin() + BORDER);
        const std::tuple<double, double, double> turns[] = {{0, 1, 1},        {std::numbers::pi / 2, 1, 1},
                                                            {0.3, 1, 1},      {2 * std::numbers::pi * 37 / 180, 1, 1},
                                                            {-1.1, 0.7, 1.3}, {2.5, -1, 1},
                                                            {4, 1.6, 0.45},   {std::numbers::pi, -0.8, 2.1}};
        for (const auto& [radians, scaleX, scaleY] : turns) {
            const int side = 2 * (width + height) + 3;
            const Bitmap plain = Turned(source, radians, scaleX, scaleY, side, side - 1);
            const Bitmap framed = Turned(bordered, radians, scaleX, scaleY, side, side - 1);
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    ASSERT_EQ(plain.Row(y)[x], framed.Row(y)[x])
                        << width << " by " << height << ", turn " << radians << ", scale " << scaleX << " by " << scaleY
                        << " at " << x << ", " << y;
        }
    }
}

// A picture mostly clear, its ink a cross, a lone pixel in a corner and a pixel on each edge: those parts of a turn
// that mix only clear pixels are passed over, and no ink is lost where a clear stretch meets it.
TEST(BitmapFiltersTest, ATurnOfAMostlyClearPictureKeepsAllItsInk) {
    const Bitmap patterned = Patterned(43, 34), source(43, 34);
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 43; ++x)
            if ((y >= 15 && y < 19) || (x >= 16 && x < 18) || (x == 8 && y == 7) || (x == 42 && y == 24) ||
                (x == 25 && y == 33))
                source.Row(y)[x] = patterned.Row(y)[x] | 0x80000000u;
    const auto at = [](const Bitmap& bitmap, int x, int y) { return bitmap.Row(y)[x]; };
    const Bitmap upright = Turned(source, 0, 1, 1, 45, 36);
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 43; ++x)
            ASSERT_EQ(at(upright, x + 1, y + 1), at(source, x, y)) << x << ", " << y;
    for (const double radians : {0.2, 1.3, 2 * std::numbers::pi * 101 / 180, -2.2}) {
        const Bitmap ours = Turned(source, radians, 1.2, 0.9, 62, 60);
        const Bitmap cairos = TurnedByCairo(source, radians, 1.2, 0.9, 62, 60);
        int most = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 62; ++x)
                for (const int shift : {0, 8, 16, 24})
                    most = std::max(
                        most, std::abs(int(at(ours, x, y) >> shift & 0xff) - int(at(cairos, x, y) >> shift & 0xff)));
        EXPECT_LE(most, 4) << "turn " << radians;
    }
}

} // namespace
