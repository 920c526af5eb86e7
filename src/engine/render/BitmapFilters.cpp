#include "engine/render/BitmapFilters.h"
#include "engine/render/PainterPixels.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace {

struct Span {
    int start, length;
};

/// Copies a part of `source` onto a part of the target, without bleeding in its neighbours.
void Stretch(cairo_t* target, const Bitmap& source, Span fromX, Span fromY, Span toX, Span toY) {
    if (std::min({fromX.length, fromY.length, toX.length, toY.length}) <= 0)
        return;
    cairo_surface_t* part =
        cairo_surface_create_for_rectangle(source.surface(), fromX.start, fromY.start, fromX.length, fromY.length);
    const double scaleX = double(toX.length) / fromX.length, scaleY = double(toY.length) / fromY.length;
    cairo_save(target);
    cairo_rectangle(target, toX.start, toY.start, toX.length, toY.length);
    cairo_translate(target, toX.start, toY.start);
    cairo_scale(target, scaleX, scaleY);
    cairo_set_source_surface(target, part, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(target), CAIRO_EXTEND_PAD);
    // Bilinear sampling sees every source pixel down to half size, and is many times quicker than the box filter.
    cairo_pattern_set_filter(cairo_get_source(target),
                             std::min(scaleX, scaleY) >= 0.48 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
    cairo_fill(target);
    cairo_restore(target);
    cairo_surface_destroy(part);
}

std::array<Span, 3> Thirds(int first, int last, int length) {
    if (first + last > length) {
        first = length * first / (first + last);
        last = length - first;
    }
    return {{{0, first}, {first, length - first - last}, {length - last, last}}};
}

/// As `Thirds`, but the middle keeps at least a pixel to be stretched.
std::array<Span, 3> SourceThirds(int first, int last, int length) {
    std::array<Span, 3> spans = Thirds(first, last, length);
    if (spans[1].length == 0)
        spans[1] = {std::min(spans[1].start, length - 1), 1};
    return spans;
}

uint32_t ToFixed(float channel) {
    return uint32_t(std::clamp(channel, 0.f, 1.f) * 256);
}

} // namespace

Bitmap Resized(const Bitmap& source, int width, int height) {
    if (width == source.width() && height == source.height())
        return source;
    Bitmap result(width, height, source.opaque());
    Stretch(result.NewContext().get(), source, {0, source.width()}, {0, source.height()}, {0, result.width()},
            {0, result.height()});
    return result;
}

Bitmap NineSliced(const Bitmap& source, PixelBorders borders, int width, int height) {
    Bitmap result(width, height, source.opaque());
    const Bitmap::Context context = result.NewContext();
    const auto fromX = SourceThirds(borders.left, borders.right, source.width());
    const auto fromY = SourceThirds(borders.top, borders.bottom, source.height());
    const auto toX = Thirds(borders.left, borders.right, result.width());
    const auto toY = Thirds(borders.top, borders.bottom, result.height());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Stretch(context.get(), source, fromX[column], fromY[row], toX[column], toY[row]);
    return result;
}

Bitmap Recolored(const Bitmap& source, Color tint, bool grayscale) {
    const int width = source.width(), height = source.height();
    Bitmap result(width, height, source.opaque());
    const uint32_t tintR = ToFixed(tint.r), tintG = ToFixed(tint.g), tintB = ToFixed(tint.b);
    for (int y = 0; y < height; ++y) {
        const uint32_t* from = source.Row(y).data();
        uint32_t* to = result.Row(y).data();
        for (int x = 0; x < width; ++x) {
            uint32_t r = from[x] >> 16 & 0xff, g = from[x] >> 8 & 0xff, b = from[x] & 0xff;
            if (grayscale)
                r = g = b = (r * 77 + g * 150 + b * 29) >> 8;
            to[x] = (from[x] & 0xff000000u) | (r * tintR >> 8) << 16 | (g * tintG >> 8) << 8 | b * tintB >> 8;
        }
    }
    return result;
}

