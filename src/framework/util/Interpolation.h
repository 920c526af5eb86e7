#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/reflect/Object.h"

/// A curve that a configuration file chooses by "$type".
class IInterpolation : public Object {
public:
    virtual float Interpolate(float x) const = 0;
};

/// No curve at all: infinite everywhere.
class BaseInterpolation : public IInterpolation {
public:
    float Interpolate(float x) const override;
};

struct LinearInterpolationSegment {
    bool Contains(float x) const { return start.x <= x && x <= end.x; }
    /// On the line through both ends, also beyond them. An upright segment answers its end.
    float Interpolate(float x) const;

    Vec2 start;
    Vec2 end;
};

/// Straight lines between the points; the first and last go on without end.
class LinearInterpolation : public BaseInterpolation {
public:
    float Interpolate(float x) const override;
    /// Level beyond the last point.
    float InterpolateAndClampMaxX(float x) const;

    /// Built on first use, as far as the points are in order.
    const std::vector<LinearInterpolationSegment>& GetSegments() const;
    const LinearInterpolationSegment* GetSegment(float x) const;

    std::vector<Vec2> points;

private:
    mutable std::optional<std::vector<LinearInterpolationSegment>> m_segments;
};
