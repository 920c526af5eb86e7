#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {

/// Everything around the reach of a call that smoothing, rounding and filtering may touch.
constexpr float REACH_MARGIN = 2;
/// A cutting polygon is noted by this many rows of the graphic's reach.
constexpr int ROWS = 16;
/// How near a row an edge counts as crossing into it.
constexpr float ON_THE_SIDE = 0.01f;

/// The points `p` for which `normal · p >= offset`.
struct HalfPlane {
    Vec2 normal;
    float offset;

    float Over(Vec2 p) const { return normal.x * p.x + normal.y * p.y - offset; }
};

/// The part of a segment that lies in a rectangle, or passes at most `ON_THE_SIDE` outside it.
std::optional<std::pair<Vec2, Vec2>> Inside(Vec2 a, Vec2 b, const Rect& area) {
    float low = 0, high = 1;
    const HalfPlane sides[] = {{{1, 0}, area.x}, {{-1, 0}, -area.max().x}, {{0, 1}, area.y}, {{0, -1}, -area.max().y}};
    for (const HalfPlane& side : sides) {
        const float overA = side.Over(a) + ON_THE_SIDE, overB = side.Over(b) + ON_THE_SIDE;
        if (overA < 0 && overB < 0)
            return std::nullopt;
        if (overA < 0)
            low = std::max(low, overA / (overA - overB));
        else if (overB < 0)
            high = std::min(high, overA / (overA - overB));
    }
    if (low > high)
        return std::nullopt;
    return std::pair(a + (b - a) * low, a + (b - a) * high);
}

/// How many times the polygon winds round the point, as a fill by winding counts it.
int Winding(std::span<const Vec2> polygon, Vec2 p) {
    int winding = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        if (a.y <= p.y && b.y > p.y && side > 0)
            ++winding;
        else if (a.y > p.y && b.y <= p.y && side < 0)
            --winding;
    }
    return winding;
}

} // namespace

void PaintRecord::Clear() {
    look = NO_LOOK;
    reach = cover = {};
    parts.clear();
    cuts.clear();
    straight = settled = true;
    opaque.reset();
}

// While recording, a painter paints nothing: it notes what each call would paint, where and over what.

void Painter::RecordInto(PaintRecord* record, const PaintRecord* earlier) {
    if (m_record)
        FinishCuts();
    if (record)
        record->Clear();
    m_record = record;
    m_earlier = earlier;
    m_look = record ? &record->look : nullptr;
    m_clipCut = true;
}

void Painter::NoteSprite(const Sprite& sprite, const Rect& rect, const Affine& transform, const SpriteLook& look,
                         const SpriteCache::Variant& variant, bool copied) {
    const size_t path = std::hash<std::string>{}(sprite->path);
    // Tiles are not shone. A turned bitmap sampled in pieces may come out a shade apart from one sampled whole, so
    // only an upright one notes its band of light apart.
    const bool shone = look.shineIntensity > 0 && !look.tile && IsUpright(m_toPixels * transform);
    // A copied bitmap lands on the whole pixel nearest its corner, so a move of less than a pixel, as a slow drone or
    // the top of a worker's hop makes, leaves the same pixels: only where it lands counts.
    if (copied && !look.tile) {
        const Rect bounds = (m_toPixels * transform).Bounds(rect);
        Note(sprite.get(), path, std::floor(bounds.x + 0.51f), std::floor(bounds.y + 0.51f), variant.width,
             variant.height, variant.fromWidth, variant.fromHeight, variant.sliceScale, variant.flipX, variant.flipY,
             look.color, look.shineIntensity, shone ? 0.f : look.shinePosition);
    } else {
        NotePlacement();
        Note(sprite.get(), path, rect, transform, look.color, look.sliceScale, look.tile.value_or(Rect{}),
             look.tile.has_value(), look.shineIntensity, shone ? 0.f : look.shinePosition);
    }
    if (shone)
        NoteShine(rect, m_toPixels * transform, variant, copied, look.shinePosition);
}

