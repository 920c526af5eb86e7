/*
 * Draws a polyline as a textured strip with a cap at both ends. `SetPoints` and `MakeSpline` store
 * the points; `Draw` turns them into a normal for each segment, then into an offset for each join,
 * then into pieces that carry the distance run so far. Caps are looked up by name at each draw, so
 * one defined later shows from the next draw on.
 */
#include "engine/widgets/VectorLine.h"

#include <map>

#include "engine/render/Painter.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(VectorLine, Graphic, capacity, lineWidth, texture, textureScale, endCap);

namespace {

// Built at the first call, so a cap can be set even while other statics are being initialised.
std::map<std::string, VectorLine::EndCap, std::less<>>& EndCaps() {
    static std::map<std::string, VectorLine::EndCap, std::less<>> caps;
    return caps;
}

/// A miter longer than this many half widths is cut back, so a sharp turn does not spike.
constexpr float MITER_LIMIT = 2;

// The unit normal to the left of the direction. Two equal points give zero, which `WeldedOffset`
// takes as having no segment on that side.
Vec2 Normal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = along.length();
    return length > 0 ? Vec2{-along.y, along.x} / length : Vec2{};
}

/// The offset from a point to the line's left edge, welded with the pieces on either side.
Vec2 WeldedOffset(Vec2 before, Vec2 after, float halfWidth) {
    if (before == Vec2{} || after == Vec2{})
        return (before == Vec2{} ? after : before) * halfWidth;
    const Vec2 sum = before + after;
    const float length = sum.length();
    // Where the line turns straight back the two normals cancel out and leave no direction for a
    // miter.
    if (!(length > 1e-4f))
        return after * halfWidth;
    const Vec2 miter = sum / length;
    const float cosine = miter.x * after.x + miter.y * after.y;
    // The miter grows with 1 / cosine of half the turn. At a half width of 15 a right angle gives
    // 15 / 0.707, about 21.2; beyond a turn of 120 degrees the cosine falls under 0.5 and the
    // length is held at 30.
    return miter * (halfWidth / std::max(cosine, 1 / MITER_LIMIT));
}

float TileLength(const Sprite& sprite, float width, float scale) {
    return sprite && sprite->size.y > 0 ? width * sprite->size.x / sprite->size.y * scale : width * scale;
}

} // namespace

void VectorLine::SetEndCap(const std::string& name, EndCap cap) {
    EndCaps()[name] = std::move(cap);
}

void VectorLine::SetPoints(std::vector<Vec2> points) {
    m_measure = PolylineMeasure(std::move(points));
}

void VectorLine::MakeSpline(std::span<const Vec2> anchors) {
    // A number of points makes one piece fewer, and at least one piece is asked for.
    SetPoints(Spline::Interpolate(anchors, std::max(capacity - 1, 1)));
}

void VectorLine::Draw(Painter& painter) {
    const std::vector<Vec2>& line = points();
    // Written as a negation so that a NaN width is turned away as well.
    if (line.size() < 2 || !(lineWidth > 0))
        return;
    const auto cap = EndCaps().find(endCap);
    const EndCap* ends = cap != EndCaps().end() ? &cap->second : nullptr;
    // Without a texture of its own or its cap's, the line is not drawn; it still answers its points.
    const Sprite& body = texture || !ends ? texture : ends->lineTexture;
    const float half = lineWidth / 2;

    std::vector<Vec2> normals(line.size() - 1);
    for (size_t i = 0; i + 1 < line.size(); ++i)
        normals[i] = Normal(line[i], line[i + 1]);
    std::vector<Painter::StripPiece> pieces;
    pieces.reserve(normals.size());
    Vec2 offset = WeldedOffset({}, normals.front(), half);
    float distance = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        // Each join is worked out once and serves as the end of one piece and the start of the
        // next, which leaves no gap between them.
        const Vec2 next = WeldedOffset(normals[i], i + 1 < normals.size() ? normals[i + 1] : Vec2{}, half);
        pieces.push_back({line[i], line[i + 1], offset, next, distance});
        distance += (line[i + 1] - line[i]).length();
        offset = next;
    }
    const float tile = TileLength(body, lineWidth, textureScale);
    painter.DrawStrip(body, pieces, lineWidth, tile, color);

    if (!ends || !ends->capTexture)
        return;
    const float capLength = TileLength(ends->capTexture, lineWidth, 1);
    const auto drawCap = [&](Vec2 at, Vec2 outward, bool mirror) {
        const float length = outward.length();
        if (!(length > 0))
            return;
        const Vec2 along = outward / length;
        Affine frame;
        frame.xAxis = along;
        // At the start of the line `outward` points against its direction, which would turn the
        // cap upside down. Mirroring flips the y axis back, so its upper side stays on the same
        // side of the line as at the other end.
        frame.yAxis = mirror ? Vec2{-along.y, along.x} * -1.f : Vec2{-along.y, along.x};
        frame.origin = at;
        painter.DrawSprite(ends->capTexture, {0, -half, capLength, lineWidth}, {.color = color}, frame);
    };
    // An end whose last two points are equal has no direction and gets no cap.
    drawCap(line.back(), line.back() - line[line.size() - 2], false);
    drawCap(line.front(), line.front() - line[1], ends->mirrored);
}
