/*
 * Samples a Catmull-Rom curve through anchors as a polyline, and finds points on a polyline by
 * distance. Interpolate has ShareSegments divide the pieces among the stretches, then places
 * CatmullRom samples between the anchors. PolylineMeasure sums the lengths once, when it is built,
 * so that PointAt needs only a binary search.
 */
#include "engine/render/Spline.h"

#include <algorithm>
#include <cmath>

namespace {

/// The centripetal form: it neither loops nor overshoots between anchors that are close together.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    // The square root of the distance makes the form centripetal. The floor gives coincident
    // points a step above zero, since the mixing divides by differences of knots.
    const auto knot = [](Vec2 a, Vec2 b) { return std::max(std::sqrt((b - a).length()), 1e-4f); };
    const float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    const float u = Lerp(t1, t2, t);
    const auto mix = [](Vec2 a, Vec2 b, float ta, float tb, float at) {
        return a * ((tb - at) / (tb - ta)) + b * ((at - ta) / (tb - ta));
    };
    const Vec2 a1 = mix(p0, p1, t0, t1, u), a2 = mix(p1, p2, t1, t2, u), a3 = mix(p2, p3, t2, t3, u);
    const Vec2 b1 = mix(a1, a2, t0, t2, u), b2 = mix(a2, a3, t1, t3, u);
    return mix(b1, b2, t1, t2, u);
}

/// How many pieces each stretch gets: one each, and the rest shared by length.
std::vector<int> ShareSegments(std::span<const Vec2> anchors, int segments) {
    // Needs at least one anchor, or the subtraction wraps; Interpolate returns early for fewer
    // than two.
    const size_t stretches = anchors.size() - 1;
    std::vector<int> counts(stretches, 1);
    int spare = segments - int(stretches);
    float total = 0;
    for (size_t i = 0; i < stretches; ++i)
        total += (anchors[i + 1] - anchors[i]).length();
    if (spare <= 0 || !(total > 0))
        return counts;
    int given = 0;
    for (size_t i = 0; i < stretches; ++i) {
        // With 8 segments over lengths 1, 2 and 4, the spare 5 give extras of 0, 1 and 2; the 2
        // left over go to the lengths 4 and 2, so the counts end as 1, 3 and 4.
        const int extra = int(std::floor(spare * (anchors[i + 1] - anchors[i]).length() / total));
        counts[i] += extra;
        given += extra;
    }
    // What rounding left over goes to the longest stretches first.
    std::vector<size_t> order(stretches);
    for (size_t i = 0; i < stretches; ++i)
        order[i] = i;
    std::ranges::sort(order, [&](size_t a, size_t b) {
        const float lengthA = (anchors[a + 1] - anchors[a]).length(), lengthB = (anchors[b + 1] - anchors[b]).length();
        // Equal lengths fall back on their index, as the sort is not stable.
        return lengthA != lengthB ? lengthA > lengthB : a < b;
    });
    for (size_t i = 0; given < spare; i = (i + 1) % stretches, ++given)
        ++counts[order[i]];
    return counts;
}

} // namespace

namespace Spline {

std::vector<Vec2> Interpolate(std::span<const Vec2> anchors, int segments) {
    if (anchors.size() < 2)
        return {anchors.begin(), anchors.end()};
    const std::vector<int> counts = ShareSegments(anchors, segments);
    const size_t last = anchors.size() - 1;
    std::vector<Vec2> points;
    points.reserve(size_t(std::max(segments, int(last))) + 1);
    points.push_back(anchors.front());
    for (size_t i = 0; i < last; ++i) {
        // The ends are continued by mirroring their neighbour, so the curve leaves them straight.
        const Vec2 before = i > 0 ? anchors[i - 1] : anchors[0] * 2 - anchors[1];
        const Vec2 after = i + 2 <= last ? anchors[i + 2] : anchors[last] * 2 - anchors[last - 1];
        // Starts at 1 because the stretch's first anchor is already in the list; its last is added
        // as it stands, free of rounding.
        for (int step = 1; step < counts[i]; ++step)
            points.push_back(CatmullRom(before, anchors[i], anchors[i + 1], after, float(step) / float(counts[i])));
        points.push_back(anchors[i + 1]);
    }
    return points;
}

} // namespace Spline

PolylineMeasure::PolylineMeasure(std::vector<Vec2> points) : m_points(std::move(points)) {
    m_lengths.reserve(m_points.size());
    float length = 0;
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (i > 0)
            length += (m_points[i] - m_points[i - 1]).length();
        m_lengths.push_back(length);
    }
}

Vec2 PolylineMeasure::PointAt(float fraction) const {
    if (m_points.empty())
        return {};
    const float total = length();
    // Written as negations so that NaN also ends at the first point.
    if (!(fraction > 0) || !(total > 0))
        return m_points.front();
    if (fraction >= 1)
        return m_points.back();
    const float at = fraction * total;
    // The first length is 0 and the distance is above 0, so the index found is at least 1. With
    // lengths 0, 3, 3, 7 and a fraction of 0.5, 3.5 finds index 3, an eighth of the way along the
    // last piece.
    const auto next = std::ranges::upper_bound(m_lengths, at);
    if (next == m_lengths.end())
        return m_points.back();
    const size_t i = size_t(next - m_lengths.begin());
    const float span = m_lengths[i] - m_lengths[i - 1];
    return span > 0 ? Lerp(m_points[i - 1], m_points[i], (at - m_lengths[i - 1]) / span) : m_points[i];
}
