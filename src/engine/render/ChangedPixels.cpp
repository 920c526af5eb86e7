#include "engine/render/ChangedPixels.h"

#include <algorithm>
#include <utility>

namespace ChangedPixels {

namespace {

/// A cover is cut out of a change only where it hides at least so many of its pixels.
constexpr float MANY_HIDDEN_PIXELS = 1024;
/// A change that later graphics partly hide is cut into at most about so many pieces in view.
constexpr size_t MOST_PIECES = 4 * MOST_CHANGES;

/// Whether two rectangles overlap or share a side.
bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.max().x && b.x <= a.max().x && a.y <= b.max().y && b.y <= a.max().y;
}

/// Whether an edge of a polygon crosses a side of the rectangle where the graphic that it cuts may paint.
bool CrossesSide(std::span<const Vec2> polygon, const Rect& rect, const Rect& reach) {
    const float top = std::max(rect.y, reach.y) - 1, bottom = std::min(rect.max().y, reach.max().y) + 1;
    for (const float side : {rect.x, rect.max().x}) {
        if (side <= reach.x || side >= reach.max().x)
            continue;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if ((a.x - side) * (b.x - side) > 0)
                continue;
            const float low = a.x == b.x ? std::min(a.y, b.y) : a.y + (b.y - a.y) * (side - a.x) / (b.x - a.x);
            const float high = a.x == b.x ? std::max(a.y, b.y) : low;
            if (high >= top && low <= bottom)
                return true;
        }
    }
    return false;
}

/// Whether the sides of the pieces of a rectangle round a part of it would run through one of these reaches.
bool CutsThrough(const Rect& rect, const Rect& part, std::span<const Rect> reaches) {
    const auto across = [](float side, float low, float high) { return low < side && side < high; };
    return std::ranges::any_of(reaches, [&](const Rect& reach) {
        if (!reach.Overlaps(rect))
            return false;
        for (const float y : {part.y, part.max().y})
            if (across(y, rect.y, rect.max().y) && across(y, reach.y, reach.max().y))
                return true;
        for (const float x : {part.x, part.max().x})
            if (across(x, rect.x, rect.max().x) && across(x, reach.x, reach.max().x) && reach.y < part.max().y &&
                part.y < reach.max().y)
                return true;
        return false;
    });
}

} // namespace

float Area(const Rect& rect) {
    return rect.empty() ? 0 : rect.width * rect.height;
}

std::vector<Rect> Joined(std::vector<Rect> rects, std::vector<size_t>* after, bool overlapsToo) {
    const auto waste = [&](size_t i, size_t j) {
        return Area(rects[i].Hull(rects[j])) - Area(rects[i]) - Area(rects[j]) + Area(rects[i].Intersection(rects[j]));
    };
    for (bool joining = true; joining;) {
        joining = false;
        size_t best = 0, other = 0;
        float least = 0;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (const float cost = waste(i, j);
                    (!joining || cost < least) &&
                    ((overlapsToo && rects[i].Overlaps(rects[j])) ||
                     cost <= 0.25f * (Area(rects[i]) + Area(rects[j])) || rects.size() > MOST_CHANGES)) {
                    joining = true;
                    least = cost;
                    best = i;
                    other = j;
                }
        if (joining) {
            rects[best] = rects[best].Hull(rects[other]);
            rects.erase(rects.begin() + std::ptrdiff_t(other));
            if (after) {
                (*after)[best] = std::max((*after)[best], (*after)[other]);
                after->erase(after->begin() + std::ptrdiff_t(other));
            }
        }
    }
    return rects;
}

void PartsChanged(const PaintRecord& earlier, const PaintRecord& record, std::vector<Rect>& changes) {
    Rect parts;
    for (size_t part = 0; part < record.parts.size(); ++part)
        if (earlier.parts[part].look != record.parts[part].look)
            for (const Rect& reach : {earlier.parts[part].reach, record.parts[part].reach}) {
                if (!parts.empty() && !reach.empty() && !Touch(parts, reach))
                    changes.push_back(std::exchange(parts, Rect{}));
                parts = parts.Union(reach);
            }
    if (!parts.empty())
        changes.push_back(parts);
}

