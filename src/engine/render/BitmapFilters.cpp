#include "engine/render/BitmapFilters.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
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

/// Premultiplied pixels `a` and `b` mixed by `weight` of 256 parts of `b`, each channel rounded.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t redBlue = ((a & 0xff00ff) * keep + (b & 0xff00ff) * weight + 0x800080) >> 8 & 0xff00ff;
    const uint32_t alphaGreen = ((a >> 8 & 0xff00ff) * keep + (b >> 8 & 0xff00ff) * weight + 0x800080) & 0xff00ff00;
    return redBlue | alphaGreen;
}

/// The pixels of a bitmap read in place; those outside it are clear.
struct Pixels {
    const unsigned char* data;
    int stride, width, height;

    explicit Pixels(const Bitmap& bitmap)
        : data(cairo_image_surface_get_data(bitmap.surface())),
          stride(cairo_image_surface_get_stride(bitmap.surface())), width(bitmap.width()), height(bitmap.height()) {}

    const uint32_t* Row(int y) const { return reinterpret_cast<const uint32_t*>(data + ptrdiff_t(y) * stride); }
    uint32_t At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? Row(y)[x] : 0; }
    /// The four pixels from (x, y) to (x + 1, y + 1), mixed by 16.16 fractions: each column down first, then the two
    /// across, each channel rounded at each step.
    uint32_t Sample(int x, int y, int32_t fractionX, int32_t fractionY) const {
        const auto weightX = uint16_t(fractionX >> 8 & 0xff), weightY = uint16_t(fractionY >> 8 & 0xff);
        if (x >= 0 && y >= 0 && x + 1 < width && y + 1 < height)
            return Inside(x, y, fractionX, fractionY);
        if (x < -1 || y < -1 || x >= width || y >= height)
            return 0;
        return Mix(Mix(At(x, y), At(x, y + 1), weightY), Mix(At(x + 1, y), At(x + 1, y + 1), weightY), weightX);
    }

    /// `Sample` of four that all lie in the bitmap.
    uint32_t Inside(int x, int y, int32_t fractionX, int32_t fractionY) const {
        return Mixed(Row(y) + x, Row(y + 1) + x, uint16_t(fractionX >> 8 & 0xff), uint16_t(fractionY >> 8 & 0xff));
    }

    /// `Inside` of two samples at once, written to `to[0]` and `to[1]`.
    void InsideTwo(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t* to) const {
        const uint32_t *above0 = Row(y0 >> 16) + (x0 >> 16), *above1 = Row(y1 >> 16) + (x1 >> 16);
        const uint32_t *below0 = Row((y0 >> 16) + 1) + (x0 >> 16), *below1 = Row((y1 >> 16) + 1) + (x1 >> 16);
        Wide top, bottom;
        std::memcpy(&top, above0, 8);
        std::memcpy(reinterpret_cast<char*>(&top) + 8, above1, 8);
        std::memcpy(&bottom, below0, 8);
        std::memcpy(reinterpret_cast<char*>(&bottom) + 8, below1, 8);
        // Clear pixels mix to clear, which the new bitmap already is.
        const Wide either = top | bottom;
        uint64_t words[2];
        std::memcpy(words, &either, sizeof words);
        if ((words[0] | words[1]) == 0)
            return;
        const auto weight = [](int32_t fraction) { return uint16_t(fraction >> 8 & 0xff); };
        const uint16_t down0 = weight(y0), down1 = weight(y1), across0 = weight(x0), across1 = weight(x1);
        const auto low = [](Wide bytes) {
            return Widened(__builtin_shufflevector(bytes, bytes, 0, 1, 2, 3, 4, 5, 6, 7));
        };
        const auto high = [](Wide bytes) {
            return Widened(__builtin_shufflevector(bytes, bytes, 8, 9, 10, 11, 12, 13, 14, 15));
        };
        const Lanes first = (low(top) * uint16_t(256 - down0) + low(bottom) * down0 + 128) >> 8;
        const Lanes second = (high(top) * uint16_t(256 - down1) + high(bottom) * down1 + 128) >> 8;
        // The left pixels of both samples side by side, then the right ones, mixed across at once.
        const Lanes left = __builtin_shufflevector(first, second, 0, 1, 2, 3, 8, 9, 10, 11);
        const Lanes right = __builtin_shufflevector(first, second, 4, 5, 6, 7, 12, 13, 14, 15);
        const Lanes weights{across0, across0, across0, across0, across1, across1, across1, across1};
        const Bytes mixed = __builtin_convertvector((left * (256 - weights) + right * weights + 128) >> 8, Bytes);
        std::memcpy(to, &mixed, sizeof mixed);
    }

