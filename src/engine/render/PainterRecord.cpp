#include "engine/render/Painter.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace {

/// Everything around the reach of a call that smoothing, rounding and filtering may touch.
constexpr float REACH_MARGIN = 2;

} // namespace

// While recording, a painter paints nothing: it notes what each call would paint, where and over what.

void Painter::RecordInto(PaintRecord* record) {
    m_record = record;
    m_clipCut = true;
}

void Painter::NoteSprite(const Sprite& sprite, const Rect& rect, const Affine& transform, const SpriteLook& look,
                         const SpriteCache::Variant& variant, bool copied) {
    const size_t path = std::hash<std::string>{}(sprite->path);
    // A copied bitmap lands on the whole pixel nearest its corner, so a move of less than a pixel, as a slow drone or
    // the top of a worker's hop makes, leaves the same pixels: only where it lands counts.
    if (copied && !look.tile) {
        const Rect bounds = (m_toPixels * transform).Bounds(rect);
        return Note(sprite.get(), path, std::floor(bounds.x + 0.51f), std::floor(bounds.y + 0.51f), variant.width,
                    variant.height, variant.fromWidth, variant.fromHeight, variant.sliceScale, variant.flipX,
                    variant.flipY, look.color, look.shineIntensity, look.shinePosition);
    }
    NotePlacement();
    Note(sprite.get(), path, rect, transform, look.color, look.sliceScale, look.tile.value_or(Rect{}),
         look.tile.has_value(), look.shineIntensity, look.shinePosition);
}

void Painter::NotePlacement() {
    if (!std::exchange(m_placementNoted, true))
        Note(m_toPixels);
}

// FNV-1a over the bytes of a value taken eight at a time, each step stirred.
void Painter::Mix(const void* value, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(value);
    uint64_t& look = m_record->look;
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

void Painter::Reach(const Rect& pixels) {
    const Rect wider{pixels.x - REACH_MARGIN, pixels.y - REACH_MARGIN, pixels.width + 2 * REACH_MARGIN,
                     pixels.height + 2 * REACH_MARGIN};
    const Rect cut = wider.Intersection(m_clip);
    if (cut.empty() || !cut.finite())
        return;
    const Vec2 low{std::floor(cut.x), std::floor(cut.y)};
    const Vec2 high{std::ceil(cut.max().x), std::ceil(cut.max().y)};
    Rect& reach = m_record->reach;
    reach = reach.empty() ? Rect::FromCorners(low, high)
                          : Rect::FromCorners({std::min(reach.x, low.x), std::min(reach.y, low.y)},
                                              {std::max(reach.max().x, high.x), std::max(reach.max().y, high.y)});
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
