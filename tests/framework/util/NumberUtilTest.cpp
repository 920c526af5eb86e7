/*
 * Pins the edge cases of the number helpers: conversion, modulo, version comparison and curves.
 * Most tests are small tables of inputs and results, with the log captured where a warning or an
 * error belongs to the outcome.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Codec.h"
#include "framework/util/ColorUtil.h"
#include "framework/util/ConvertUtil.h"
#include "framework/util/Interpolation.h"
#include "framework/util/NumberPrecisionUtil.h"
#include "framework/util/SegmentFunctionCalculator.h"
#include "framework/util/VersionUtil.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::SizeIs;

TEST(ConvertUtil, RoundsHalvesToEvenAndClamps) {
    LogCapture log;
    // The last two are out of range only before rounding: -2147483648.5 goes to the even INT_MIN
    // and 2147483647.4 down to INT_MAX, so neither warns.
    for (const auto& [value, expected] : std::initializer_list<std::pair<double, int>>{
             {2.5, 2}, {3.5, 4}, {-2147483648.5, INT_MIN}, {2147483647.4, INT_MAX}})
        EXPECT_EQ(ConvertUtil::ToInt32(value), expected) << value;
    EXPECT_EQ(ConvertUtil::ToInt32(std::nan(""), true), INT_MIN);
    EXPECT_THAT(log.warnings, SizeIs(0));
    // This half rounds to the even 2147483648, one too many, and is clamped with a warning.
    EXPECT_EQ(ConvertUtil::ToInt32(2147483647.5), INT_MAX);
    EXPECT_THAT(log.warnings,
                ElementsAre("Double value (2147483647.5) exceeds Int32 range; returning (2147483647) instead."));
}

TEST(ConvertUtil, ReadsOnlyWholeIntegers) {
    EXPECT_EQ(ConvertUtil::ToInt32(" +12\n"), 12);
    EXPECT_EQ(ConvertUtil::ToInt32("-2147483648"), INT_MIN);
    // Unreadable and overflowing texts both give 0, so a caller can't tell them from a real zero.
    for (const char* text : {"", " ", "1.5", "12a", "+-1", "2147483648"})
        EXPECT_EQ(ConvertUtil::ToInt32(text), 0) << text;
    EXPECT_EQ(ColorUtil::HexToColor("FF0033"), (Color{1, 0, 0.2f, 1}));
    // Three digits are doubled, so ff0 reads as ffff00.
    EXPECT_EQ(ColorUtil::HexToColor("ff0"), (Color{1, 0, 0, 1}));
}

TEST(NumberPrecisionUtil, ModDropsTheSignOfDoublesOnly) {
    LogCapture log;
    EXPECT_EQ(NumberPrecisionUtil::Mod(-7.5, 2.0), 1.5);
    EXPECT_EQ(NumberPrecisionUtil::Mod(-7.5f, 2.0f), -7.5f);
    EXPECT_EQ(NumberPrecisionUtil::Mod(1.0, 0.0), -DBL_MAX);
    EXPECT_THAT(log.errors, SizeIs(1));
}

TEST(VersionUtil, ComparesTheRequiredPartsAsNumbers) {
    // Only the parts that the requirement names are compared, so 1.2.5 meets 1.2. A part that the
    // actual version lacks counts as zero: 1.2 meets 1.2.0 but not 1.2.1. An empty actual version
    // passes.
    for (const auto& [required, actual, met] : {std::tuple{"1.10.0", "1.9.9", false},
                                                {"1.2", "1.10", true},
                                                {"1.2", "1.2.5", true},
                                                {"1.2.1", "1.2", false},
                                                {"1.2.0", "1.2", true},
                                                {"2", "", true}})
        EXPECT_EQ(VersionUtil::MeetsOrExceedsVersion(required, actual), met) << required << " " << actual;
}

TEST(LinearInterpolation, ContinuesItsOuterLinesAndStopsAtAPointOutOfOrder) {
    LogCapture log;
    const auto curve = FromJson<std::shared_ptr<IInterpolation>>(Json::Parse(R"({"$type": "LinearInterpolation",
        "points": [{"x": 0, "y": 0}, {"x": 10, "y": 100}, {"x": 20, "y": 110}, {"x": 5, "y": 0}]})"));
    // The outer lines run on: -5 follows the first slope of 10, and 30 the second slope of 1 from
    // 110 to 120. The point at x 5 comes after 20 and is ignored, with one warning for all four
    // calls.
    for (const auto& [x, y] : {std::pair{-5, -50}, {5, 50}, {15, 105}, {30, 120}})
        EXPECT_FLOAT_EQ(curve->Interpolate(x), y) << x;
    EXPECT_THAT(log.warnings, SizeIs(1));

    LinearInterpolation line;
    line.points = {{0, 0}, {10, 100}};
    EXPECT_FLOAT_EQ(line.InterpolateAndClampMaxX(15), 100);
    EXPECT_EQ(LinearInterpolation().Interpolate(1), INFINITY);
}

TEST(SegmentFunctionCalculator, ScalesTheCurveOverTheRange) {
    const SegmentFunctionCalculator curve{SegmentFunctionCalculatorType::OneOverX, SegmentMapping{1, 4}};
    // Levels 1 to 10 are spread over x from 1 to 4, so level 4 lands on x 2. Its 1/2 is then
    // scaled between the end values 1/4 and 1: 0.25 / 0.75 is 1/3.
    for (const auto& [level, value] : {std::pair{1, 1.0f}, {4, 1.0f / 3}, {10, 0.0f}})
        EXPECT_FLOAT_EQ(curve.CalculatePointNormalizedCurveValueInRange(level, 1, 10, 1), value) << level;
    // A range of no width gives 1 instead of dividing by zero.
    EXPECT_EQ(curve.CalculatePointNormalizedCurveValueInRange(3, 3, 3, 1), 1);
    EXPECT_EQ(curve.CalculatePointNormalizedCurveValueInRange(4, 1, 10, 0), 1);
}
