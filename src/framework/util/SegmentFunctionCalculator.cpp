/*
 * Scales a function's value at a point against its least and greatest values over a range. Inputs
 * are first mapped linearly onto the segment and then given to the function; one pass of samples
 * finds the extremes, and the point's own value is placed between them. The point is not clamped
 * to the range.
 */
#include "framework/util/SegmentFunctionCalculator.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

DESCRIBE(SegmentMapping, void, start, end);
DESCRIBE(SegmentFunctionCalculator, void, functionType, segment);

float SegmentMapping::GetMappedValue(float inBetweenValue, float startValue, float endValue) const {
    // `startValue` and `endValue` must differ. On a stretch from 1 to 3, an input of 5 between 0
    // and 10 gives 1 + 5 * 2 / 10 = 2.
    return start + (inBetweenValue - startValue) * (end - start) / (endValue - startValue);
}

float SegmentFunctionCalculatorHelper::GetFunctionValue(SegmentFunctionCalculatorType functionType, float point) {
    const double x = point;
    switch (functionType) {
    case SegmentFunctionCalculatorType::OneMinusLnX:
        return static_cast<float>(1 - std::log(x));
    case SegmentFunctionCalculatorType::LnX:
        return static_cast<float>(std::log(x));
    case SegmentFunctionCalculatorType::OneOverX:
        return static_cast<float>(1 / x);
    // None ends here. Every sample is then 0, the curve is flat and the calculator answers 1.
    default:
        Log::Error("Cannot calculate function type {}; unsupported SegmentFunctionCalculatorType", functionType);
        return 0;
    }
}

float SegmentFunctionCalculator::CalculatePointNormalizedCurveValueInRange(float point, float startPoint,
                                                                           float endPoint, float step) const {
    if (!segment || step <= 0)
        return 1;
    const auto valueAt = [&](float input) {
        return SegmentFunctionCalculatorHelper::GetFunctionValue(functionType,
                                                                 segment->GetMappedValue(input, startPoint, endPoint));
    };

    float smallest = std::numeric_limits<float>::infinity();
    float largest = -smallest;
    // An absurd range is sampled more coarsely. A float counter would stand still from 2^24 on.
    constexpr double MAX_SAMPLES = 10'000;
    // A range of 1,000,000 with step 1 is sampled at every 100.
    const double stride = std::max<double>(step, (static_cast<double>(endPoint) - startPoint) / MAX_SAMPLES);
    // Running one stride past the end covers the end even if the stride does not divide the range:
    // 0 to 10 by 4 samples 0, 4, 8 and 12.
    for (double input = startPoint; input < endPoint + stride; input += stride) {
        const float value = valueAt(static_cast<float>(input));
        // With the sample as second argument, min and max pass over a NaN.
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }
    return largest > smallest ? (valueAt(point) - smallest) / (largest - smallest) : 1;
}