namespace {

/// The columns [first, last) of a row of `width` pixels where `start + step * column`, a 16.16 position, has a whole
/// part from `low` to `high`: the position only moves one way along the row, so they follow one another.
std::pair<int, int> Between(int32_t start, int32_t step, int low, int high, int width) {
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

/// The columns in both runs.
std::pair<int, int> Within(std::pair<int, int> a, std::pair<int, int> b) {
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

    /// Writes the first `count` of the `N` samples that begin at sample `first` of the walk.
    [[gnu::always_inline]] static void Group(const Framed& from, const Walk& walk, int first, int count, uint32_t* to) {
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
        // Clear pixels mix to clear, which the new bitmap already is.
        if (__builtin_reduce_or(above | below) == 0)
            return;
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
    }

    [[gnu::always_inline]] static void Row(const Framed& from, const Walk& walk, uint32_t* to, int count) {
        int x = 0;
        for (; x + N <= count; x += N)
            Group(from, walk, x, N, to + x);
        if (x < count)
            Group(from, walk, x, count - x, to + x);
    }
};

void SampledRow(const Framed& from, const Walk& walk, uint32_t* to, int count) {
    Sampler<4>::Row(from, walk, to, count);
}

// Where the processor has them, eight samples at a time in its wider registers: the same sums, so the same bits.
__attribute__((target("avx2"))) void SampledRowWide(const Framed& from, const Walk& walk, uint32_t* to, int count) {
    Sampler<8>::Row(from, walk, to, count);
}

} // namespace

Bitmap Turned(const Bitmap& source, double radians, double scaleX, double scaleY, int width, int height) {
    Bitmap result(width, height);
    if (!source || scaleX == 0 || scaleY == 0)
        return result;
    const Framed from(source);
    // Where the centre of each pixel of the result comes from, as a point of the source's pixels, where the centre of
    // pixel (x, y) is at (x + 0.5, y + 0.5); half a pixel less is the corner of the four that are mixed, and a pixel
    // more is the same point in the framed copy.
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double acrossX = cosine / scaleX, acrossY = -sine / scaleY, downX = sine / scaleX, downY = cosine / scaleY;
    const auto fixed = [](double value) { return int32_t(std::lround(value * 65536)); };
    const int32_t stepX = fixed(acrossX), stepY = fixed(acrossY);
    const auto row = painter_pixels::WideRows() ? SampledRowWide : SampledRow;
    const painter_pixels::RowsOf to(result);
    for (int y = 0; y < height; ++y) {
        const double u = 0.5 - width / 2., v = y + 0.5 - height / 2.;
        const int32_t x16 = fixed(source.width() / 2. + u * acrossX + v * downX - 0.5) + 65536;
        const int32_t y16 = fixed(source.height() / 2. + u * acrossY + v * downY - 0.5) + 65536;
        // Only the pixels whose four reach at least in part over the source can be other than clear, as the new
        // bitmap already is; in the frame, all four of those lie in the copy.
        const auto [first, last] =
            Within(Between(x16, stepX, 0, source.width(), width), Between(y16, stepY, 0, source.height(), width));
        if (first < last)
            row(from, {x16 + stepX * first, y16 + stepY * first, stepX, stepY}, to.Row(y) + first, last - first);
    }
    cairo_surface_mark_dirty(result.surface());
    return result;
}

Bitmap Mirrored(const Bitmap& source, bool horizontally, bool vertically) {
    Bitmap result(source.width(), source.height(), source.opaque());
    for (int y = 0; y < source.height(); ++y) {
        const std::span<uint32_t> from = source.Row(vertically ? source.height() - 1 - y : y);
        if (horizontally)
            std::reverse_copy(from.data(), from.data() + from.size(), result.Row(y).data());
        else
            std::copy_n(from.data(), from.size(), result.Row(y).data());
    }
    return result;
}

namespace {

/// The opacity of a picture's pixels, row by row, and which rows hold any.
struct Shape {
    int width, height;
    std::vector<uint8_t> alpha;
    std::vector<bool> inked;
};

using Offsets = std::vector<std::pair<int, int>>;

/// Merges into `into` the copy of each row of `rows` that lands `dy` rows further down.
void MergeShifted(const Shape& shape, const std::vector<uint8_t>& rows, int dy, int dx, std::vector<uint8_t>& into) {
    const int width = shape.width, count = width - std::abs(dx);
    for (int y = std::max(0, dy); count > 0 && y < std::min(shape.height, shape.height + dy); ++y) {
        if (!shape.inked[y - dy])
            continue;
        const uint8_t* from = rows.data() + (y - dy) * width + std::max(0, -dx);
        uint8_t* to = into.data() + y * width + std::max(0, dx);
        for (int x = 0; x < count; ++x)
            to[x] = from[x] > to[x] ? from[x] : to[x];
    }
}

/// Merges into `grown` the copies of the shape at the offsets of a disc: at each height the disc covers a run of
/// columns about the middle, so each row is first spread sideways by each such half run, once, and then merged.
void MergeDisc(const Shape& shape, const Offsets& offsets, std::vector<uint8_t>& grown) {
    std::map<int, int> halfRunAt;
    for (const auto& [dx, dy] : offsets)
        halfRunAt[dy] = std::max(halfRunAt[dy], std::abs(dx));
    int widest = 0;
    for (const auto& [dy, halfRun] : halfRunAt)
        widest = std::max(widest, halfRun);
    std::vector<std::vector<uint8_t>> spread(size_t(widest) + 1);
    spread[0] = shape.alpha;
    for (size_t k = 1; k < spread.size(); ++k) {
        spread[k] = spread[k - 1];
        for (int y = 0; y < shape.height; ++y) {
            if (!shape.inked[y])
                continue;
            const uint8_t* from = spread[k - 1].data() + y * shape.width;
            uint8_t* to = spread[k].data() + y * shape.width;
            for (int x = 1; x < shape.width; ++x)
                to[x] = from[x - 1] > to[x] ? from[x - 1] : to[x];
            for (int x = 0; x + 1 < shape.width; ++x)
                to[x] = from[x + 1] > to[x] ? from[x + 1] : to[x];
        }
    }
    for (const auto& [dy, halfRun] : halfRunAt)
        MergeShifted(shape, spread[size_t(halfRun)], dy, 0, grown);
}

/// Merges into `grown` the copies of the shape at these offsets, scaled by their weight. A weight keeps the order of
/// what it scales, so the copies are merged first and scaled once.
void MergeWeighted(const Shape& shape, uint16_t weight, const Offsets& offsets, std::vector<uint8_t>& grown) {
    std::vector<uint8_t> merged(grown.size());
    for (const auto& [dx, dy] : offsets)
        MergeShifted(shape, shape.alpha, dy, dx, merged);
    for (size_t i = 0; i < grown.size(); ++i) {
        const auto coverage = uint8_t(uint16_t(merged[i] * weight) >> 8);
        grown[i] = coverage > grown[i] ? coverage : grown[i];
    }
}

} // namespace

Bitmap Silhouette(const Bitmap& source, float radius, Color color) {
    const int width = source.width(), height = source.height(), reach = int(std::ceil(radius));
    Shape shape{width, height, std::vector<uint8_t>(size_t(width) * height), std::vector<bool>(size_t(height))};
    for (int y = 0; y < height; ++y) {
        const uint32_t* from = source.Row(y).data();
        uint8_t* to = shape.alpha.data() + y * width;
        for (int x = 0; x < width; ++x)
            to[x] = uint8_t(from[x] >> 24);
        shape.inked[y] = std::any_of(to, to + width, [](uint8_t alpha) { return alpha != 0; });
    }

    // The strongest of the shape's copies over a disc; those on the rim count in part, which smooths the edge.
    std::map<uint16_t, Offsets> offsetsByWeight;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (const auto weight = uint16_t(ToFixed(radius + 1 - std::hypot(float(dx), float(dy)))); weight > 0)
                offsetsByWeight[weight].emplace_back(dx, dy);
    std::vector<uint8_t> grown(shape.alpha.size());
    for (const auto& [weight, offsets] : offsetsByWeight) {
        if (weight >= 256)
            MergeDisc(shape, offsets, grown);
        else
            MergeWeighted(shape, weight, offsets, grown);
    }

    Bitmap result(width, height);
    const uint32_t a = ToFixed(color.a), r = ToFixed(color.r), g = ToFixed(color.g), b = ToFixed(color.b);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = grown.data() + y * width;
        uint32_t* to = result.Row(y).data();
        for (int x = 0; x < width; ++x) {
            const uint32_t alpha = from[x] * a >> 8;
            to[x] = alpha << 24 | (alpha * r >> 8) << 16 | (alpha * g >> 8) << 8 | alpha * b >> 8;
        }
    }
    return result;
}
