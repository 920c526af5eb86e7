#include "engine/render/Painter.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <span>
#include <string>

namespace {

/// The share of the pixel from `x` to `x + 1`, a row high, that lies to the right of a line crossing the row's top at
/// `top` and its bottom at `bottom`.
double RightOf(double x, double top, double bottom) {
    const double start = x + 1 - top, end = x + 1 - bottom;
    // What lies right of the line across the pixel's width, summed down the row.
    const auto summed = [](double u) { return u <= 0 ? 0 : u < 1 ? u * u / 2 : u - 0.5; };
    if (std::abs(end - start) < 1e-9)
        return std::clamp(start, 0.0, 1.0);
    return (summed(end) - summed(start)) / (end - start);
}

/// `value` times `by`, both out of 255, rounded as the blender does.
uint32_t Times(uint32_t value, uint32_t by) {
    const uint32_t product = value * by + 128;
    return (product + (product >> 8)) >> 8;
}

/// Premultiplied pixels over others, `N` at a time: each channel of the one below times what the one above leaves of
/// it, rounded as `Times` does, plus the one above, at most full.
template <int N>
struct Pixels {
    using Bytes = uint8_t __attribute__((vector_size(4 * N)));
    using Lanes = uint16_t __attribute__((vector_size(8 * N)));
    using Words = uint32_t __attribute__((vector_size(4 * N)));

    /// Writes the first `count` of the blended pixels to `to`.
    [[gnu::always_inline]] static void Over(const Bytes& above, const Bytes& below, uint32_t* to, int count = N) {
        // Each pixel's alpha in all four of its channels.
        Words alphas = reinterpret_cast<Words>(above) >> 24;
        alphas |= alphas << 8;
        alphas |= alphas << 16;
        const Bytes left = 255 - reinterpret_cast<Bytes>(alphas);
        const Lanes product = __builtin_convertvector(below, Lanes) * __builtin_convertvector(left, Lanes) + 128;
        const Bytes blended =
            __builtin_elementwise_add_sat(above, __builtin_convertvector((product + (product >> 8)) >> 8, Bytes));
        std::memcpy(to, &blended, sizeof(uint32_t) * size_t(count));
    }

    /// Blends a row of pixels over another; those of `N` clear pixels are left as they are, and `N` opaque ones
    /// copied, which is the same.
    [[gnu::always_inline]] static void Blend(const uint32_t* from, uint32_t* to, int count) {
        int x = 0;
        for (; x + N <= count; x += N) {
            Words above;
            std::memcpy(&above, from + x, sizeof above);
            if (__builtin_reduce_or(above) == 0)
                continue;
            if (__builtin_reduce_and(above) >> 24 == 0xff) {
                std::memcpy(to + x, &above, sizeof above);
                continue;
            }
            Bytes below;
            std::memcpy(&below, to + x, sizeof below);
            Over(reinterpret_cast<const Bytes&>(above), below, to + x);
        }
        if (x == count)
            return;
        uint32_t above[N] = {}, below[N] = {};
        std::memcpy(above, from + x, sizeof(uint32_t) * size_t(count - x));
        std::memcpy(below, to + x, sizeof(uint32_t) * size_t(count - x));
        Bytes a, b;
        std::memcpy(&a, above, sizeof a);
        std::memcpy(&b, below, sizeof b);
        Over(a, b, to + x, count - x);
    }

    /// Copies a row of pixels that are opaque, whatever their alpha channel holds.
    [[gnu::always_inline]] static void Copy(const uint32_t* from, uint32_t* to, int count) {
        for (int x = 0; x < count; ++x)
            to[x] = from[x] | 0xff000000u;
    }
};

void BlendRow(const uint32_t* from, uint32_t* to, int count) {
    Pixels<4>::Blend(from, to, count);
}

void CopyRow(const uint32_t* from, uint32_t* to, int count) {
    Pixels<4>::Copy(from, to, count);
}

// Where the processor has them, eight pixels at a time in its wider registers: the same sums, so the same bits.
__attribute__((target("avx2"))) void BlendRowWide(const uint32_t* from, uint32_t* to, int count) {
    Pixels<8>::Blend(from, to, count);
}

__attribute__((target("avx2"))) void CopyRowWide(const uint32_t* from, uint32_t* to, int count) {
    Pixels<8>::Copy(from, to, count);
}

/// Asks for the cache lines of `count` pixels from `at` before they are used.
void Prefetch(const uint32_t* at, int count) {
    for (int i = 0; i < count; i += 16)
        __builtin_prefetch(at + i);
    __builtin_prefetch(at + count - 1);
}

bool& WideRows() {
    static bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

/// The rows of a bitmap's pixels, read and written in place between a flush and a mark.
struct RowsOf {
    unsigned char* data;
    int stride;

    explicit RowsOf(const Bitmap& bitmap) {
        cairo_surface_flush(bitmap.surface());
        data = cairo_image_surface_get_data(bitmap.surface());
        stride = cairo_image_surface_get_stride(bitmap.surface());
    }

    uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(data + ptrdiff_t(y) * stride); }
};

/// Lights a row of pixels by a slanted band, as far as the ink under each lets it.
struct BandLight {
    uint32_t light, blue; ///< The light's strength, and its blue's, out of 255.
    bool inked;           ///< The bitmap has an alpha channel.
    bool keepsAlpha;      ///< The target has an alpha channel.
    double above = 0, below = 0, width = 0;

