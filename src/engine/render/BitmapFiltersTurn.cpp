#include "engine/render/BitmapFilters.h"
#include "engine/render/PainterPixels.h"

#include <algorithm>
#include <cairo.h>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

/// The columns [first, last) of a row of `width` pixels where `start + step * column`, a 16.16 position, has a whole
/// part from `low` to `high`: the position only moves one way along the row, so they follow one another.
std::pair<int, int> ColumnsReaching(int32_t start, int32_t step, int low, int high, int width) {
    const int64_t from = int64_t(low) << 16, to = (int64_t(high) + 1) << 16;
    if (step == 0)
        return start >= from && start < to ? std::pair{0, width} : std::pair{0, 0};
    const auto ceiling = [](int64_t n, int64_t d) { return n >= 0 ? (n + d - 1) / d : -(-n / d); };
    const auto floor = [](int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); };
    int64_t first, last;
    if (step > 0) {
        first = ceiling(from - start, step);
        last = ceiling(to - start, step);
    } else {
        first = floor(start - to, -step) + 1;
        last = floor(start - from, -step) + 1;
    }
    first = std::clamp<int64_t>(first, 0, width);
    last = std::clamp<int64_t>(last, first, width);
    return {int(first), int(last)};
}

/// The columns that two runs share.
std::pair<int, int> Overlap(std::pair<int, int> a, std::pair<int, int> b) {
    const int first = std::max(a.first, b.first);
    return {first, std::max(first, std::min(a.second, b.second))};
}

/// A copy of a bitmap's pixels framed by a clear pixel on every side, so that each four pixels that reach at least in
/// part over it lie in the copy. The copy is kept from one turn to the next, unless it is large.
struct Framed {
    static constexpr size_t KEPT_PIXELS = 1 << 18;

    std::vector<uint32_t> own;
    const uint32_t* pixels;
    int stride;

    explicit Framed(const Bitmap& source) : stride(source.width() + 2) {
        thread_local std::vector<uint32_t> kept;
        const size_t size = size_t(stride) * size_t(source.height() + 2);
        std::vector<uint32_t>& copy = size <= KEPT_PIXELS ? kept : own;
        if (copy.size() < size)
            copy.resize(size);
        uint32_t* to = copy.data();
        pixels = to;
        const painter_pixels::RowsOf rows(source);
        std::fill_n(to, stride, 0);
        for (int y = 0; y < source.height(); ++y) {
            uint32_t* row = to + ptrdiff_t(y + 1) * stride;
            row[0] = row[stride - 1] = 0;
            std::copy_n(rows.Row(y), source.width(), row + 1);
        }
        std::fill_n(to + ptrdiff_t(source.height() + 1) * stride, stride, 0);
    }
};

/// Where a row's samples are taken: the first and the step from one to the next, 16.16 points of the framed copy.
struct Walk {
    int32_t x, y, stepX, stepY;
};

/// The samples of a row, `N` at a time. Each is the four pixels from the whole part of its point to the next
/// pixel across and down, mixed by the point's fractions to 8 bits: each column down first, then the two across,
/// each channel rounded at each step.
template <int N>
struct Sampler {
    using Ints = int32_t __attribute__((vector_size(4 * N)));
    using Pairs = uint8_t __attribute__((vector_size(8 * N)));
    using PairLanes = uint16_t __attribute__((vector_size(16 * N)));
    using Bytes = uint8_t __attribute__((vector_size(4 * N)));
    using Lanes = uint16_t __attribute__((vector_size(8 * N)));
    using Weights = uint16_t __attribute__((vector_size(2 * N)));

    /// Each sample's weight, of the point's 16.16 `positions`, repeated for each of its channels in `to`.
    template <typename To, size_t... I>
    [[gnu::always_inline]] static void Spread(const Ints& positions, To& to, std::index_sequence<I...>) {
        const Weights weights = __builtin_convertvector((positions >> 8) & 0xff, Weights);
        to = __builtin_shufflevector(weights, weights, int(I / (sizeof(To) / sizeof(uint16_t) / N))...);
    }

    /// The channels of the left or the right pixel of each pair.
    template <int Side, size_t... I>
    [[gnu::always_inline]] static void Half(const PairLanes& pairs, Lanes& to, std::index_sequence<I...>) {
        to = __builtin_shufflevector(pairs, pairs, int(I / 4 * 8 + Side * 4 + I % 4)...);
    }

    /// Writes the first `count` of the `N` samples that begin at sample `first` of the walk, and answers whether any
    /// is other than clear.
    [[gnu::always_inline]] static bool Group(const Framed& from, const Walk& walk, int first, int count, uint32_t* to) {
        Ints index;
        for (int i = 0; i < N; ++i)
            index[i] = first + std::min(i, count - 1);
        const Ints x = walk.x + walk.stepX * index, y = walk.y + walk.stepY * index;
        const Ints at = (y >> 16) * from.stride + (x >> 16);
        Pairs above, below;
        for (int i = 0; i < N; ++i) {
            std::memcpy(reinterpret_cast<char*>(&above) + 8 * i, from.pixels + at[i], 8);
            std::memcpy(reinterpret_cast<char*>(&below) + 8 * i, from.pixels + at[i] + from.stride, 8);
        }
        // Clear pixels mix to clear.
        if (__builtin_reduce_or(above | below) == 0) {
            std::memset(to, 0, sizeof(uint32_t) * size_t(count));
            return false;
        }
        PairLanes down;
        Spread(y, down, std::make_index_sequence<8 * N>{});
        const PairLanes mixed = (__builtin_convertvector(above, PairLanes) * (256 - down) +
                                 __builtin_convertvector(below, PairLanes) * down + 128) >>
                                8;
        Lanes across, left, right;
        Spread(x, across, std::make_index_sequence<4 * N>{});
        Half<0>(mixed, left, std::make_index_sequence<4 * N>{});
        Half<1>(mixed, right, std::make_index_sequence<4 * N>{});
        const Bytes pixels = __builtin_convertvector((left * (256 - across) + right * across + 128) >> 8, Bytes);
        std::memcpy(to, &pixels, sizeof(uint32_t) * size_t(count));
        // The samples past `count` repeat the last one.
        return __builtin_reduce_or(pixels) != 0;
    }

