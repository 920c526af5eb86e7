#include "engine/render/Painter.h"
#include "engine/render/PainterPixels.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

namespace {

using painter_pixels::RowsOf;
using painter_pixels::Times;

/// The share of the pixel from `x` to `x + 1`, a row high, that lies to the right of a line crossing the row's top at
/// `top` and its bottom at `bottom`.
double RightOf(double x, double top, double bottom) {
    const double start = x + 1 - top, end = x + 1 - bottom;
    // A pixel wholly on one side: what the sums below give, to the bit, without them.
    if (start <= 0 && end <= 0)
        return 0;
    if (start >= 1 && end >= 1)
        return 1;
    // What lies right of the line across the pixel's width, summed down the row.
    const auto summed = [](double u) { return u <= 0 ? 0 : u < 1 ? u * u / 2 : u - 0.5; };
    if (std::abs(end - start) < 1e-9)
        return std::clamp(start, 0.0, 1.0);
    return (summed(end) - summed(start)) / (end - start);
}

/// Lights a row of pixels by a slanted band, as far as the ink under each lets it.
struct BandLight {
    uint32_t light, blue; ///< The light's strength, and its blue's, out of 255.
    bool inked;           ///< The bitmap has an alpha channel.
    bool keepsAlpha;      ///< The target has an alpha channel.
    double above = 0, below = 0, width = 0;

    /// Lights a pixel in the column `column`, by the share of it that the band covers unless it covers it `whole`.
    void LightOne(uint32_t& pixel, uint32_t under, double column, bool whole) const {
        const uint32_t ink = inked ? under >> 24 : 255;
        if (ink == 0)
            return;
        uint32_t mask = ink;
        if (!whole) {
            const double share = RightOf(column, above, below) - RightOf(column, above + width, below + width);
            mask = Times(ink, uint32_t(std::clamp(share, 0.0, 1.0) * 255 + 0.5));
        }
        const uint32_t alpha = Times(light, mask), keep = 255 - alpha;
        const uint32_t red = alpha + Times(pixel >> 16 & 0xff, keep);
        const uint32_t green = alpha + Times(pixel >> 8 & 0xff, keep);
        const uint32_t bluish = Times(blue, mask) + Times(pixel & 0xff, keep);
        const uint32_t opacity = keepsAlpha ? alpha + Times(pixel >> 24, keep) : 0xff;
        pixel = opacity << 24 | red << 16 | green << 8 | bluish;
    }

    /// `target` begins at the pixel `x`, `source` at the bitmap's pixel under it.
    void Light(std::span<uint32_t> target, std::span<const uint32_t> source, int x) const;
};

/// Lights pixels that the band covers whole, `N` at a time: the same sums as `BandLight::LightOne`.
template <int N>
struct WholeLight {
    using Words = uint32_t __attribute__((vector_size(4 * N)));

    /// `value` becomes `value` times `by`, rounded as `Times` does.
    [[gnu::always_inline]] static void Scale(Words& value, const Words& by) {
        const Words product = value * by + 128;
        value = (product + (product >> 8)) >> 8;
    }

