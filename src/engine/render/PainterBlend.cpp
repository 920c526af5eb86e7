#include "engine/render/Painter.h"
#include "engine/render/PainterPixels.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>
#include <string>

namespace {

using painter_pixels::RowsOf;
using painter_pixels::WideRows;

/// How many rows ahead of the one that it blends a loop asks for the pixels that it will want.
constexpr int ROWS_AHEAD = 4;

/// How a row of pixels is faded before it is blended: each channel times `strength`, out of 255, once `lift` is set in
/// each pixel, which makes those of a bitmap without an alpha channel opaque.
struct FadeBy {
    uint32_t strength = 255;
    uint32_t lift = 0;
};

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

    /// Each channel of the pixels times the strength, rounded as `Times` does, and then blended over those below.
    [[gnu::always_inline]] static void FadedOver(const Words& pixels, uint32_t strength, const Bytes& below,
                                                 uint32_t* to, int count = N) {
        const Lanes product =
            __builtin_convertvector(reinterpret_cast<const Bytes&>(pixels), Lanes) * uint16_t(strength) + 128;
        Over(__builtin_convertvector((product + (product >> 8)) >> 8, Bytes), below, to, count);
    }

    /// Blends a row of pixels, each first faded to the strength, over another, as Cairo blends through an opacity:
    /// those of `N` clear pixels are left as they are.
    [[gnu::always_inline]] static void Fade(const uint32_t* from, uint32_t* to, int count, FadeBy fade) {
        int x = 0;
        for (; x + N <= count; x += N) {
            Words above;
            std::memcpy(&above, from + x, sizeof above);
            above |= fade.lift;
            if (__builtin_reduce_or(above) == 0)
                continue;
            Bytes below;
            std::memcpy(&below, to + x, sizeof below);
            FadedOver(above, fade.strength, below, to + x);
        }
        if (x == count)
            return;
        Words above{}, below{};
        std::memcpy(&above, from + x, sizeof(uint32_t) * size_t(count - x));
        std::memcpy(&below, to + x, sizeof(uint32_t) * size_t(count - x));
        FadedOver(above | fade.lift, fade.strength, reinterpret_cast<const Bytes&>(below), to + x, count - x);
    }
};

void BlendRow(const uint32_t* from, uint32_t* to, int count, FadeBy) {
    Pixels<4>::Blend(from, to, count);
}

void CopyRow(const uint32_t* from, uint32_t* to, int count, FadeBy) {
    Pixels<4>::Copy(from, to, count);
}

void FadeRow(const uint32_t* from, uint32_t* to, int count, FadeBy fade) {
    Pixels<4>::Fade(from, to, count, fade);
}

// Where the processor has them, eight pixels at a time in its wider registers: the same sums, so the same bits.
__attribute__((target("avx2"))) void BlendRowWide(const uint32_t* from, uint32_t* to, int count, FadeBy) {
    Pixels<8>::Blend(from, to, count);
}

__attribute__((target("avx2"))) void CopyRowWide(const uint32_t* from, uint32_t* to, int count, FadeBy) {
    Pixels<8>::Copy(from, to, count);
}

__attribute__((target("avx2"))) void FadeRowWide(const uint32_t* from, uint32_t* to, int count, FadeBy fade) {
    Pixels<8>::Fade(from, to, count, fade);
}

using RowBlend = void (*)(const uint32_t*, uint32_t*, int, FadeBy);

/// Asks for the cache lines of `count` pixels from `at` before they are used.
void Prefetch(const uint32_t* at, int count) {
    for (int i = 0; i < count; i += 16)
        __builtin_prefetch(at + i);
    __builtin_prefetch(at + count - 1);
}