void Widen(std::vector<Rect>& rects, std::span<const PaintRecord* const> cut) {
    for (bool widened = true; widened;) {
        widened = false;
        for (Rect& rect : rects)
            for (const PaintRecord* record : cut)
                if (std::ranges::any_of(
                        record->cuts, [&](const auto& polygon) { return CrossesSide(polygon, rect, record->reach); })) {
                    rect = rect.Hull({record->reach.x, rect.y, record->reach.width, rect.height});
                    widened = true;
                }
    }
}

std::vector<Rect> Around(const Rect& rect, const Rect& part) {
    const Rect pieces[] = {{rect.x, rect.y, rect.width, part.y - rect.y},
                           {rect.x, part.max().y, rect.width, rect.max().y - part.max().y},
                           {rect.x, part.y, part.x - rect.x, part.height},
                           {part.max().x, part.y, rect.max().x - part.max().x, part.height}};
    std::vector<Rect> around;
    for (const Rect& piece : pieces)
        if (!piece.empty())
            around.push_back(piece);
    return around;
}

namespace {

/// Adds the pieces of a rectangle that these covers leave in view, as long as the rectangles added stay few. The
/// cover that hides most is cut out first; one that hides only a little is passed over, as the pieces round it would
/// cost more than they save. No piece's side may run through the reach of a graphic that is sampled: cut otherwise,
/// what Cairo samples smoothly may round otherwise.
void AddUnhidden(const Rect& rect, std::span<const std::pair<size_t, Rect>> covers, std::span<const Rect> sampled,
                 std::vector<Rect>& into) {
    Rect most;
    for (const auto& [graphic, cover] : covers)
        if (const Rect hidden = rect.Intersection(cover); Area(hidden) > Area(most))
            most = hidden;
    if (most == rect)
        return;
    if (Area(most) < MANY_HIDDEN_PIXELS || into.size() >= MOST_PIECES || CutsThrough(rect, most, sampled))
        return into.push_back(rect);
    for (const Rect& piece : Around(rect, most))
        AddUnhidden(piece, covers, sampled, into);
}

} // namespace

std::vector<Rect> Unhidden(const std::vector<Rect>& rects, const std::vector<size_t>& after, const Covers& covers,
                           std::span<const Rect> sampled) {
    std::vector<Rect> unhidden;
    for (size_t k = 0; k < rects.size(); ++k)
        AddUnhidden(
            rects[k],
            std::span(std::ranges::upper_bound(covers, after[k], {}, &std::pair<size_t, Rect>::first), covers.end()),
            sampled, unhidden);
    return Joined(std::move(unhidden), nullptr, false);
}

// By patience: `ends[k]` is the graphic that ends the best run of k + 1 found so far, and `previous` links each
// graphic to the one before it in its run.
std::vector<bool> InLongestRun(const std::vector<std::optional<size_t>>& then) {
    std::vector<size_t> ends;
    std::vector<std::optional<size_t>> previous(then.size());
    for (size_t i = 0; i < then.size(); ++i) {
        if (!then[i])
            continue;
        const auto place = std::ranges::lower_bound(ends, *then[i], {}, [&](size_t j) { return *then[j]; });
        if (place != ends.begin())
            previous[i] = *(place - 1);
        if (place == ends.end())
            ends.push_back(i);
        else
            *place = i;
    }
    std::vector<bool> inOrder(then.size());
    for (std::optional<size_t> i = ends.empty() ? std::nullopt : std::optional(ends.back()); i; i = previous[*i])
        inOrder[*i] = true;
    return inOrder;
}

} // namespace ChangedPixels
