#pragma once

// How the rows of a scrolling list stand against the part of it that shows, `shown`, both in world space.

#include <optional>

#include "engine/core/Geometry.h"

/// The list's top or foot where it cuts through `row`, by more than half a point; none where neither does.
inline std::optional<float> EdgeThrough(const Rect& row, const Rect& shown) {
    for (const float edge : {shown.y, shown.max().y})
        if (row.y + 0.5f < edge && edge < row.max().y - 0.5f)
            return edge;
    return std::nullopt;
}

/// Whether `row` shows whole, to half a point.
inline bool ShowsWhole(const Rect& row, const Rect& shown) {
    return row.y >= shown.y - 0.5f && row.max().y <= shown.max().y + 0.5f;
}