// The band is drawn in the bitmap's space, where the bitmap is placed as `EnterBitmapSpace` places it, and only
// where the bitmap has ink.
void Painter::NoteShine(const Rect& rect, const Affine& toPixels, const SpriteCache::Variant& variant, bool copied,
                        float position) {
    const int width = variant.width, height = variant.height;
    const auto [centre, slant, band] = ShineAt(width, height, position);
    const double left = std::max(0.0, centre - band / 2), right = std::min(double(width), centre + slant + band / 2);
    Affine toBitmap;
    if (copied) {
        const Rect bounds = toPixels.Bounds(rect);
        toBitmap.origin = {std::floor(bounds.x + 0.51f), std::floor(bounds.y + 0.51f)};
    } else {
        toBitmap =
            toPixels *
            Affine{{rect.width / float(width), 0}, {0, -rect.height / float(height)}, {rect.x, rect.y + rect.height}};
    }
    PaintRecord::Part part;
    if (right > left)
        part.reach = Reached(toBitmap.Bounds({float(left), 0, float(right - left), float(height)}));
    m_look = &part.look;
    Note(position);
    m_look = &m_record->look;
    m_record->parts.push_back(part);
}

void Painter::NotePlacement() {
    if (!std::exchange(m_placementNoted, true))
        Note(m_toPixels);
}

// FNV-1a over the bytes of a value taken eight at a time, each step stirred.
void Painter::Mix(const void* value, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(value);
    uint64_t& look = *m_look;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        look = (look ^ word) * 0x100000001b3u;
        look ^= look >> 29;
    }
    if (i < size) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, size - i);
        look = (look ^ word ^ (uint64_t(size - i) << 56)) * 0x100000001b3u;
        look ^= look >> 29;
    }
}

Rect Painter::Reached(const Rect& pixels) const {
    const Rect wider{pixels.x - REACH_MARGIN, pixels.y - REACH_MARGIN, pixels.width + 2 * REACH_MARGIN,
                     pixels.height + 2 * REACH_MARGIN};
    const Rect cut = wider.Intersection(m_clip);
    if (cut.empty() || !cut.finite())
        return {};
    return Rect::FromCorners({std::floor(cut.x), std::floor(cut.y)}, {std::ceil(cut.max().x), std::ceil(cut.max().y)});
}

void Painter::Reach(const Rect& pixels) {
    const Rect reached = Reached(pixels);
    if (reached.empty())
        return;
    const Vec2 low = reached.min(), high = reached.max();
    Rect& reach = m_record->reach;
    reach = reach.empty() ? Rect::FromCorners(low, high) : reach.Hull(reached);
}

void Painter::Cover(const Rect& pixels) {
    if (m_shapeCut)
        return;
    const Rect cut = pixels.Intersection(m_clip).Intersection(m_pixelCut.value_or(m_clip));
    const Rect inside =
        Rect::FromCorners({std::ceil(cut.x), std::ceil(cut.y)}, {std::floor(cut.max().x), std::floor(cut.max().y)});
    if (!inside.empty() && inside.finite() &&
        inside.width * inside.height > m_record->cover.width * m_record->cover.height)
        m_record->cover = inside;
}

// A copied bitmap lands on whole pixels; of one kept from an earlier frame, the largest opaque rectangle is known.
// Opaque tiles fill all of an upright rectangle, which is cut along whole pixels.
void Painter::CoverBySprite(const Sprite& sprite, const Rect& rect, const Affine& toPixels,
                            const SpriteCache::Variant& variant, const SpriteLook& look, bool copied) {
    if (copied && !look.tile) {
        const Rect bounds = toPixels.Bounds(rect);
        const Rect opaque = OpaqueArea(sprite, variant);
        Cover({std::floor(bounds.x + 0.51f) + opaque.x, std::floor(bounds.y + 0.51f) + opaque.y, opaque.width,
               opaque.height});
    } else if (look.tile && IsUpright(toPixels)) {
        if (m_sprites.IsOpaque(sprite, variant))
            Cover(Snapped(toPixels.Bounds(rect)));
        else
            m_record->settled = false;
    }
}