/// Blends a bitmap's rows over the whole pixels of `area`, from its top left corner at the pixel `origin` and repeated
/// across them as far as they reach.
void BlendRows(const RowsOf& from, const RowsOf& to, int width, int height, Vec2 origin, const Rect& area, RowBlend row,
               FadeBy fade) {
    const int left = int(area.x), top = int(area.y), right = int(area.max().x), bottom = int(area.max().y);
    const auto within = [](int at, int length) { return (at % length + length) % length; };
    const int start = within(left - int(origin.x), width), span = std::min(right - left, width - start);
    // The pixels of a row come in while those a few before it are blended: a sprite's rows lie far apart in memory.
    const auto fetch = [&](int y) {
        Prefetch(from.Row(within(y - int(origin.y), height)) + start, span);
        Prefetch(to.Row(y) + left, right - left);
    };
    for (int y = top + 1; y < std::min(top + ROWS_AHEAD, bottom); ++y)
        fetch(y);
    for (int y = top; y < bottom; ++y) {
        if (y + ROWS_AHEAD < bottom)
            fetch(y + ROWS_AHEAD);
        const uint32_t* source = from.Row(within(y - int(origin.y), height));
        uint32_t* target = to.Row(y);
        // A repeated bitmap is laid a piece at a time, from where the row starts in it to its right side.
        for (int x = left, column = within(x - int(origin.x), width); x < right; x += width - column, column = 0)
            row(source + column, target + x, std::min(width - column, right - x), fade);
    }
}

} // namespace

Rect Painter::Snapped(const Rect& pixels) {
    return Rect::FromCorners({std::floor(pixels.x + 0.51f), std::floor(pixels.y + 0.51f)},
                             {std::floor(pixels.max().x + 0.51f), std::floor(pixels.max().y + 0.51f)});
}

// Cairo would fill the ink's rectangle, on whole pixels, inside the clip, also on whole pixels, by this one blend.
bool Painter::BlendOnPixels(const Bitmap& bitmap, const Rect& bounds, const Rect& ink, bool opaque, float alpha) {
    const Vec2 origin{std::floor(bounds.x + 0.51f), std::floor(bounds.y + 0.51f)};
    return BlendAt(bitmap, origin, {origin.x + ink.x, origin.y + ink.y, ink.width, ink.height}, false, opaque, alpha);
}

// Cairo would fill the rectangle, traced along whole pixels, with the tiles laid from the whole pixel nearest the
// corner of one, and so copy them unchanged.
bool Painter::TileOnPixels(const Bitmap& tile, const Rect& bounds, const Rect& tileBounds, bool opaque) {
    return BlendAt(tile, {std::floor(tileBounds.x + 0.51f), std::floor(tileBounds.y + 0.51f)}, Snapped(bounds), true,
                   opaque);
}

bool& painter_pixels::WideRows() {
    static bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

// Cairo keeps an opacity in sixteen bits, of which it blends by the upper eight.
bool Painter::BlendAt(const Bitmap& bitmap, Vec2 origin, const Rect& pixels, bool repeat, bool opaque, float alpha) {
    if (m_shapeCut)
        return false;
    const int width = bitmap.width(), height = bitmap.height();
    Rect bounds = m_pixelCut ? pixels.Intersection(*m_pixelCut) : pixels;
    // Unrepeated, the bitmap is clear all round.
    if (!repeat)
        bounds = bounds.Intersection({origin.x, origin.y, float(width), float(height)});
    const bool copy = opaque || bitmap.opaque();
    const FadeBy fade{.strength = uint32_t(std::clamp(double(alpha), 0.0, 1.0) * 65535 + 0.5) >> 8,
                      .lift = bitmap.opaque() ? 0xff000000u : 0};
    const RowBlend row = fade.strength < 255 ? WideRows() ? FadeRowWide : FadeRow
                         : WideRows()        ? copy ? CopyRowWide : BlendRowWide
                         : copy              ? CopyRow
                                             : BlendRow;
    InEachClip(bitmap, bounds, [&](const RowsOf& from, const RowsOf& to, const Rect& area) {
        BlendRows(from, to, width, height, origin, area, row, fade);
    });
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
    // The turn leaves noise in the last bits of the axes' lengths, which would round a side of a whole and a half
    // pixels now up and now down, and so make a second bitmap at one step: a side is rounded to a 256th first.
    const auto side = [](float pixels) { return std::max(1, int(std::lround(std::round(pixels * 256.) / 256))); };
    variant.turnedWidth = side(across * rect.width);
    variant.turnedHeight = side(up * rect.height);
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
    cairo_save(Context());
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