    /// Lights the pixels from `i` on while `N` of them remain before `end`, and returns where it stopped.
    [[gnu::always_inline]] static int Light(const BandLight& band, uint32_t* target, const uint32_t* source, int i,
                                            int end) {
        for (; i + N <= end; i += N) {
            Words pixel, ink = Words{} + 255;
            std::memcpy(&pixel, target + i, sizeof pixel);
            if (band.inked) {
                std::memcpy(&ink, source + i, sizeof ink);
                ink >>= 24;
            }
            Words alpha = Words{} + band.light, bluish = Words{} + band.blue;
            Scale(alpha, ink);
            Scale(bluish, ink);
            const Words keep = 255 - alpha;
            Words red = pixel >> 16 & 0xff, green = pixel >> 8 & 0xff, blue = pixel & 0xff, opacity = pixel >> 24;
            Scale(red, keep);
            Scale(green, keep);
            Scale(blue, keep);
            Scale(opacity, keep);
            opacity = band.keepsAlpha ? alpha + opacity : Words{} + 0xff;
            const Words lit = opacity << 24 | (alpha + red) << 16 | (alpha + green) << 8 | (bluish + blue);
            // A pixel without ink is left as it is.
            const Words clear = reinterpret_cast<Words>(ink == 0);
            const Words result = (pixel & clear) | (lit & ~clear);
            std::memcpy(target + i, &result, sizeof result);
        }
        return i;
    }
};

int LightWhole(const BandLight& band, uint32_t* target, const uint32_t* source, int i, int end) {
    return WholeLight<4>::Light(band, target, source, i, end);
}

__attribute__((target("avx2"))) int LightWholeWide(const BandLight& band, uint32_t* target, const uint32_t* source,
                                                   int i, int end) {
    return WholeLight<8>::Light(band, target, source, i, end);
}

void BandLight::Light(std::span<uint32_t> target, std::span<const uint32_t> source, int x) const {
    const double start = std::min(above, below), end = std::max(above, below) + width;
    const int from = std::max(0, int(std::floor(start)) - x),
              to = std::min(int(target.size()), int(std::ceil(end)) - x);
    // Between the edges' inner sides, the band covers its pixels whole.
    const int wholeFrom = int(std::ceil(std::max(above, below))) - x,
              wholeTo = int(std::floor(std::min(above, below) + width)) - x;
    const int inside = std::clamp(wholeFrom, from, to), outside = std::clamp(wholeTo, inside, to);
    int i = from;
    for (; i < inside; ++i)
        LightOne(target[i], source[i], i + x, false);
    // What the wider groups leave of the whole pixels goes four at a time, then one by one; past them, the band
    // covers none whole.
    if (painter_pixels::WideRows())
        i = LightWholeWide(*this, target.data(), source.data(), i, outside);
    i = LightWhole(*this, target.data(), source.data(), i, outside);
    for (; i < outside; ++i)
        LightOne(target[i], source[i], i + x, true);
    for (; i < to; ++i)
        LightOne(target[i], source[i], i + x, false);
}

} // namespace

Painter::ShineBand Painter::ShineAt(int width, int height, float position) {
    const double slant = height * 0.4, band = std::max(width, height) * 0.2;
    return {(width + slant + band) * position - slant - band / 2, slant, band};
}

void Painter::Shine(const Bitmap& bitmap, float position, float strength) {
    cairo_t* context = m_context.get();
    const double height = bitmap.height();
    const auto [centre, slant, band] = ShineAt(bitmap.width(), bitmap.height(), position);
    for (const double half : {band / 2, band / 4}) {
        cairo_move_to(context, centre + slant - half, 0);
        cairo_line_to(context, centre + slant + half, 0);
        cairo_line_to(context, centre + half, height);
        cairo_line_to(context, centre - half, height);
        cairo_clip(context);
        cairo_set_source_rgba(context, 1, 1, 0.92, 0.35 * strength);
        cairo_mask_surface(context, bitmap.surface(), 0, 0);
    }
}

// Each pass lights what lies between the band's two slanted edges, in each pixel by the share of it that they
// enclose, and only as far as the bitmap has ink: what Cairo's clip by the band and its mask by the bitmap make.
bool Painter::ShineOnPixels(const Bitmap& bitmap, Vec2 origin, float position, float strength) {
    if (m_shapeCut)
        return false;
    const int width = bitmap.width(), height = bitmap.height();
    const Rect placed{origin.x, origin.y, float(width), float(height)};
    const Rect bounds = m_pixelCut ? placed.Intersection(*m_pixelCut) : placed;
    const auto [centre, slant, band] = ShineAt(width, height, position);
    const double light = std::clamp(0.35 * strength, 0.0, 1.0) * 255;
    BandLight row{.light = uint32_t(std::lround(light)),
                  .blue = uint32_t(std::lround(light * 0.92)),
                  .inked = !bitmap.opaque(),
                  .keepsAlpha = !m_target.opaque()};
    InEachClip(bitmap, bounds, [&](const RowsOf& from, const RowsOf& to, const Rect& area) {
        const int left = int(area.x), top = int(area.y), right = int(area.max().x), bottom = int(area.max().y);
        for (int y = top; y < bottom; ++y) {
            const int inBitmap = y - int(origin.y);
            const std::span<uint32_t> target{to.Row(y) + left, size_t(right - left)};
            const std::span<const uint32_t> source{from.Row(inBitmap) + (left - int(origin.x)), target.size()};
            // Both passes light a row while it is at hand; each pixel takes them in the same order.
            for (const double half : {band / 2, band / 4}) {
                // The band's left edge where it crosses the row's top and bottom, in the target's pixels.
                row.above = centre + slant * (1 - inBitmap / double(height)) - half + origin.x;
                row.below = row.above - slant / height;
                row.width = 2 * half;
                row.Light(target, source, left);
            }
        }
    });
    return true;
}
