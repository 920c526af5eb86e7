#pragma once

#include "engine/core/Geometry.h"
#include "engine/reflect/Enum.h"

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Where in the spare room something so aligned lies: 0 is left or bottom, 1 is right or top.
constexpr Vec2 AlignmentFactors(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {float(index % 3) / 2, 1 - float(index / 3) / 2};
}
