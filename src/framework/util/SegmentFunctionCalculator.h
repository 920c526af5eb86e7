#pragma once

#include <optional>

#include "engine/reflect/Enum.h"

enum class SegmentFunctionCalculatorType { None, OneMinusLnX, LnX, OneOverX };
DESCRIBE_ENUM(SegmentFunctionCalculatorType, None, OneMinusLnX, LnX, OneOverX);

/// A stretch of a function's domain.
struct SegmentMapping {
    /// Where a value between `startValue` and `endValue` lies on this stretch.
    float GetMappedValue(float inBetweenValue, float startValue, float endValue) const;

    float start = 0;
    float end = 0;
};

namespace SegmentFunctionCalculatorHelper {
float GetFunctionValue(SegmentFunctionCalculatorType functionType, float point);
}

/// Lays a range of inputs over a stretch of a function, and scales the result to lie between 0 and 1.
struct SegmentFunctionCalculator {
    /// 0 where the function is least over the range and 1 where it is greatest, sampling at every `step`.
    /// Always 1 for a flat curve, or without a segment or a positive step.
    float CalculatePointNormalizedCurveValueInRange(float point, float startPoint, float endPoint, float step) const;

    SegmentFunctionCalculatorType functionType = SegmentFunctionCalculatorType::None;
    std::optional<SegmentMapping> segment;
};
