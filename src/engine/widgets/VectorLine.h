#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Spline.h"
#include "engine/widgets/Graphic.h"

/// A textured line through points in its node's own space, of a constant width, with welded joins. The texture runs
/// on along the whole line, and a line without a texture is only measured. One tile is as long as the line is wide
/// times the texture's aspect, times `textureScale`.
class VectorLine : public Graphic {
public:
    /// How the ends of a line look, defined once for the process and named by lines.
    struct EndCap {
        /// The end at the start is the same cap turned round.
        bool mirrored = true;
        /// Drawn along the line, unless the line has its own `texture`.
        Sprite lineTexture;
        /// Drawn past each end, as wide as the line.
        Sprite capTexture;
    };
    static void SetEndCap(const std::string& name, EndCap cap);

    void Draw(Painter& painter) override;

    /// Draws straight through the points as they are.
    void SetPoints(std::vector<Vec2> points);
    /// Draws a smooth curve through `anchors`, in at most `capacity` - 1 pieces where the anchors allow.
    void MakeSpline(std::span<const Vec2> anchors);
    /// The point at a fraction of the line's length, in the node's space.
    Vec2 GetPoint(float fraction) const { return m_measure.PointAt(fraction); }
    const std::vector<Vec2>& points() const { return m_measure.points(); }

    /// The number of points that the line is drawn with.
    int capacity = 51;
    float lineWidth = 30;
    Sprite texture;
    float textureScale = 1;
    std::string endCap;

private:
    PolylineMeasure m_measure;
};
