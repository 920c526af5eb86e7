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