    /// `target` begins at the pixel `x`, `source` at the bitmap's pixel under it.
    void Light(std::span<uint32_t> target, std::span<const uint32_t> source, int x) const {
        const double start = std::min(above, below), end = std::max(above, below) + width;
        // Between the edges' inner sides, the band covers its pixels whole.
        const int from = std::max(0, int(std::floor(start)) - x),
                  to = std::min(int(target.size()), int(std::ceil(end)) - x);
        const int wholeFrom = int(std::ceil(std::max(above, below))) - x,
                  wholeTo = int(std::floor(std::min(above, below) + width)) - x;
        for (int i = from; i < to; ++i) {
            const uint32_t ink = inked ? source[i] >> 24 : 255;
            if (ink == 0)
                continue;
            uint32_t mask = ink;
            if (i < wholeFrom || i >= wholeTo) {
                const double column = i + x;
                const double share = RightOf(column, above, below) - RightOf(column, above + width, below + width);
                mask = Times(ink, uint32_t(std::clamp(share, 0.0, 1.0) * 255 + 0.5));
            }
            const uint32_t alpha = Times(light, mask), keep = 255 - alpha, pixel = target[i];
            const uint32_t red = alpha + Times(pixel >> 16 & 0xff, keep);
            const uint32_t green = alpha + Times(pixel >> 8 & 0xff, keep);
            const uint32_t bluish = Times(blue, mask) + Times(pixel & 0xff, keep);
            const uint32_t opacity = keepsAlpha ? alpha + Times(pixel >> 24, keep) : 0xff;
            target[i] = opacity << 24 | red << 16 | green << 8 | bluish;
        }
    }
};

} // namespace

Rect Painter::Snapped(const Rect& pixels) {
    return Rect::FromCorners({std::floor(pixels.x + 0.51f), std::floor(pixels.y + 0.51f)},
                             {std::floor(pixels.max().x + 0.51f), std::floor(pixels.max().y + 0.51f)});
}

// Cairo would fill the ink's rectangle, on whole pixels, inside the clip, also on whole pixels, by this one blend.
bool Painter::BlendOnPixels(const Bitmap& bitmap, const Rect& bounds, const Rect& ink, bool opaque) {
    const Vec2 origin{std::floor(bounds.x + 0.51f), std::floor(bounds.y + 0.51f)};
    return BlendAt(bitmap, origin, {origin.x + ink.x, origin.y + ink.y, ink.width, ink.height}, false, opaque);
}

// Cairo would fill the rectangle, traced along whole pixels, with the tiles laid from the whole pixel nearest the
// corner of one, and so copy them unchanged.
bool Painter::TileOnPixels(const Bitmap& tile, const Rect& bounds, const Rect& tileBounds, bool opaque) {
    return BlendAt(tile, {std::floor(tileBounds.x + 0.51f), std::floor(tileBounds.y + 0.51f)}, Snapped(bounds), true,
                   opaque);
}

bool Painter::UseWideRows(bool wide) {
    const bool was = WideRows();
    WideRows() = wide && __builtin_cpu_supports("avx2");
    return was;
}

bool Painter::BlendAt(const Bitmap& bitmap, Vec2 origin, const Rect& pixels, bool repeat, bool opaque) {
    if (m_shapeCut)
        return false;
    const int width = bitmap.width(), height = bitmap.height();
    Rect area = pixels.Intersection(Snapped(m_clip)).Intersection(m_pixelCut.value_or(Snapped(m_clip)));
    // Unrepeated, the bitmap is clear all round.
    if (!repeat)
        area = area.Intersection({origin.x, origin.y, float(width), float(height)});
    if (area.empty())
        return true;
    const bool copy = opaque || bitmap.opaque();
    const auto row = WideRows() ? copy ? CopyRowWide : BlendRowWide : copy ? CopyRow : BlendRow;
    const RowsOf from(bitmap), to(m_target);
    const int left = int(area.x), top = int(area.y), right = int(area.max().x), bottom = int(area.max().y);
    const auto within = [](int at, int length) { return (at % length + length) % length; };
    const int start = within(left - int(origin.x), width), span = std::min(right - left, width - start);
    for (int y = top; y < bottom; ++y) {
        const uint32_t* source = from.Row(within(y - int(origin.y), height));
        uint32_t* target = to.Row(y);
        // The next row's pixels come in while this one is blended.
        if (y + 1 < bottom) {
            Prefetch(from.Row(within(y + 1 - int(origin.y), height)) + start, span);
            Prefetch(to.Row(y + 1) + left, right - left);
        }
        // A repeated bitmap is laid a piece at a time, from where the row starts in it to its right side.
        for (int x = left, column = within(x - int(origin.x), width); x < right; x += width - column, column = 0)
            row(source + column, target + x, std::min(width - column, right - x));
    }
    cairo_surface_mark_dirty_rectangle(m_target.surface(), left, top, right - left, bottom - top);
    return true;
}

