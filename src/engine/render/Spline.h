#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

/// A smooth curve through a list of points, sampled as a polyline.
namespace Spline {

/// Samples the curve that passes through every one of `anchors`, in order, in about `segments` straight pieces. Each
/// stretch between two anchors has at least one piece, and the longer ones have more, so the answer holds the anchors
/// themselves. One anchor answers itself; none, nothing.
std::vector<Vec2> Interpolate(std::span<const Vec2> anchors, int segments);

} // namespace Spline

/// Points along a polyline by the fraction of its length.
class PolylineMeasure {
public:
    PolylineMeasure() = default;
    explicit PolylineMeasure(std::vector<Vec2> points);

    /// 0 is the first point and 1 the last; a fraction outside is taken at the nearer end.
    Vec2 PointAt(float fraction) const;
    float length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }
    const std::vector<Vec2>& points() const { return m_points; }

private:
    std::vector<Vec2> m_points;
    /// From the first point to each point.
    std::vector<float> m_lengths;
};
