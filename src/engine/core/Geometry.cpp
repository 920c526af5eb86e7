/*
 * Builds, bounds and inverts affine maps.
 */
#include "engine/core/Geometry.h"

#include <numbers>

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn the sine and cosine are skipped, which keeps exact zeros off the diagonal.
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Absolute values make the extent independent of the axes' signs: a 4 by 2 rectangle turned 90
    // degrees comes out about 2 by 4.
    const Vec2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Vec2 low = Apply(rect.center()) - size / 2;
    return {low.x, low.y, size.x, size.y};
}

Affine Affine::Inverse() const {
    const float det = determinant();
    if (det == 0)
        return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
    // Undoing the move comes last, so the origin must first pass through the inverted axes.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}