    /// Answers the pixels [first, last) of the row from the first group that holds one other than clear to the end
    /// of the last; outside them all are clear.
    [[gnu::always_inline]] static std::pair<int, int> Row(const Framed& from, const Walk& walk, uint32_t* to,
                                                          int count) {
        int first = count, last = 0;
        for (int x = 0; x < count; x += N)
            if (Group(from, walk, x, std::min(N, count - x), to + x)) {
                first = std::min(first, x);
                last = std::min(x + N, count);
            }
        return {first, last};
    }
};

std::pair<int, int> SampledRow(const Framed& from, const Walk& walk, uint32_t* to, int count) {
    return Sampler<4>::Row(from, walk, to, count);
}

// Where the processor has them, eight samples at a time in its wider registers: the same sums, so the same bits.
__attribute__((target("avx2"))) std::pair<int, int> SampledRowWide(const Framed& from, const Walk& walk, uint32_t* to,
                                                                   int count) {
    return Sampler<8>::Row(from, walk, to, count);
}

/// The smallest rectangle that holds the pixels other than clear, grown row by row.
struct Ink {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;

    /// Takes in the pixels [first, last) of row `y`, those outside them being clear.
    void Add(const uint32_t* row, int y, int first, int last) {
        while (first < last && row[first] == 0)
            ++first;
        while (last > first && row[last - 1] == 0)
            --last;
        if (first >= last)
            return;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y + 1;
    }

    Rect rect() const {
        return bottom > top ? Rect{float(left), float(top), float(right - left), float(bottom - top)} : Rect{};
    }
};

/// The pixels that may be other than clear before a turn is written over them, and clears those that it passes by.
struct Dirty {
    int left, right, top, bottom;

    Dirty(const Rect& inked, int width, int height)
        : left(std::max(0, int(std::floor(inked.x)))), right(std::min(width, int(std::ceil(inked.max().x)))),
          top(std::max(0, int(std::floor(inked.y)))), bottom(std::min(height, int(std::ceil(inked.max().y)))) {}

    /// Clears the pixels [first, last) of row `y`.
    void Clear(uint32_t* row, int y, int first, int last) const {
        first = std::max(first, left);
        last = std::min(last, right);
        if (y >= top && y < bottom && first < last)
            std::fill(row + first, row + last, 0u);
    }
};

} // namespace

void TurnInto(const Bitmap& source, double radians, double scaleX, double scaleY, const Bitmap& into, const Rect& inked,
              Rect* ink) {
    const int width = into.width(), height = into.height();
    const painter_pixels::RowsOf to(into);
    const Dirty dirty(inked, width, height);
    Ink found;
    if (!source || scaleX == 0 || scaleY == 0) {
        for (int y = 0; y < height; ++y)
            dirty.Clear(to.Row(y), y, 0, width);
        cairo_surface_mark_dirty(into.surface());
        if (ink)
            *ink = {};
        return;
    }
    const Framed from(source);
    // Where the centre of each pixel of the result comes from, as a point of the source's pixels, where the centre of
    // pixel (x, y) is at (x + 0.5, y + 0.5); half a pixel less is the corner of the four that are mixed, and a pixel
    // more is the same point in the framed copy.
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double acrossX = cosine / scaleX, acrossY = -sine / scaleY, downX = sine / scaleX, downY = cosine / scaleY;
    const auto fixed = [](double value) { return int32_t(std::lround(value * 65536)); };
    const int32_t stepX = fixed(acrossX), stepY = fixed(acrossY);
    const auto row = painter_pixels::WideRows() ? SampledRowWide : SampledRow;
    for (int y = 0; y < height; ++y) {
        const double u = 0.5 - width / 2., v = y + 0.5 - height / 2.;
        const int32_t x16 = fixed(source.width() / 2. + u * acrossX + v * downX - 0.5) + 65536;
        const int32_t y16 = fixed(source.height() / 2. + u * acrossY + v * downY - 0.5) + 65536;
        // Only the pixels whose four reach at least in part over the source can be other than clear; in the frame,
        // all four of those lie in the copy. Those are all written, the rest cleared where they may not be clear.
        const auto [first, last] = Overlap(ColumnsReaching(x16, stepX, 0, source.width(), width),
                                           ColumnsReaching(y16, stepY, 0, source.height(), width));
        uint32_t* pixels = to.Row(y);
        if (first >= last) {
            dirty.Clear(pixels, y, 0, width);
            continue;
        }
        dirty.Clear(pixels, y, 0, first);
        dirty.Clear(pixels, y, last, width);
        const Walk walk{x16 + stepX * first, y16 + stepY * first, stepX, stepY};
        const auto [inkedFirst, inkedLast] = row(from, walk, pixels + first, last - first);
        found.Add(pixels, y, first + inkedFirst, first + inkedLast);
    }
    cairo_surface_mark_dirty(into.surface());
    if (ink)
        *ink = found.rect();
}
