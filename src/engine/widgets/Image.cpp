/*
 * Draws a sprite, or a plain rectangle of the colour, cut down to its filled part. `Draw` takes
 * its sprite from `Shown`, settles the rectangle, clips the painter to the fill and then passes on
 * the sprite with its tiling, slicing and shine. `DrawVersion` gathers the same values into
 * `Inputs` and asks for a new version when they differ from the last ones. A field that `Draw`
 * comes to read must therefore join `Inputs` too, or a change to it goes unnoticed.
 */
#include "engine/widgets/Image.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "engine/render/Painter.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/SpriteEffects.h"

DESCRIBE(Image, Graphic, sprite, solid, type, preserveAspect, spriteScale, tileOffset, fillMethod, fillAmount);

namespace {

/// A slice of a disc that reaches beyond the rectangle, from the top; a negative part runs counter-clockwise.
std::vector<Vec2> Sector(const Rect& rect, float part) {
    // A full disc takes steps of 60 degrees. The middles of its chords then lie 0.87 of the
    // rectangle's size from the centre, still beyond the corners at 0.71.
    constexpr int STEPS = 6;
    std::vector<Vec2> corners{rect.center()};
    for (int step = 0; step <= STEPS; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * part * float(step) / STEPS;
        corners.push_back(rect.center() + Vec2{std::sin(angle), std::cos(angle)} * rect.size());
    }
    return corners;
}

float Fraction(float offset) {
    // Whole tiles make no difference to a repeating pattern, so 2.25 becomes 0.25; the sign stays,
    // so -0.25 is kept.
    return std::isfinite(offset) ? std::fmod(offset, 1.f) : 0;
}

bool IsMeasurable(Vec2 size) {
    return size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y);
}

} // namespace

std::pair<float, float> Image::Shine() const {
    const auto* shine = node().visuals().size() > 1 ? node().GetComponent<ShineEffect>() : nullptr;
    if (!shine || !shine->enabled())
        return {0.f, 0.f};
    const float position = shine->position();
    // A sweep that is over answers the same zeros as no shine at all, so the version holds still
    // until the next one.
    return position < 1 ? std::pair(shine->intensity, position) : std::pair(0.f, 0.f);
}

uint64_t Image::DrawVersion() {
    const Sprite& shown = Shown();
    const auto [shineIntensity, shinePosition] = Shine();
    const Inputs now{shown.get(), color,      node().rect(), solid,      type,           preserveAspect,
                     spriteScale, tileOffset, fillMethod,    fillAmount, shineIntensity, shinePosition};
    const bool changed = now != m_inputs;
    if (changed) {
        m_inputs = now;
        m_shown = shown;
    }
    return Versioned(changed);
}

void Image::Draw(Painter& painter) {
    const Sprite& shown = Shown();
    // Written as a negation so that a fill of NaN draws nothing either.
    if (!(fillAmount > 0) || (!shown && !solid) || !painter.IsInView(node().rect()))
        return;
    const Rect rect = shown && preserveAspect ? FittedRect(*shown) : node().rect();
    if (fillAmount < 1)
        ClipToFill(painter, rect);
    if (!shown)
        return painter.FillRect(rect, color);

    SpriteLook look{.color = color};
    if (type == ImageType::Tiled) {
        const Vec2 size = shown->size * spriteScale;
        // The tile starts before the rectangle by the offset: at 0.25 and a width of 40, its
        // corner lies 10 units to the left.
        const Vec2 corner = rect.min() - Vec2{Fraction(tileOffset.x), Fraction(tileOffset.y)} * size;
        // A tile that cannot be measured leaves the sprite stretched over the whole.
        if (IsMeasurable(size) && std::isfinite(corner.x) && std::isfinite(corner.y))
            look.tile = Rect::FromCorners(corner, corner + size);
    } else if (shown->slice != Insets{} && !preserveAspect) {
        look.sliceScale = spriteScale;
    }
    std::tie(look.shineIntensity, look.shinePosition) = Shine();
    painter.DrawSprite(shown, rect, look);
}

Rect Image::FittedRect(const SpriteAsset& shown) const {
    // The smaller ratio fits both sides: a square sprite of 100 in a node of 200 by 100 has ratios
    // 2 and 1, and stays at 100.
    const Vec2 size = shown.size * std::min(node().size().x / shown.size.x, node().size().y / shown.size.y);
    const Vec2 corner = -size * node().pivot();
    return Rect::FromCorners(corner, corner + size);
}

void Image::ClipToFill(Painter& painter, const Rect& rect) const {
    const Vec2 part = rect.size() * fillAmount;
    switch (fillMethod) {
    case FillMethod::Right:
        return painter.ClipTo({rect.x, rect.y, part.x, rect.height});
    case FillMethod::Left:
        // Grows from the right edge: a quarter of a width of 200 begins 50 units before it.
        return painter.ClipTo({rect.max().x - part.x, rect.y, part.x, rect.height});
    case FillMethod::Up:
        return painter.ClipTo({rect.x, rect.y, rect.width, part.y});
    case FillMethod::Down:
        return painter.ClipTo({rect.x, rect.max().y - part.y, rect.width, part.y});
    case FillMethod::Clockwise:
        return painter.ClipTo(Sector(rect, fillAmount));
    case FillMethod::CounterClockwise:
        return painter.ClipTo(Sector(rect, -fillAmount));
    }
}