// A bitmap's opaque pixels follow from its sprite and variant alone. Only what the cache found is kept: one that it did
// not keep yet is asked about again.
Rect Painter::OpaqueArea(const Sprite& sprite, const SpriteCache::Variant& variant) {
    const auto known = [&](const PaintRecord* record) {
        return record && record->opaque && record->opaque->sprite == sprite && record->opaque->variant == variant;
    };
    const std::optional<Rect> area =
        known(m_earlier) ? m_earlier->opaque->area : m_sprites.KnownOpaqueArea(sprite, variant);
    if (!area)
        m_record->settled = false;
    else if (!m_record->opaque)
        m_record->opaque = {sprite, variant, *area};
    return area.value_or(Rect{});
}

void Painter::NoteCut(std::span<const Vec2> polygon) {
    std::vector<Vec2> corners;
    corners.reserve(polygon.size());
    for (const Vec2 corner : polygon)
        corners.push_back(m_toPixels.Apply(corner));
    Note(corners.size());
    if (corners.empty() || !std::ranges::all_of(corners, [](Vec2 p) { return std::isfinite(p.x * p.y); })) {
        for (const Vec2 corner : corners)
            Note(corner);
        return;
    }
    m_cuts.push_back({std::move(corners), m_record->parts.size()});
    m_record->parts.resize(m_record->parts.size() + 2 * ROWS);
}

// Along a row of pixels, what a polygon covers follows from the edges that pass through it and from how many times the
// polygon winds round its ends. So each row of the graphic's reach notes those times in one part as wide as the row,
// and those edges in another that reaches only from the first of them in the graphic's reach to the last: to either
// side the polygon covers what it covers at that end, all or nothing. The edges are noted also where they pass the
// row outside the graphic's reach, as where one begins or ends there changes how the others are traced along it.
void Painter::FinishCuts() {
    const Rect whole = m_record->reach;
    for (const Cut& cut : m_cuts) {
        for (int k = 0; k < ROWS && !whole.empty(); ++k) {
            const float top = std::round(whole.y + whole.height * float(k) / ROWS);
            const Rect row{whole.x, top, whole.width, std::round(whole.y + whole.height * float(k + 1) / ROWS) - top};
            PaintRecord::Part& ends = m_record->parts[cut.firstPart + 2 * size_t(k)];
            PaintRecord::Part& edges = m_record->parts[cut.firstPart + 2 * size_t(k) + 1];
            if (row.empty())
                continue;
            ends.reach = row;
            m_look = &ends.look;
            Note(Winding(cut.corners, {row.x, row.center().y}), Winding(cut.corners, {row.max().x, row.center().y}));
            m_look = &edges.look;
            float left = row.max().x, right = row.x;
            for (size_t i = 0; i < cut.corners.size(); ++i) {
                const Vec2 a = cut.corners[i], b = cut.corners[(i + 1) % cut.corners.size()];
                if (std::max(a.y, b.y) < row.y - ON_THE_SIDE || std::min(a.y, b.y) > row.max().y + ON_THE_SIDE)
                    continue;
                Note(a, b);
                if (const auto inside = Inside(a, b, row)) {
                    left = std::min({left, inside->first.x, inside->second.x});
                    right = std::max({right, inside->first.x, inside->second.x});
                }
            }
            if (left <= right)
                edges.reach = Rect::FromCorners({std::floor(left - REACH_MARGIN), row.y},
                                                {std::ceil(right + REACH_MARGIN), row.max().y})
                                  .Intersection(row);
        }
    }
    m_look = &m_record->look;
    for (Cut& cut : m_cuts)
        m_record->cuts.push_back(std::move(cut.corners));
    m_cuts.clear();
}