bool Painter::DrawTurned(const Sprite& sprite, const Rect& rect, const Affine& toPixels, SpriteCache::Variant variant,
                         float alpha) {
    const float across = toPixels.xAxis.length(), up = toPixels.yAxis.length();
    const Vec2 right = toPixels.xAxis / across, down = toPixels.yAxis / -up;
    // Only a turn and a mirror keep the axes square to each other.
    if (!(across > 0 && up > 0) || std::abs(right.x * down.x + right.y * down.y) > 1e-3f)
        return false;
    // The turn that carries the bitmap's downward column onto `down`, at the nearest step.
    const double turn = std::atan2(-down.x, down.y) / (2 * std::numbers::pi) * SpriteCache::TURN_STEPS;
    variant.turn = int(std::lround(turn)) % SpriteCache::TURN_STEPS;
    variant.turn += variant.turn < 0 ? SpriteCache::TURN_STEPS : 0;
    variant.turnedWidth = std::max(1, int(std::lround(across * rect.width)));
    variant.turnedHeight = std::max(1, int(std::lround(up * rect.height)));
    variant.turnMirrored = right.x * down.y - right.y * down.x < 0;
    const auto [width, height] = SpriteCache::TurnedSize(variant);
    const Vec2 centre = toPixels.Apply({rect.x + rect.width / 2, rect.y + rect.height / 2});
    const Rect placed{centre.x - width / 2.f, centre.y - height / 2.f, float(width), float(height)};
    const Vec2 origin{std::floor(placed.x + 0.51f), std::floor(placed.y + 0.51f)};
    if (m_record) {
        Note(sprite.get(), std::hash<std::string>{}(sprite->path), variant.width, variant.height, variant.tint,
             variant.turn, variant.turnedWidth, variant.turnedHeight, variant.turnMirrored, origin, alpha);
        Want(sprite, variant);
        Reach(placed);
        return true;
    }
    Rect ink;
    const Bitmap bitmap = m_sprites.Get(sprite, variant, &ink);
    if (!bitmap || (alpha >= 1 && BlendOnPixels(bitmap, placed, ink)))
        return true;
    cairo_save(m_context.get());
    cairo_translate(m_context.get(), origin.x, origin.y);
    Blend(bitmap, alpha, &ink);
    cairo_restore(m_context.get());
    return true;
}

void Painter::EnterBitmapSpace(const Bitmap& bitmap, const Rect& rect, const Affine& toPixels, bool pixelExact) {
    if (pixelExact) {
        const Rect bounds = toPixels.Bounds(rect);
        return cairo_translate(m_context.get(), std::floor(bounds.x + 0.51f), std::floor(bounds.y + 0.51f));
    }
    const cairo_matrix_t matrix{toPixels.xAxis.x, toPixels.xAxis.y,  toPixels.yAxis.x,
                                toPixels.yAxis.y, toPixels.origin.x, toPixels.origin.y};
    cairo_set_matrix(m_context.get(), &matrix);
    cairo_translate(m_context.get(), rect.x, rect.y + rect.height);
    cairo_scale(m_context.get(), rect.width / float(bitmap.width()), -rect.height / float(bitmap.height()));
}

void Painter::Blend(const Bitmap& bitmap, float alpha, const Rect* ink) {
    cairo_t* context = m_context.get();
    cairo_set_source_surface(context, bitmap.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    if (!ink)
        return cairo_paint_with_alpha(context, alpha);
    if (ink->empty())
        return;
    cairo_rectangle(context, ink->x, ink->y, ink->width, ink->height);
    if (alpha >= 1)
        return cairo_fill(context);
    cairo_clip(context);
    cairo_paint_with_alpha(context, alpha);
}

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
    const Rect area = Rect{origin.x, origin.y, float(width), float(height)}
                          .Intersection(Snapped(m_clip))
                          .Intersection(m_pixelCut.value_or(Snapped(m_clip)));
    if (area.empty())
        return true;
    const RowsOf from(bitmap), to(m_target);
    const auto [centre, slant, band] = ShineAt(width, height, position);
    const double light = std::clamp(0.35 * strength, 0.0, 1.0) * 255;
    BandLight row{.light = uint32_t(std::lround(light)),
                  .blue = uint32_t(std::lround(light * 0.92)),
                  .inked = !bitmap.opaque(),
                  .keepsAlpha = !m_target.opaque()};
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
    cairo_surface_mark_dirty_rectangle(m_target.surface(), left, top, right - left, bottom - top);
    return true;
}

void Painter::DrawTiles(const Bitmap& tile, const Rect& rect, const Rect& tileRect, const Affine& toPixels,
                        float alpha) {
    cairo_t* context = m_context.get();
    Trace(rect, toPixels);
    cairo_clip(context);
    EnterBitmapSpace(tile, tileRect, toPixels, IsLaidOnPixels(toPixels));
    cairo_set_source_surface(context, tile.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_REPEAT);
    cairo_paint_with_alpha(context, alpha);
}