private:
    using Bytes = uint8_t __attribute__((vector_size(8)));
    using Wide = uint8_t __attribute__((vector_size(16)));
    using Lanes = uint16_t __attribute__((vector_size(16)));

    static Lanes Widened(Bytes bytes) { return __builtin_convertvector(bytes, Lanes); }

    /// `Mix` of the pairs of pixels side by side at `above` and `below`, all eight channels at once.
    static uint32_t Mixed(const uint32_t* above, const uint32_t* below, uint16_t weightX, uint16_t weightY) {
        Bytes top, bottom;
        std::memcpy(&top, above, sizeof top);
        std::memcpy(&bottom, below, sizeof bottom);
        const Lanes down = (__builtin_convertvector(top, Lanes) * uint16_t(256 - weightY) +
                            __builtin_convertvector(bottom, Lanes) * weightY + 128) >>
                           8;
        const Lanes across = (down * uint16_t(256 - weightX) +
                              __builtin_shufflevector(down, down, 4, 5, 6, 7, 0, 1, 2, 3) * weightX + 128) >>
                             8;
        const Bytes mixed = __builtin_convertvector(across, Bytes);
        uint32_t pixel;
        std::memcpy(&pixel, &mixed, sizeof pixel);
        return pixel;
    }
};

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

} // namespace

Bitmap Turned(const Bitmap& source, double radians, double scaleX, double scaleY, int width, int height) {
    Bitmap result(width, height);
    if (!source || scaleX == 0 || scaleY == 0)
        return result;
    cairo_surface_flush(source.surface());
    const Pixels from(source);
    // The rows are read across at a slant, which the processor cannot foresee: read in order first, from memory.
    for (int y = 0; y < from.height; ++y)
        for (int x = 0; x < from.width; x += 16)
            __builtin_prefetch(from.Row(y) + x);
    // Where the centre of each pixel of the result comes from, as a point of the source's pixels, where the centre of
    // pixel (x, y) is at (x + 0.5, y + 0.5); half a pixel less is the corner of the four that are mixed.
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double acrossX = cosine / scaleX, acrossY = -sine / scaleY, downX = sine / scaleX, downY = cosine / scaleY;
    const auto fixed = [](double value) { return int32_t(std::lround(value * 65536)); };
    const int32_t stepX = fixed(acrossX), stepY = fixed(acrossY);
    for (int y = 0; y < height; ++y) {
        const double u = 0.5 - width / 2., v = y + 0.5 - height / 2.;
        const int32_t x16 = fixed(from.width / 2. + u * acrossX + v * downX - 0.5);
        const int32_t y16 = fixed(from.height / 2. + u * acrossY + v * downY - 0.5);
        uint32_t* row = result.Row(y).data();
        // Only the pixels whose four reach at least in part over the source can be other than clear, as the new
        // bitmap already is; of those, the four of most lie all inside it and are read with no test of each.
        const auto [first, last] =
            Within(Between(x16, stepX, -1, from.width - 1, width), Between(y16, stepY, -1, from.height - 1, width));
        auto [inFirst, inLast] =
            Within(Between(x16, stepX, 0, from.width - 2, width), Between(y16, stepY, 0, from.height - 2, width));
        if (inFirst >= inLast)
            inFirst = inLast = last;
        const auto sample = [&](int x) {
            const int32_t atX = x16 + stepX * x, atY = y16 + stepY * x;
            row[x] = from.Sample(atX >> 16, atY >> 16, atX & 0xffff, atY & 0xffff);
        };
        for (int x = first; x < inFirst; ++x)
            sample(x);
        int32_t atX = x16 + stepX * inFirst, atY = y16 + stepY * inFirst;
        int x = inFirst;
        for (; x + 1 < inLast; x += 2, atX += 2 * stepX, atY += 2 * stepY)
            from.InsideTwo(atX, atY, atX + stepX, atY + stepY, row + x);
        for (; x < last; ++x)
            sample(x);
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
