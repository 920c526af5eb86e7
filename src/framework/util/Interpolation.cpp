/*
 * Evaluates a piecewise linear curve: the points become segments, a lookup picks the segment for
 * x, and its line gives the value. If no segment is found, the result is the infinity of the base
 * class. The segments are cached at the first query, so the points must be complete by then; later
 * changes to them have no effect.
 */
#include "framework/util/Interpolation.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

DESCRIBE(IInterpolation, void);
DESCRIBE(BaseInterpolation, IInterpolation);
DESCRIBE(LinearInterpolation, BaseInterpolation, points);

namespace {

std::vector<LinearInterpolationSegment> BuildSegments(const std::vector<Vec2>& points) {
    if (points.size() < 2)
        Log::Warning("Cannot get segments; points must contain at least 2 values.");

    std::vector<LinearInterpolationSegment> segments;
    for (size_t end = 1; end < points.size(); ++end) {
        // Stops at the first step backwards but keeps what came before: x values 0, 5, 3, 9 give
        // only the segment from 0 to 5.
        if (points[end - 1].x > points[end].x) {
            Log::Warning("Invalid points defined; consecutive x values of points must increase or be equal.");
            break;
        }
        segments.push_back({points[end - 1], points[end]});
    }
    return segments;
}

} // namespace

float BaseInterpolation::Interpolate(float) const {
    return std::numeric_limits<float>::infinity();
}

float LinearInterpolationSegment::Interpolate(float x) const {
    // Equal x values would divide by zero. From (0, 10) to (4, 30), x = 1 gives 10 + 20 * 1 / 4 =
    // 15.
    return start.x == end.x ? end.y : start.y + (end.y - start.y) * (x - start.x) / (end.x - start.x);
}

float LinearInterpolation::Interpolate(float x) const {
    const LinearInterpolationSegment* segment = GetSegment(x);
    return segment ? segment->Interpolate(x) : BaseInterpolation::Interpolate(x);
}

float LinearInterpolation::InterpolateAndClampMaxX(float x) const {
    return Interpolate(points.empty() ? x : std::min(x, points.back().x));
}

const std::vector<LinearInterpolationSegment>& LinearInterpolation::GetSegments() const {
    if (!m_segments)
        m_segments = BuildSegments(points);
    return *m_segments;
}

const LinearInterpolationSegment* LinearInterpolation::GetSegment(float x) const {
    if (const auto& segments = GetSegments(); !segments.empty()) {
        if (x <= segments.front().start.x)
            return &segments.front();
        if (x >= segments.back().end.x)
            return &segments.back();
        // At an x that two segments share, the earlier one answers, so an upright jump between
        // them gives the value before it.
        for (const LinearInterpolationSegment& segment : segments)
            if (segment.Contains(x))
                return &segment;
    }
    // Reached without segments, or with a NaN, which fails every comparison above.
    Log::Warning("Cannot get segment; segment not found for {}", x);
    return nullptr;
}
